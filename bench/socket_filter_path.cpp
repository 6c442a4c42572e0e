#include "bench/socket_filter_path.h"

#include <fmt/format.h>
#include <unistd.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_future.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "model/app.h"
#include "model/app_info.h"
#include "model/app_rules.h"
#include "model/datacenter.h"
#include "platform/io_look/io_look.h"
#include "platform/libmorvane/api.h"
#include "platform/libmorvane/server_descriptions.h"
#include "platform/nfapi/capture.h"
#include "platform/nfapi/system_program.h"
#include "proxy/winpkfilter_thread.h"
#include "tests/proxy/netfilter_test_support.h"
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

ServiceProcess::ServiceProcess() {
    const QString ports = folder_.filePath(QStringLiteral("ports.json"));
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Still root, but under a group of its own, by which the socket-filter kit spares it.
    process_.setChildProcessModifier([] { (void)::setgid(BridgeGroup); });
    process_.start(QStringLiteral(MORVANE_DEVSERVICE_PROGRAM),
                   {"--data-dir", MORVANE_DEVSERVICE_DATA_DIR, "--cert-dir", MORVANE_DEVSERVICE_CERT_DIR,
                    "--port", "0", "--ports-file", ports, "--allow-destination", "11.77.0.0/24",
                    // Each new UDP socket of a game is a session of its own until it has been idle
                    // long enough: a bench's hundreds of new flows need more room than a player's.
                    "--sessions-per-token", "4096"});
    if (!wait_for([&] { return QFile(ports).size() > 0; }, std::chrono::seconds(15))) {
        throw std::runtime_error("the local service did not start");
    }
    QFile file(ports);
    file.open(QIODevice::ReadOnly);
    port_ = static_cast<std::uint16_t>(QJsonDocument::fromJson(file.readAll()).object()["web"].toInt());
}

ServiceProcess::~ServiceProcess() {
    process_.terminate();
    process_.waitForFinished(5000);
}

Library::Library(std::uint16_t service_port) {
    namespace asio = boost::asio;
    libmorvane::ServiceConfig config;
    config.default_endpoints = {{"127.0.0.1", service_port}};
    config.ca_file = (std::filesystem::path(MORVANE_DEVSERVICE_CERT_DIR) / "ca.pem").string();
    libmorvane::configure(config);
    api_ = std::make_shared<libmorvane::API>(context_);
    thread_ = std::thread([this] { io_look::run(*context_); });
    libmorvane::StartupOptions start;
    start.login = "demo@morvane.test";
    start.login_method = libmorvane::login::Password{"morvane-demo"};
    start.hardware_fingerprint = std::string(64, 'C');
    start.client_version = "5.20.1";
    start.restricted_bridge_ids = {201};
    if (auto error = asio::co_spawn(*context_, api_->start(start), asio::use_future).get(); error.failed()) {
        throw std::runtime_error(std::string("Cannot sign in: ") + error.message());
    }
}

Library::~Library() {
    boost::asio::post(*context_, [api = api_] { api->stop(); });
    work_.reset();
    thread_.join();
}

std::unique_ptr<App> make_game(worker_testing::FakeProxyHost& proxy, const std::string& program) {
    const QString rules = QString::fromStdString(fmt::format(
        "proxify tcp {{\n    file: {0};\n    ip_group: 77;\n}}\nproxify udp {{\n    file: {0};\n    "
        "ip_group: 77;\n}}\n",
        program));
    auto group = std::make_shared<libmorvane::IpGroup>();
    group->id = 77;
    group->subnets.push_back({0xffffff00u, boost::asio::ip::make_address_v4("11.77.0.0").to_uint()});
    proxy.groups->emplace(77, group);
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 1;
    description->name = "Benchmark game";
    description->allowed_final_servers = {301};
    description->routes_configurable = true;
    description->supports_tcp = true;
    description->supports_udp = true;
    description->rules = rules.toStdString();
    auto datacenters = std::make_shared<Datacenters>();
    auto app = std::make_unique<App>(make_app_info(description, *datacenters), datacenters,
                                     parse_app_rules(1, rules, datacenters, proxy.groups), nullptr);
    app->switch_to_static_fs(301);
    return app;
}

int serve_socket_filter_kit(std::uint16_t service_port, const std::string& program) {
    // Before anything reads the platform's stand-in state: it lives in a folder of this process's own,
    // with the kit's driver service running and its driver file versioned.
    netfilter_testing::RunningDriver driver;
    worker_testing::FakeModelHost model;
    worker_testing::FakeProxyHost proxy;
    const auto game = make_game(proxy, program);
    Library library(service_port);
    std::string why_not;
    auto kit = SocketFilterKit::create(library.relay_client(), *game, &why_not);
    fmt::print("{}\n", kit ? "ready" : why_not);
    std::fflush(stdout);
    return kit ? kit->serve() : EXIT_FAILURE;
}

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
    std::unique_ptr<SocketFilterKit> path(new SocketFilterKit(game, relay));
    const auto spared = nfapi::capture::run_system_program("nft", {"-f", "-"}, bridge_ruleset());
    if (!spared.succeeded()) {
        *why_not = "nft cannot spare the bridge's sockets: " + spared.error;
        return nullptr;
    }
    path->spares_bridge_ = true;
    if (!path->start_server(why_not)) {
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

bool SocketFilterKit::start_server(std::string* why_not) {
    pcb_ = std::make_shared<ProtocolControlBlocks>();
    try {
        server_ = start_local_server(DivertDriver::NetFilterSdk, pcb_, relay_, relayed_, &ports_);
    } catch (const std::exception& failure) {
        *why_not = std::string("its local server does not start: ") + failure.what();
        return false;
    }
    return true;
}

bool SocketFilterKit::relaying(bool on, std::string* why_not) {
    if (on == static_cast<bool>(worker_)) {
        return true;
    }
    if (!on) {
        worker_->request_stop(true);
        worker_.reset();
        server_->stop();
        server_.reset();
        return true;
    }
    if (!server_ && !start_server(why_not)) {
        return false;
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
