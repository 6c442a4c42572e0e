// Relay benchmark: a TCP stream and 64-byte ping-pongs through a bridge pool
// and one bridge of the local service, against the same traffic sent directly,
// through a socat hop and through the minimal reference relay.
#include <fmt/format.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_future.hpp>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_drivers.h"
#include "platform/libmorvane/api.h"
#include "platform/libmorvane/c_api.h"
#include "tools/devservice/dev_service.h"

namespace {

namespace asio = boost::asio;
using bench::Client;
using bench::Latencies;

// The library signed in to the local service, on its own I/O thread, routed through bridge 201 only.
class Library {
public:
    Library() {
        devservice::DevServiceOptions options;
        options.data_dir = MORVANE_DEVSERVICE_DATA_DIR;
        const std::filesystem::path certs = MORVANE_DEVSERVICE_CERT_DIR;
        options.tls = {certs / "server.pem", certs / "server.key"};
        service_ = std::make_unique<devservice::DevService>(options);
        libmorvane::ServiceConfig config;
        config.default_endpoints = {{"127.0.0.1", service_->port()}};
        config.ca_file = (certs / "ca.pem").string();
        libmorvane::configure(config);
        api_ = std::make_shared<libmorvane::API>(context_);
        thread_ = std::thread([this] { context_->run(); });

        libmorvane::StartupOptions start;
        start.login = service_->data().demo_email;
        start.login_method = libmorvane::login::Password{service_->data().demo_password};
        start.hardware_fingerprint = std::string(64, 'B');
        start.client_version = "5.20.1";
        start.restricted_bridge_ids = {201};
        auto started = asio::co_spawn(*context_, api_->start(start), asio::use_future);
        if (auto error = started.get(); error.failed()) {
            throw std::runtime_error(std::string("Cannot sign in: ") + error.message());
        }
    }

    ~Library() {
        asio::post(*context_, [api = api_] { api->stop(); });
        work_.reset();
        thread_.join();
    }

    asio::io_context& context() { return *context_; }
    libmorvane::API& api() { return *api_; }

private:
    std::unique_ptr<devservice::DevService> service_;
    std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>();
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_{
        asio::make_work_guard(*context_)};
    std::shared_ptr<libmorvane::API> api_;
    std::thread thread_;
};

// The near end as the client's local server uses the library: a bridge pool fed with send_payload.
class PoolClient : public Client {
public:
    PoolClient(Library& library, bool tcp, std::uint16_t port) : library_(library), chunk_(64 * 1024, 's') {
        libmorvane::CreateConnectionArgs args;
        args.app_id = {1, false};
        args.protocol = tcp ? libmorvane::protocol_tcp : libmorvane::protocol_udp;
        args.tcp_routes = tcp ? 1 : 0;
        args.udp_routes = tcp ? 0 : 1;
        args.final_server = {301, libmorvane::fs_static};
        args.destination = libmorvane::AddressSlot::from_ipv4(0x7F000001);
        args.destination_port = port;
        run([&] {
            auto result = library_.api().create_bridge_pool(args);
            if (auto* error = std::get_if<libmorvane::Error>(&result)) {
                throw std::runtime_error(std::string("No bridge pool: ") + error->message());
            }
            pool_ = std::get<std::shared_ptr<libmorvane::BridgePool>>(result);
            clients()[pool_->id()] = this;
            if (tcp) {
                pool_->start(nullptr, 0);
                started_ = true;
            }
        });
    }

    ~PoolClient() override {
        run([&] {
            clients().erase(pool_->id());
            pool_->close("Benchmark done");
        });
    }

    asio::io_context& context() override { return library_.context(); }

    void send(const char* data, std::size_t size) override {
        if (!started_) {
            started_ = true;
            pool_->start(data, size);  // a UDP flow opens with its first datagram
            return;
        }
        pool_->send_payload(data, size);
    }

    void stream(std::uint64_t total) override {
        left_ = total;
        feed();
    }

    static void install_callbacks() {
        morvane_callback_connection_payload_received = [](libmorvane::BridgePool& pool, const char*,
                                                          std::size_t size) {
            if (auto* client = find(pool); client && client->on_receive) {
                client->on_receive(size);
            }
        };
        morvane_callback_connection_upstream_buffer_state_changed = [](libmorvane::BridgePool& pool,
                                                                       bool more) {
            if (auto* client = find(pool)) {
                client->accepts_ = more;
                client->feed();
            }
        };
    }

private:
    static std::map<std::uint32_t, PoolClient*>& clients() {
        static std::map<std::uint32_t, PoolClient*> all;
        return all;
    }
    static PoolClient* find(libmorvane::BridgePool& pool) {
        const auto found = clients().find(pool.id());
        return found != clients().end() ? found->second : nullptr;
    }

    template <class Function>
    void run(Function function) {
        std::promise<void> done;
        asio::post(library_.context(), [&] {
            try {
                function();
                done.set_value();
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        });
        done.get_future().get();
    }

    void feed() {
        while (left_ > 0 && accepts_) {
            const auto size = std::min<std::uint64_t>(left_, chunk_.size());
            if (pool_->send_payload(chunk_.data(), size) != MORVANE_OK) {
                break;
            }
            left_ -= size;
        }
    }

    Library& library_;
    std::shared_ptr<libmorvane::BridgePool> pool_;
    std::vector<char> chunk_;
    std::uint64_t left_ = 0;
    bool accepts_ = true;
    bool started_ = false;
};

struct Settings {
    std::uint64_t stream_bytes = 512ull << 20;
    std::size_t rounds = 20000;
    std::size_t paced_rounds = 300;
    std::string only;  // when set: the ping-pong scenarios whose name holds it, and no stream
};

using ClientFactory = std::function<std::unique_ptr<Client>(bool tcp, bool sink)>;

struct Path {
    std::string name;
    ClientFactory make;
};

struct Figures {
    double stream_mb_s = 0;
    std::map<std::string, Latencies> pings;  // by scenario
};

const std::vector<std::pair<std::string, std::pair<bool, int>>> kPingScenarios{
    {"TCP 64 B back to back", {true, 0}},
    {"TCP 64 B every 10 ms", {true, 10}},
    {"UDP 64 B back to back", {false, 0}},
    {"UDP 64 B every 10 ms", {false, 10}},
};

Figures measure(const Path& path, bench::FarEnd& far_end, const Settings& settings) {
    Figures figures;
    std::vector<double> rates;
    for (int run = 0; run < 3 && settings.only.empty(); ++run) {
        auto client = path.make(true, true);
        rates.push_back(bench::stream_rate(*client, far_end, settings.stream_bytes));
    }
    std::sort(rates.begin(), rates.end());
    figures.stream_mb_s = rates.empty() ? 0 : rates[1];
    for (const auto& [name, scenario] : kPingScenarios) {
        if (name.find(settings.only) == std::string::npos) {
            continue;
        }
        auto client = path.make(scenario.first, false);
        const auto pace = std::chrono::milliseconds(scenario.second);
        figures.pings[name] =
            bench::ping_pong(*client, pace.count() ? settings.paced_rounds : settings.rounds, pace);
    }
    return figures;
}

std::string ratio(double value, double yardstick) {
    return yardstick > 0 ? fmt::format("{:.2f}", value / yardstick) : std::string("-");
}

void print(const std::vector<std::pair<std::string, Figures>>& results, const Settings& settings) {
    const auto* reference = &results.front().second;
    for (const auto& [name, figures] : results) {
        if (name == "reference relay") {
            reference = &figures;
        }
    }
    const auto& pool = results.back().second;
    if (settings.only.empty()) {
        fmt::print("\nTCP stream of {} MiB, MB/s (median of 3)\n", settings.stream_bytes >> 20);
        for (const auto& [name, figures] : results) {
            fmt::print("  {:<18} {:>9.0f}   pool / this = {}\n", name, figures.stream_mb_s,
                       ratio(pool.stream_mb_s, figures.stream_mb_s));
        }
    }
    for (const auto& [scenario, unused] : kPingScenarios) {
        if (!pool.pings.count(scenario)) {
            continue;
        }
        fmt::print("\n{}: round trip p50 / p99, microseconds\n", scenario);
        for (const auto& [name, figures] : results) {
            const auto& own = figures.pings.at(scenario);
            const auto& ours = pool.pings.at(scenario);
            fmt::print("  {:<18} {:>8.1f} / {:>8.1f}   pool / this = {} / {}{}\n", name, own.p50_us,
                       own.p99_us, ratio(ours.p50_us, own.p50_us), ratio(ours.p99_us, own.p99_us),
                       own.lost ? fmt::format("   ({} replies lost)", own.lost) : std::string());
        }
    }
    if (!settings.only.empty()) {
        return;
    }
    const auto& reference_ping = reference->pings.at(kPingScenarios.front().first);
    fmt::print("\nPool against the reference relay: stream {}x, TCP back-to-back p50 {}x\n",
               ratio(pool.stream_mb_s, reference->stream_mb_s),
               ratio(pool.pings.at(kPingScenarios.front().first).p50_us, reference_ping.p50_us));
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--quick") {
            settings.stream_bytes = 64ull << 20;
            settings.rounds = 3000;
            settings.paced_rounds = 100;
        } else if (argument == "--only" && i + 1 < argc) {
            settings.only = argv[++i];
        } else if (argument == "--paced-rounds" && i + 1 < argc) {
            settings.paced_rounds = std::stoul(argv[++i]);
        } else {
            fmt::print(stderr, "Usage: {} [--quick] [--only SCENARIO-PART] [--paced-rounds N]\n", argv[0]);
            return EXIT_FAILURE;
        }
    }
    bench::FarEnd far_end;
    auto socket_path = [&far_end](std::function<std::uint16_t(bool tcp, bool sink)> port) {
        return [&far_end, port](bool tcp, bool sink) -> std::unique_ptr<Client> {
            return std::make_unique<bench::SocketClient>(tcp, port(tcp, sink));
        };
    };
    auto far_port = [&far_end](bool tcp, bool sink) {
        return sink ? far_end.sink() : tcp ? far_end.echo_tcp() : far_end.echo_udp();
    };

    std::vector<Path> paths;
    paths.push_back({"direct", socket_path(far_port)});

    bench::ReferenceRelay echo_relay(far_end.echo_tcp(), far_end.echo_udp());
    bench::ReferenceRelay sink_relay(far_end.sink(), far_end.echo_udp());
    paths.push_back(
        {"reference relay", socket_path([&](bool tcp, bool sink) {
             return sink ? sink_relay.tcp_port() : tcp ? echo_relay.tcp_port() : echo_relay.udp_port();
         })});

    std::unique_ptr<bench::SocatHop> socat_echo_tcp, socat_echo_udp, socat_sink;
    if (bench::SocatHop::available()) {
        try {
            socat_echo_tcp = std::make_unique<bench::SocatHop>(true, far_end.echo_tcp());
            socat_echo_udp = std::make_unique<bench::SocatHop>(false, far_end.echo_udp());
            socat_sink = std::make_unique<bench::SocatHop>(true, far_end.sink());
            paths.push_back(
                {"socat", socket_path([&](bool tcp, bool sink) {
                     return sink ? socat_sink->port() : tcp ? socat_echo_tcp->port() : socat_echo_udp->port();
                 })});
        } catch (const std::runtime_error& failure) {
            fmt::print("{}: the socat yardstick is skipped\n", failure.what());
        }
    } else {
        fmt::print("socat was not found: the socat yardstick is skipped (install socat to measure it)\n");
    }

    Library library;
    PoolClient::install_callbacks();
    paths.push_back({"pool + bridge", [&](bool tcp, bool sink) -> std::unique_ptr<Client> {
                         return std::make_unique<PoolClient>(library, tcp, far_port(tcp, sink));
                     }});

    std::vector<std::pair<std::string, Figures>> results;
    for (const auto& path : paths) {
        fmt::print("Measuring {} ...\n", path.name);
        std::fflush(stdout);
        results.emplace_back(path.name, measure(path, far_end, settings));
    }
    print(results, settings);
    return EXIT_SUCCESS;
}
