// Packet path benchmark: a TCP stream and 64-byte ping-pongs from a "game"
// socket in network namespace A, whose frames the client's worker takes from a
// TAP adapter and turns round into the local server, relayed through a bridge
// pool and one bridge of the local service to the far end in namespace B;
// against the same traffic direct (the worker passing it), through two
// yardstick hops of the reference relay and of socat, and through the user-space
// tunnels fastd and OpenVPN from namespace A to B. Needs root and /dev/net/tun;
// run by hand: morvane_packet_path_bench [--quick] [--rounds-of-paths N]
#include <fmt/format.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <boost/asio/post.hpp>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include <unistd.h>

#include "bench/bench_drivers.h"
#include "bench/path_figures.h"
#include "bench/socket_filter_path.h"
#include "bench/tunnels.h"
#include "model/app.h"
#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/network_namespace.h"
#include "platform/ndisapi/tap_adapter.h"
#include "proxy/local_server.h"
#include "proxy/winpkfilter.h"
#include "proxy/winpkfilter_thread.h"
#include "tests/proxy/e2e/e2e_network.h"
#include "tests/proxy/netfilter_test_support.h"
#include "tests/proxy/worker_hosts.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

struct Settings {
    std::uint64_t stream_bytes = 128ull << 20;
    std::size_t rounds = 5000;
    std::size_t paced_rounds = 200;
    std::string paths;        // when set: only the yardsticks whose name holds it, beside the whole paths
    int rounds_of_paths = 1;  // every path measured once a round, in turn
};

const std::vector<std::pair<std::string, std::pair<bool, int>>> kPingScenarios{
    {"TCP 64 B back to back", {true, 0}},
    {"TCP 64 B every 10 ms", {true, 10}},
    {"UDP 64 B back to back", {false, 0}},
    {"UDP 64 B every 10 ms", {false, 10}},
};

// This program runs as the game, under a game's executable name like the end-to-end test's.
constexpr const char* kGameName = "benchgame.exe";

using PortOf = std::function<std::uint16_t(bool tcp, bool sink)>;

struct Path {
    std::string name;
    bench::PathKind kind;
    std::string address;  // what the game connects to
    PortOf port;
    bench::FarEnd* far_end;  // whose sink the stream goes to
    // Switches this path's capture of the game on or off; empty for paths that relay nothing.
    // Each path measured finds every other path's capture off, so its connections must reach
    // the local server exactly when this is set.
    std::function<void(bool on)> relaying;
};

// The game's side runs in a child process (this program under the game's name, "--drive"): the
// worker never relays its own process's sockets, as the client's own connections must not be.
QString self_program() {
    return QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
}

bench::PathResult measure(const Path& path, const Settings& settings) {
    bench::PathResult figures;
    figures.name = path.name;
    figures.kind = path.kind;
    std::vector<double> rates;
    for (int run = 0; run < 3; ++run) {
        auto sunk = path.far_end->expect_sunk(settings.stream_bytes);
        QProcess game;
        game.start(self_program(),
                   {"--drive", "stream", QString::fromStdString(path.address),
                    QString::number(path.port(true, true)), QString::number(settings.stream_bytes)});
        if (!game.waitForReadyRead(30000)) {
            throw std::runtime_error("the streaming game did not connect");
        }
        const auto start = std::chrono::steady_clock::now();
        if (sunk.wait_for(300s) != std::future_status::ready) {
            throw std::runtime_error("the stream did not arrive");
        }
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rates.push_back(static_cast<double>(settings.stream_bytes) / seconds / 1e6);
        game.kill();
        game.waitForFinished(10000);
    }
    std::sort(rates.begin(), rates.end());
    figures.stream_mb_s = rates[1];
    for (const auto& [name, scenario] : kPingScenarios) {
        const auto pace = scenario.second;
        QProcess game;
        game.start(self_program(),
                   {"--drive", scenario.first ? "tcp" : "udp", QString::fromStdString(path.address),
                    QString::number(path.port(scenario.first, false)),
                    QString::number(pace ? settings.paced_rounds : settings.rounds), QString::number(pace)});
        if (!game.waitForFinished(600000) || game.exitCode() != 0) {
            throw std::runtime_error("the ping-pong game failed: " +
                                     game.readAllStandardError().toStdString());
        }
        const auto values = QString::fromLatin1(game.readAllStandardOutput()).split(' ');
        figures.pings[name] = {values.value(0).toDouble(), values.value(1).toDouble()};
    }
    return figures;
}

// The game's side of one scenario, in the child process.
int drive(int argc, char** argv) {
    const std::string what = argv[2];
    const auto address = asio::ip::make_address(argv[3]);
    const auto port = static_cast<std::uint16_t>(std::stoul(argv[4]));
    if (what == "stream" && argc == 6) {
        bench::SocketClient client(true, port, address);
        fmt::print("connected\n");
        std::fflush(stdout);
        asio::post(client.context(), [&client, total = std::stoull(argv[5])] { client.stream(total); });
        while (true) {
            ::pause();  // the parent ends it once the sink has everything
        }
    }
    if ((what == "tcp" || what == "udp") && argc == 7) {
        bench::SocketClient client(what == "tcp", port, address);
        const auto figures =
            bench::ping_pong(client, std::stoul(argv[5]), std::chrono::milliseconds(std::stoi(argv[6])));
        fmt::print("{} {}", figures.p50_us, figures.p99_us);
        return EXIT_SUCCESS;
    }
    return EXIT_FAILURE;
}

// The whole path on the socket-filter kit: the game's sockets in namespace A captured by the kit's
// real backend for a worker in socket-filter mode, with an App of the same rules as the frame
// filter's, into a local server of its own and the same bridge. All of it in a process of its own
// (this program with "--socket-kit"), as a process has one local server; skipped, with a line saying
// why, when it cannot be set up.
std::optional<Path> socket_filter_whole_path(const PortOf& far_port, bench::FarEnd& far_end,
                                             std::uint16_t service_port,
                                             std::unique_ptr<bench::KitProcess>* kit) {
    std::string why_not;
    *kit =
        bench::KitProcess::start(self_program(), {"--socket-kit", QString::number(service_port)}, &why_not);
    if (!*kit) {
        fmt::print("The socket-filter kit's whole path is skipped: {}\n", why_not);
        return std::nullopt;
    }
    return Path{"whole path (socket kit)",
                bench::PathKind::whole,
                e2e::PeerAddress,
                far_port,
                &far_end,
                [process = kit->get()](bool on) { process->relaying(on); }};
}

// The tunnels from namespace A to a forwarder in B, in front of a far end of their own there (on
// every address of B, so the tunnels' ends reach it); a tunnel that cannot run is skipped.
std::vector<std::unique_ptr<bench::Tunnel>> start_tunnels(e2e::Network& network, const std::string& folder,
                                                          std::uint16_t udp_echo) {
    const bench::TunnelSite site{network.sandbox().stack_path(), network.sandbox().peer_path(),
                                 e2e::StackAddress, e2e::PeerAddress, folder};
    std::vector<std::unique_ptr<bench::Tunnel>> tunnels;
    for (const auto& [name, start] :
         {std::pair{"fastd", &bench::start_fastd}, std::pair{"OpenVPN", &bench::start_openvpn}}) {
        std::string why_not;
        auto tunnel = start(site, &why_not);
        if (tunnel && !tunnel->carries(udp_echo)) {
            why_not = "nothing came back through it" + tunnel->logs();
            tunnel.reset();
        }
        if (tunnel) {
            tunnels.push_back(std::move(tunnel));
        } else {
            fmt::print("The {} yardstick is skipped: {}\n", name, why_not);
        }
    }
    return tunnels;
}

int run(const Settings& settings) {
    std::string why_not;
    auto network = e2e::Network::create(&why_not);
    if (!network) {
        fmt::print(stderr,
                   "Skipped: network namespaces cannot be made here ({}); the benchmark needs root, ip "
                   "and /dev/net/tun\n",
                   why_not);
        return EXIT_FAILURE;
    }
    const auto peer = asio::ip::make_address(e2e::PeerAddress);
    std::unique_ptr<bench::FarEnd> far_end;
    std::unique_ptr<bench::FarEnd> tunnels_far_end;
    if (!ndisapi::run_in_network_namespace(
            network->sandbox().peer_path(),
            [&] {
                far_end = std::make_unique<bench::FarEnd>(peer);
                tunnels_far_end = std::make_unique<bench::FarEnd>(asio::ip::address_v4::any());
            },
            &why_not)) {
        fmt::print(stderr, "Cannot start the far end: {}\n", why_not);
        return EXIT_FAILURE;
    }

    worker_testing::FakeModelHost model;
    worker_testing::FakeProxyHost proxy;
    const auto game = bench::make_game(proxy, kGameName);
    bench::ServiceProcess service;
    bench::Library library(service.port());
    auto pcb = std::make_shared<ProtocolControlBlocks>();
    std::atomic<int> relayed{0};
    LocalServerPorts ports;
    auto server =
        bench::start_local_server(DivertDriver::WinpkFilter, pcb, library.relay_client(), relayed, &ports);

    auto driver = ndisapi::Driver::install(WinpkFilter::DriverName);
    auto adapter = ndisapi::TapAdapter::attach(
        driver,
        {network->sandbox().stack_path(), "tap0", network->sandbox().wire_path(), "vw0", "bench adapter"},
        &why_not);
    if (!adapter) {
        fmt::print(stderr, "Cannot attach the TAP adapter: {}\n", why_not);
        return EXIT_FAILURE;
    }
    auto worker = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter, pcb);
    worker->set_local_tcp_server_ports(ports.tcp_v4, ports.tcp_v6);
    worker->set_local_udp_server_port(ports.udp);
    WinpkFilterThreadTestPeer::file_app(*worker, game.get());
    if (!worker->start() || !bench::wait_for([&] { return driver->has_filter_table(); }, 10s)) {
        fmt::print(stderr, "The worker did not take the TAP adapter\n");
        return EXIT_FAILURE;
    }

    // Two yardstick hops in namespace A, the second reaching namespace B through the worker.
    bench::ReferenceRelay echo_far(far_end->echo_tcp(), far_end->echo_udp(), peer);
    bench::ReferenceRelay echo_near(echo_far.tcp_port(), echo_far.udp_port());
    bench::ReferenceRelay sink_far(far_end->sink(), far_end->echo_udp(), peer);
    bench::ReferenceRelay sink_near(sink_far.tcp_port(), sink_far.udp_port());
    auto far_port = [&](bool tcp, bool sink) {
        return sink ? far_end->sink() : tcp ? far_end->echo_tcp() : far_end->echo_udp();
    };
    std::vector<Path> paths{
        {"direct (worker passes)", bench::PathKind::yardstick, e2e::PeerAddress, far_port, far_end.get(), {}},
        {"reference relay x2",
         bench::PathKind::yardstick,
         "127.0.0.1",
         [&](bool tcp, bool sink) {
             return sink ? sink_near.tcp_port() : tcp ? echo_near.tcp_port() : echo_near.udp_port();
         },
         far_end.get(),
         {}},
    };
    std::vector<std::unique_ptr<bench::SocatHop>> socat;
    if (bench::SocatHop::available()) {
        try {
            for (const auto& [tcp, target] :
                 {std::pair{true, far_end->echo_tcp()}, std::pair{false, far_end->echo_udp()},
                  std::pair{true, far_end->sink()}}) {
                socat.push_back(std::make_unique<bench::SocatHop>(tcp, target, e2e::PeerAddress));
                socat.push_back(std::make_unique<bench::SocatHop>(tcp, socat.back()->port()));
            }
            paths.push_back({"socat x2",
                             bench::PathKind::yardstick,
                             "127.0.0.1",
                             [&](bool tcp, bool sink) {
                                 return socat[sink ? 5 : tcp ? 1 : 3]->port();
                             },
                             far_end.get(),
                             {}});
        } catch (const std::runtime_error& failure) {
            socat.clear();
            fmt::print("{}: the socat yardstick is skipped\n", failure.what());
        }
    } else {
        fmt::print("socat was not found: the socat yardstick is skipped (install socat to measure it)\n");
    }
    QTemporaryDir tunnel_folder;
    const auto tunnels =
        start_tunnels(*network, tunnel_folder.path().toStdString(), tunnels_far_end->echo_udp());
    auto tunnel_port = [&](bool tcp, bool sink) {
        return sink  ? tunnels_far_end->sink()
               : tcp ? tunnels_far_end->echo_tcp()
                     : tunnels_far_end->echo_udp();
    };
    for (const auto& tunnel : tunnels) {
        paths.push_back({tunnel->name(),
                         bench::PathKind::tunnel,
                         tunnel->far_address(),
                         tunnel_port,
                         tunnels_far_end.get(),
                         {}});
    }
    paths.push_back({"whole path (LS+bridge)", bench::PathKind::whole, e2e::PeerAddress, far_port,
                     far_end.get(), [&game](bool on) { on ? game->enable() : game->disable(); }});
    std::unique_ptr<bench::KitProcess> kit;
    if (auto socket_filter = socket_filter_whole_path(far_port, *far_end, service.port(), &kit)) {
        paths.push_back(std::move(*socket_filter));
    }
    // Both local servers' connections: each path relaying finds every other path's capture off.
    auto relayed_now = [&] { return relayed + (kit ? kit->relayed() : 0); };
    if (!settings.paths.empty()) {
        std::erase_if(paths, [&](const Path& path) {
            return path.kind != bench::PathKind::whole && path.name.find(settings.paths) == std::string::npos;
        });
    }

    std::vector<std::string> scenarios;
    for (const auto& scenario : kPingScenarios) {
        scenarios.push_back(scenario.first);
    }
    std::vector<std::vector<bench::TunnelRatios>> rounds;
    bool failed = false;
    for (int round = 1; round <= settings.rounds_of_paths && !failed; ++round) {
        std::vector<bench::PathResult> results;
        for (const auto& path : paths) {
            fmt::print("Round {} of {}: measuring {} ...\n", round, settings.rounds_of_paths, path.name);
            std::fflush(stdout);
            for (const auto& other : paths) {
                if (other.relaying && &other != &path) {
                    other.relaying(false);
                }
            }
            if (path.relaying) {
                path.relaying(true);
            }
            const int relayed_before = relayed_now();
            results.push_back(measure(path, settings));
            // 3 streams and 4 ping-pongs: each its own connection or flow.
            const int relayed_here = relayed_now() - relayed_before;
            if ((relayed_here > 0) != static_cast<bool>(path.relaying)) {
                fmt::print(stderr, "{}: {} connections were relayed, so the figures do not show that path\n",
                           path.name, relayed_here);
                failed = true;
                break;
            }
            fmt::print("  {} connections relayed\n", relayed_here);
        }
        if (!failed) {
            fmt::print("\n=== Round {} of {} ===\n", round, settings.rounds_of_paths);
            bench::print_tables(results, scenarios, settings.stream_bytes);
            rounds.push_back(bench::print_against_tunnels(results, "UDP 64 B back to back"));
            fmt::print(
                "\n(the whole path has two relay hops, the local server and the bridge, like the "
                "yardsticks; a tunnel has its two ends)\n\n");
        }
    }
    if (!failed && settings.rounds_of_paths > 1) {
        bench::print_rounds_summary(rounds);
    }

    game->disable();
    kit.reset();
    worker->request_stop(true);
    server->stop();
    adapter->detach();
    ndisapi::Driver::uninstall(WinpkFilter::DriverName);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Once under the game's name: a copy in a folder of its own, which the copy removes at start.
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    if (self.filename() != kGameName) {
        const auto folder =
            std::filesystem::temp_directory_path() / fmt::format("morvane-bench-{}", ::getpid());
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(self, folder / kGameName,
                                   std::filesystem::copy_options::overwrite_existing);
        ::execv((folder / kGameName).c_str(), argv);
        fmt::print(stderr, "Cannot run as {}\n", kGameName);
        return EXIT_FAILURE;
    }
    if (argc > 2 && std::string(argv[1]) == "--drive") {
        return drive(argc, argv);
    }
    QCoreApplication application(argc, argv);
    Log::resetForTesting();  // as the client runs without --logging
    if (argc == 3 && std::string(argv[1]) == "--socket-kit") {
        return bench::serve_socket_filter_kit(static_cast<std::uint16_t>(std::stoul(argv[2])), kGameName);
    }
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--quick") {
            settings.stream_bytes = 16ull << 20;
            settings.rounds = 1000;
            settings.paced_rounds = 50;
        } else if (std::string(argv[i]) == "--paths" && i + 1 < argc) {
            settings.paths = argv[++i];
        } else if (std::string(argv[i]) == "--stream-mib" && i + 1 < argc) {
            settings.stream_bytes = std::stoull(argv[++i]) << 20;
        } else if (std::string(argv[i]) == "--rounds-of-paths" && i + 1 < argc) {
            settings.rounds_of_paths = std::max(1, std::stoi(argv[++i]));
        } else {
            fmt::print(stderr,
                       "Usage: {} [--quick] [--paths NAME-PART] [--stream-mib N] [--rounds-of-paths N]\n",
                       argv[0]);
            return EXIT_FAILURE;
        }
    }
    int result = EXIT_FAILURE;
    try {
        result = run(settings);
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}\n", e.what());
    }
    std::error_code ignored;
    std::filesystem::remove_all(self.parent_path(), ignored);
    return result;
}
