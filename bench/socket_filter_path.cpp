#include "bench/socket_filter_path.h"

#include <fmt/format.h>

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "platform/nfapi/capture.h"
#include "platform/nfapi/system_program.h"
#include "proxy/winpkfilter_thread.h"
#include "tests/proxy/worker_hosts.h"

namespace bench {

namespace {

constexpr const char* BridgeTable = "morvane_bench_bridge";

// Before the kit's queue rule (mangle, -150) the bridge's packets take the mark of the kit's own
// sockets, which the kit never captures.
std::string bridge_ruleset() {
    return fmt::format(
        "table inet {} {{\n  chain output {{\n    type route hook output priority -160; policy accept;\n"
        "    meta skgid {} meta mark set 0x{:08x}\n  }}\n}}\n",
        BridgeTable, BridgeGroup, nfapi::capture::RuleSet{}.kit_mark);
}

}  // namespace

std::shared_ptr<LocalServer> start_local_server(DivertDriver mode,
                                                const std::shared_ptr<ProtocolControlBlocks>& pcb,
                                                const RelayClient& relay, std::atomic<int>& relayed,
                                                LocalServerPorts* ports) {
    auto server = std::make_shared<LocalServer>(mode, pcb, relay);
    server->connection_created = [&relayed](const std::shared_ptr<Connection>&) { ++relayed; };
    server->connection_close_initiated = [](const std::shared_ptr<Connection>&) {};
    server->connection_closed = [](const std::shared_ptr<Connection>&) {};
    server->connection_rejected = [](const std::shared_ptr<Connection>&, const char* reason) {
        fmt::print(stderr, "[Bench] connection rejected: {}\n", reason);
    };
    server->high_rtt_detected = [] {};
    *ports = server->start();
    return server;
}

std::unique_ptr<SocketFilterKit> SocketFilterKit::create(const RelayClient& relay, App& game,
                                                         std::string* why_not) {
    std::unique_ptr<SocketFilterKit> path(new SocketFilterKit(game));
    const auto spared = nfapi::capture::run_system_program("nft", {"-f", "-"}, bridge_ruleset());
    if (!spared.succeeded()) {
        *why_not = "nft cannot spare the bridge's sockets: " + spared.error;
        return nullptr;
    }
    path->spares_bridge_ = true;
    try {
        path->server_ =
            start_local_server(DivertDriver::NetFilterSdk, path->pcb_, relay, path->relayed_, &path->ports_);
    } catch (const std::exception& failure) {
        *why_not = std::string("its local server does not start: ") + failure.what();
        return nullptr;
    }
    return path;
}

SocketFilterKit::~SocketFilterKit() {
    relaying(false, nullptr);
    if (server_) {
        server_->stop();
    }
    if (spares_bridge_) {
        (void)nfapi::capture::run_system_program("nft", {"delete", "table", "inet", BridgeTable});
    }
}

bool SocketFilterKit::relaying(bool on, std::string* why_not) {
    if (on == static_cast<bool>(worker_)) {
        return true;
    }
    if (!on) {
        worker_->request_stop(true);
        worker_.reset();
        return true;
    }
    game_.enable();
    nfapi::capture::use_real_backend({});
    auto worker = std::make_shared<WinpkFilterThread>(DivertDriver::NetFilterSdk, pcb_);
    worker->set_local_tcp_server_ports(ports_.tcp_v4, ports_.tcp_v6);
    WinpkFilterThreadTestPeer::file_app(*worker, &game_);
    if (!worker->start()) {
        worker->request_stop(true);
        *why_not = "the socket-filter worker did not start: " + nfapi::capture::last_error();
        return false;
    }
    worker_ = std::move(worker);
    return true;
}

int SocketFilterKit::serve() {
    std::string command;
    while (std::getline(std::cin, command)) {
        std::string why_not;
        if (command == "count") {
            fmt::print("ok {}\n", relayed());
        } else if ((command == "on" || command == "off") && relaying(command == "on", &why_not)) {
            fmt::print("ok\n");
        } else {
            fmt::print("error: {}\n", why_not.empty() ? "unknown command " + command : why_not);
        }
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}

std::unique_ptr<KitProcess> KitProcess::start(const QString& program, const QStringList& arguments,
                                              std::string* why_not) {
    std::unique_ptr<KitProcess> kit(new KitProcess);
    kit->process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kit->process_.start(program, arguments);
    try {
        if (const auto first = kit->answer(nullptr); first != "ready") {
            *why_not = first;
            return nullptr;
        }
    } catch (const std::runtime_error& failure) {
        *why_not = failure.what();
        return nullptr;
    }
    return kit;
}

KitProcess::~KitProcess() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(30000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void KitProcess::relaying(bool on) {
    if (const auto reply = answer(on ? "on" : "off"); reply != "ok") {
        throw std::runtime_error("the socket-filter kit's process: " + reply);
    }
}

int KitProcess::relayed() {
    const auto reply = answer("count");
    if (reply.rfind("ok ", 0) != 0) {
        throw std::runtime_error("the socket-filter kit's process: " + reply);
    }
    return std::stoi(reply.substr(3));
}

std::string KitProcess::answer(const char* command) {
    if (command) {
        process_.write(command);
        process_.write("\n");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!process_.canReadLine()) {
        if (std::chrono::steady_clock::now() > deadline || process_.state() == QProcess::NotRunning) {
            throw std::runtime_error("the socket-filter kit's process does not answer");
        }
        process_.waitForReadyRead(1000);
    }
    return process_.readLine().trimmed().toStdString();
}

}  // namespace bench
