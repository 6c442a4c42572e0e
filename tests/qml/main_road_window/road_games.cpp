/*
 * Two implementations of RoadGame produce steady TCP and UDP traffic and report whether echoes
 * come back. One runs an external program as a child process per protocol and learns of echoes
 * from the text it prints. The other sends from simulated sockets on a timer, with echo servers
 * living in the same object, and counts what it reads back. In both, start is called once per
 * protocol, echoed is polled afterwards, and stop ends both flows together and is run again by the
 * destructor.
 */
#include "tests/qml/main_road_window/road_games.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QProcess>
#include <QTcpSocket>
#include <QUdpSocket>
#include <boost/asio/ip/address.hpp>

#include "platform/nfapi/simulation.h"
#include "tests/proxy/e2e/e2e_network.h"

namespace {

namespace simulation = nfapi::simulation;

// Keeps one child process and one output text per protocol, so each flow can be started and
// checked without the other.
class ProcessGame final : public RoadGame {
public:
    ProcessGame(QString program, QString dir, QString address, quint16 tcpPort, quint16 udpPort)
        : program_(std::move(program)),
          dir_(std::move(dir)),
          address_(std::move(address)),
          tcpPort_(tcpPort),
          udpPort_(udpPort) {}
    ~ProcessGame() override { stop(); }

    bool start(bool tcp, QString* why) override {
        auto& game = tcp ? tcp_ : udp_;
        // Assigning to the slot destroys any process already in it, and QProcess kills its child
        // on destruction.
        game = e2e::start_program_as(
            program_, dir_, QStringLiteral("cs2.exe"),
            {QLatin1String(tcp ? "tcp" : "udp"), address_, QString::number(tcp ? tcpPort_ : udpPort_)});
        if (!game) {
            *why = QStringLiteral("the game program %1 could not be started as cs2.exe in %2")
                       .arg(program_, dir_);
            return false;
        }
        return true;
    }
    bool echoed(bool tcp) override {
        // Called for its side effect: it moves the newly printed text into the strings searched
        // below.
        output();
        // The search covers all text so far, so a word split over two reads, "ech" and then "oed",
        // is still found.
        return (tcp ? tcpOutput_ : udpOutput_).contains(QStringLiteral("echoed"));
    }
    void stop() override {
        // A flow that was not started has a null pointer and is skipped. The QProcess objects are
        // kept, so output can still read what was printed before the end.
        for (QProcess* game : {tcp_.get(), udp_.get()}) {
            if (game && game->state() != QProcess::NotRunning) {
                game->kill();
                // Waits up to 10 seconds for each process, so stop normally returns with the child
                // gone and its sockets closed.
                game->waitForFinished(10000);
            }
        }
    }
    QString server(bool tcp) const override {
        return address_ + QLatin1Char(':') + QString::number(tcp ? tcpPort_ : udpPort_);
    }
    QString output() override {
        // readAll takes the bytes out of the process's buffer, so they are appended here or lost
        // to later calls.
        if (tcp_)
            tcpOutput_ += QString::fromLocal8Bit(tcp_->readAll());
        if (udp_)
            udpOutput_ += QString::fromLocal8Bit(udp_->readAll());
        return QStringLiteral("tcp: ") + tcpOutput_ + QStringLiteral(" udp: ") + udpOutput_;
    }

private:
    QString program_;
    QString dir_;
    QString address_;
    quint16 tcpPort_;
    quint16 udpPort_;
    std::unique_ptr<QProcess> tcp_;
    std::unique_ptr<QProcess> udp_;
    QString tcpOutput_;
    QString udpOutput_;
};

// The game servers of the simulated game. They look up no system proxy: that would leave Qt's
// proxy thread running to the process's end, where the road checks that nothing is left.

// Every datagram goes back to its sender.
class UdpEchoServer : public QUdpSocket {
public:
    UdpEchoServer() {
        setProxy(QNetworkProxy::NoProxy);
        connect(this, &QUdpSocket::readyRead, this, [this] {
            // One signal can stand for several datagrams, and readyRead is not emitted again while
            // one is left unread, so the queue is emptied.
            while (hasPendingDatagrams()) {
                const QNetworkDatagram request = receiveDatagram();
                writeDatagram(request.data(), request.senderAddress(),
                              static_cast<quint16>(request.senderPort()));
            }
        });
    }
};

// Every connection it accepts gets back what it sends.
class TcpEchoServer : public QTcpServer {
public:
    TcpEchoServer() {
        setProxy(QNetworkProxy::NoProxy);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket,
                        [socket] { socket->write(socket->readAll()); });
                // Frees the socket when its peer leaves instead of with the server. The deletion
                // is deferred because the socket is still emitting this signal.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

// Needs a running event loop in the thread that made it: the timer that sends and the echo servers
// that answer all depend on it.
class SimulatedGame final : public RoadGame {
public:
    SimulatedGame(const QHostAddress& tcpServer, quint16 tcpPort, const QHostAddress& udpServer,
                  quint16 udpPort)
        : tcpServer_(tcpServer), tcpPort_(tcpPort), udpServer_(udpServer), udpPort_(udpPort) {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    ~SimulatedGame() override { stop(); }

    bool start(bool tcp, QString* why) override {
        const simulation::Process game{4242, L"C:\\Games\\cs2\\cs2.exe"};
        if (!tcp) {
            // The server is bound before the game's socket opens, so the first datagram already
            // has a receiver.
            if (!udpEcho_.bind(udpServer_, udpPort_)) {
                *why =
                    QStringLiteral("no UDP echo server on %1: %2").arg(server(false), udpEcho_.errorString());
                return false;
            }
            udp_ = simulation::UdpSocket::open(game);
        } else {
            if (!tcpEcho_.listen(tcpServer_, tcpPort_)) {
                *why =
                    QStringLiteral("no TCP echo server on %1: %2").arg(server(true), tcpEcho_.errorString());
                return false;
            }
            tcp_ = simulation::TcpConnection::connect(
                game, {boost::asio::ip::make_address(tcpServer_.toString().toStdString()), tcpPort_});
        }
        // The TCP connection must be established by the time connect returns; one in any other
        // state counts as a failure.
        if ((!tcp && !udp_) ||
            (tcp && (!tcp_ || tcp_->state() != simulation::TcpConnection::State::Connected))) {
            *why = QStringLiteral("the simulated game's socket could not be opened or connected");
            return false;
        }
        // One timer serves both flows, so starting the second flow merely restarts its 100 ms
        // interval.
        timer_.start();
        return true;
    }
    bool echoed(bool tcp) override { return (tcp ? tcpEchoes_ : udpEchoes_) > 0; }
    void stop() override {
        timer_.stop();
        if (udp_)
            udp_->close();
        if (tcp_)
            tcp_->close();
        udp_.reset();
        tcp_.reset();
        tcpEcho_.close();
        udpEcho_.close();
    }
    QString server(bool tcp) const override {
        return (tcp ? tcpServer_ : udpServer_).toString() + QLatin1Char(':') +
               QString::number(tcp ? tcpPort_ : udpPort_);
    }
    QString output() override {
        return QStringLiteral("%1 UDP and %2 TCP echoes").arg(udpEchoes_).arg(tcpEchoes_);
    }

private:
    void tick() {
        static const std::uint8_t payload[] = {'r', 'o', 'a', 'd'};
        if (udp_) {
            udp_->send_to({boost::asio::ip::make_address(udpServer_.toString().toStdString()), udpPort_},
                          payload);
            // A zero timeout keeps this from blocking the event loop that the echo servers need.
            // Echoes not yet here are picked up by a later tick.
            while (udp_->receive(std::chrono::milliseconds(0)))
                ++udpEchoes_;
        }
        if (tcp_) {
            tcp_->send(payload);
            // Counts successful reads, not messages: two 4-byte payloads arriving together as 8
            // bytes add one. For echoed, anything above zero is enough.
            while (tcp_->receive(4096, std::chrono::milliseconds(0)).status ==
                   simulation::TcpConnection::ReadStatus::Data)
                ++tcpEchoes_;
        }
    }

    QHostAddress tcpServer_;
    quint16 tcpPort_;
    QHostAddress udpServer_;
    quint16 udpPort_;
    UdpEchoServer udpEcho_;
    TcpEchoServer tcpEcho_;
    QTimer timer_;
    // Null before start and after stop, which is how tick knows which flows to serve.
    std::shared_ptr<simulation::UdpSocket> udp_;
    std::shared_ptr<simulation::TcpConnection> tcp_;
    int udpEchoes_ = 0;
    int tcpEchoes_ = 0;
};

}  // namespace

std::unique_ptr<RoadGame> makeProcessGame(const QString& program, const QString& dir, const QString& address,
                                          quint16 tcpPort, quint16 udpPort) {
    return std::make_unique<ProcessGame>(program, dir, address, tcpPort, udpPort);
}

std::unique_ptr<RoadGame> makeSimulatedGame(const QHostAddress& tcpServer, quint16 tcpPort,
                                            const QHostAddress& udpServer, quint16 udpPort) {
    return std::make_unique<SimulatedGame>(tcpServer, tcpPort, udpServer, udpPort);
}
