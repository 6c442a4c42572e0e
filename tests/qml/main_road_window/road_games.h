#pragma once

#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <memory>
#include <vector>

class QProcess;
namespace nfapi::simulation {
class TcpConnection;
class UdpSocket;
}  // namespace nfapi::simulation

// The game of the main road's relayed part: a process named cs2.exe with one TCP and one UDP
// flow to game servers behind the local service's bridges, each sending every 100 ms until stopped.
class RoadGame {
public:
    virtual ~RoadGame() = default;
    // The TCP or the UDP flow started; false, with the reason in *why, when it cannot be.
    virtual bool start(bool tcp, QString* why) = 0;
    // That flow has had an echo back from its server.
    virtual bool echoed(bool tcp) = 0;
    // The game ends and its flows close.
    virtual void stop() = 0;
    // "address:port" of the TCP or UDP game server, as the connections page shows it.
    virtual QString server(bool tcp) const = 0;
    // What the game said or why it failed, for a failure message.
    virtual QString output() = 0;
};

// A real program copied under the name cs2.exe into `dir` and started twice, once per
// protocol, in this thread's network namespace (the one the TAP adapter captures).
std::unique_ptr<RoadGame> makeProcessGame(const QString& program, const QString& dir, const QString& address,
                                          quint16 tcpPort, quint16 udpPort);

// The socket-filter kit's simulated sockets acting as cs2.exe, with echo servers of its own on
// loopback addresses that the service's rules relay. Make it once the application object exists.
std::unique_ptr<RoadGame> makeSimulatedGame(const QHostAddress& tcpServer, quint16 tcpPort,
                                            const QHostAddress& udpServer, quint16 udpPort);
