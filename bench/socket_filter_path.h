#pragma once

#include <sys/types.h>

#include <QProcess>
#include <QStringList>
#include <atomic>
#include <memory>
#include <string>

#include "proxy/local_server.h"
#include "proxy/protocol_control_blocks.h"

class App;
class WinpkFilterThread;

// The packet path benchmark's pieces that relay: a local server counting what it relays, and the
// whole path on the socket-filter kit, whose real backend captures the game's sockets in the calling
// thread's network namespace for a worker in socket-filter mode. A process has one local server, so
// the kit's path runs in a process of its own (KitProcess), beside the frame filter's.
namespace bench {

// The group the local service runs under. The kit leaves that group's sockets alone: the bridge
// stands for a remote server, whose connections no kit on the player's machine ever sees.
constexpr gid_t BridgeGroup = 19797;

// A started local server in the given mode that adds one to *relayed for every connection or UDP
// flow it relays; rejections are printed.
std::shared_ptr<LocalServer> start_local_server(DivertDriver mode,
                                                const std::shared_ptr<ProtocolControlBlocks>& pcb,
                                                const RelayClient& relay, std::atomic<int>& relayed,
                                                LocalServerPorts* ports);

// In the kit's process: a local server in socket-filter mode, and, while relaying, the kit's real
// backend with a worker judging what it captures by the game's rules. The kit's driver service must
// be installed as running and its driver file versioned as the worker expects.
class SocketFilterKit {
public:
    // Null, with the reason in *why_not, when the local server or the ruleset that spares the
    // bridge's sockets cannot be set up.
    static std::unique_ptr<SocketFilterKit> create(const RelayClient& relay, App& game, std::string* why_not);
    ~SocketFilterKit();
    SocketFilterKit(const SocketFilterKit&) = delete;
    SocketFilterKit& operator=(const SocketFilterKit&) = delete;

    // Starts the kit and its worker, or stops both: stopped, the kit has no rules in the namespace,
    // so no other path's traffic crosses it. False, with the reason, when the kit does not start.
    bool relaying(bool on, std::string* why_not);
    // Connections and UDP flows relayed so far.
    int relayed() const { return relayed_; }
    // Answers the commands of KitProcess on standard input until it closes; the process's exit code.
    int serve();

private:
    explicit SocketFilterKit(App& game) : game_(game) {}

    App& game_;
    std::atomic<int> relayed_{0};
    std::shared_ptr<ProtocolControlBlocks> pcb_ = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<LocalServer> server_;
    LocalServerPorts ports_;
    std::shared_ptr<WinpkFilterThread> worker_;
    bool spares_bridge_ = false;
};

// In the benchmark's process: the kit's process, started with the program and arguments that make
// it serve a SocketFilterKit. Every call waits for its answer; failures throw std::runtime_error.
class KitProcess {
public:
    // Null, with the reason in *why_not, when the process does not come up.
    static std::unique_ptr<KitProcess> start(const QString& program, const QStringList& arguments,
                                             std::string* why_not);
    ~KitProcess();
    // SocketFilterKit::relaying in the kit's process.
    void relaying(bool on);
    // SocketFilterKit::relayed in the kit's process.
    int relayed();

private:
    KitProcess() = default;
    // The process's answer line to the command, or its first line for none.
    std::string answer(const char* command);

    QProcess process_;
};

}  // namespace bench
