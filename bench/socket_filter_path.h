#pragma once

#include <sys/types.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "proxy/local_server.h"
#include "proxy/protocol_control_blocks.h"

class App;
class WinpkFilterThread;
namespace libmorvane {
class API;
}
namespace worker_testing {
class FakeProxyHost;
}

// The packet path benchmark's pieces that relay: a local server counting what it relays, and the
// whole path on the socket-filter kit, whose real backend captures the game's sockets in the calling
// thread's network namespace for a worker in socket-filter mode. A process has one local server, so
// the kit's path runs in a process of its own (KitProcess), beside the frame filter's.
namespace bench {

// The group the local service runs under. The kit leaves that group's sockets alone: the bridge
// stands for a remote server, whose connections no kit on the player's machine ever sees.
constexpr gid_t BridgeGroup = 19797;

template <class Condition>
bool wait_for(Condition condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The local service as its own process (its bridge must not be a process whose sockets a worker
// relays), allowed to relay to 11.77.0.0/24, in the calling thread's network namespace.
class ServiceProcess {
public:
    ServiceProcess();
    ~ServiceProcess();
    std::uint16_t port() const { return port_; }

private:
    QTemporaryDir folder_;
    QProcess process_;
    std::uint16_t port_ = 0;
};

// The relay library on its own I/O thread (run as the client runs it), signed in to the service,
// routed through bridge 201 only.
class Library {
public:
    explicit Library(std::uint16_t service_port);
    ~Library();
    RelayClient relay_client() { return {context_, api_}; }

private:
    std::shared_ptr<boost::asio::io_context> context_ = std::make_shared<boost::asio::io_context>();
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_{
        boost::asio::make_work_guard(*context_)};
    std::shared_ptr<libmorvane::API> api_;
    std::thread thread_;
};

// The enabled game whose program file is `program`: its TCP and UDP sockets towards 11.77.0.0/24
// are relayed while it is enabled.
std::unique_ptr<App> make_game(worker_testing::FakeProxyHost& proxy, const std::string& program);

// The kit's process (see KitProcess): says "ready" (or why not) on its first line, then serves a
// SocketFilterKit relaying the game whose program file is `program`, through the local service on
// `service_port`.
int serve_socket_filter_kit(std::uint16_t service_port, const std::string& program);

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
    // so no other path's traffic crosses it. Each start has a local server of its own, as the
    // client's proxy starts one with each worker. False, with the reason, when they do not start.
    bool relaying(bool on, std::string* why_not);
    // Connections and UDP flows relayed so far.
    int relayed() const { return relayed_; }
    // Answers the commands of KitProcess on standard input until it closes; the process's exit code.
    int serve();

private:
    SocketFilterKit(App& game, const RelayClient& relay) : game_(game), relay_(relay) {}
    // A new local server over new control blocks.
    bool start_server(std::string* why_not);

    App& game_;
    RelayClient relay_;
    std::atomic<int> relayed_{0};
    std::shared_ptr<ProtocolControlBlocks> pcb_;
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
