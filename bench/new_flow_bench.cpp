// What the socket-filter kit adds to a new connection's connect() and to a new UDP socket's first
// round trip, against the same without the kit, while the machine runs 0, 500 and 2000 extra
// processes of 20 descriptors each (spawned and ended here). The flows come from a prober, a
// process of its own (this program again, with --probe), in a network namespace of the bench's
// own; the far end is an echo server in a second one. A last path relays the prober as a game: the
// kit's capture with the client's worker, local server, relay library and a bridge of the local
// service (a process of its own, this program again with --socket-kit), as the client relays a
// game's first datagram. Root only.
//
//   morvane_new_flow_bench [--rounds N] [--sizes 0,500,2000]
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/socket_filter_path.h"
#include "core/log.h"
#include "platform/nfapi/capture.h"
#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/nfapi.h"
#include "tests/platform/capture_kit_fixture.h"
#include "tests/platform/netns_sandbox.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
constexpr const char* DriverName = "nfmorvane-new-flow-bench";
constexpr const char* FarV4 = "11.77.0.1";
constexpr int DescriptorsEach = 20;
constexpr const char* ProberProgram = "morvane_new_flow_bench";

double micros_since(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

sockaddr_in far_address(std::uint16_t port) {
    sockaddr_in far{};
    far.sin_family = AF_INET;
    far.sin_port = htons(port);
    ::inet_pton(AF_INET, FarV4, &far.sin_addr);
    return far;
}

// One flow as the prober makes it; its time in microseconds, negative when it failed.
double probe(const std::string& kind) {
    if (kind == "tcp") {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in far = far_address(capture_testing::Servers::TcpEcho);
        const auto start = Clock::now();
        const int connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&far), sizeof(far));
        const double took = micros_since(start);
        ::close(fd);
        return connected == 0 ? took : -1;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in far = far_address(capture_testing::Servers::UdpEcho);
    const char ping[] = "ping\n";
    const auto start = Clock::now();
    ::sendto(fd, ping, sizeof(ping) - 1, 0, reinterpret_cast<const sockaddr*>(&far), sizeof(far));
    pollfd ready{fd, POLLIN, 0};
    char answer[64];
    const bool answered = ::poll(&ready, 1, 3000) == 1 && ::recv(fd, answer, sizeof(answer), 0) > 0;
    const double took = micros_since(start);
    ::close(fd);
    return answered ? took : -1;
}

int run_prober() {
    std::string kind;
    while (std::getline(std::cin, kind)) {
        std::cout << probe(kind) << std::endl;
    }
    return 0;
}

// The prober: this program again, spawned from the calling thread, so in its namespace.
class Prober {
public:
    static std::unique_ptr<Prober> start() {
        int to_child[2], from_child[2];
        if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0) {
            return nullptr;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe");
        std::vector<std::string> words = {self, "--probe"};
        std::vector<char*> argv = {words[0].data(), words[1].data(), nullptr};
        pid_t pid = -1;
        const int spawned = ::posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(to_child[0]);
        ::close(from_child[1]);
        if (spawned != 0) {
            return nullptr;
        }
        auto prober = std::unique_ptr<Prober>(new Prober);
        prober->pid_ = pid;
        prober->input_ = ::fdopen(to_child[1], "w");
        prober->output_ = ::fdopen(from_child[0], "r");
        return prober;
    }
    ~Prober() {
        std::fclose(input_);
        std::fclose(output_);
        ::waitpid(pid_, nullptr, 0);
    }
    double flow(const char* kind) {
        std::fprintf(input_, "%s\n", kind);
        std::fflush(input_);
        char line[64] = {};
        return std::fgets(line, sizeof(line), output_) ? std::atof(line) : -1;
    }
    pid_t pid() const { return pid_; }

private:
    Prober() = default;
    pid_t pid_ = -1;
    FILE* input_ = nullptr;
    FILE* output_ = nullptr;
};

// Processes that only hold descriptors (ten socket pairs each) until they are ended.
class Crowd {
public:
    explicit Crowd(int count) {
        for (int i = 0; i < count; ++i) {
            int ready[2];
            if (::pipe(ready) != 0) {
                break;
            }
            const pid_t pid = ::fork();
            if (pid == 0) {
                for (int pair = 0; pair < DescriptorsEach / 2; ++pair) {
                    int ends[2];
                    ::socketpair(AF_UNIX, SOCK_DGRAM, 0, ends);
                }
                const char done = 1;
                [[maybe_unused]] const ssize_t told = ::write(ready[1], &done, 1);
                ::pause();
                ::_exit(0);
            }
            ::close(ready[1]);
            char done = 0;
            [[maybe_unused]] const ssize_t heard = ::read(ready[0], &done, 1);
            ::close(ready[0]);
            if (pid > 0) {
                pids_.push_back(pid);
            }
        }
    }
    ~Crowd() {
        for (const pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
        }
        for (const pid_t pid : pids_) {
            ::waitpid(pid, nullptr, 0);
        }
    }
    std::size_t size() const { return pids_.size(); }

private:
    std::vector<pid_t> pids_;
};

// The rules of a game; the prober is that game (captured) or another program (uncaptured).
std::vector<nfapi::NF_RULE_EX> game_rules(const wchar_t* game) {
    using capture_testing::rule;
    return {rule(6, nfapi::DirectionOut, nfapi::NF_INDICATE_CONNECT_REQUESTS, game),
            rule(17, nfapi::DirectionOut, nfapi::NF_INDICATE_CONNECT_REQUESTS | nfapi::NF_FILTER, game),
            rule(17, nfapi::DirectionIn, nfapi::NF_FILTER, game)};
}

struct Figures {
    double median = 0;
    double p90 = 0;
    int failed = 0;
};

Figures figures(std::vector<double> samples) {
    Figures result;
    result.failed =
        static_cast<int>(std::count_if(samples.begin(), samples.end(), [](double s) { return s < 0; }));
    std::erase_if(samples, [](double s) { return s < 0; });
    if (samples.empty()) {
        return result;
    }
    std::sort(samples.begin(), samples.end());
    result.median = samples[samples.size() / 2];
    result.p90 = samples[std::min(samples.size() - 1, samples.size() * 9 / 10)];
    return result;
}

std::vector<int> parse_sizes(const std::string& text) {
    std::vector<int> sizes;
    std::istringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        sizes.push_back(std::atoi(item.c_str()));
    }
    return sizes;
}

QString self_program() {
    return QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--probe") {
        return run_prober();
    }
    QCoreApplication application(argc, argv);
    Log::resetForTesting();  // as the client runs without --logging
    if (argc == 3 && std::string(argv[1]) == "--socket-kit") {
        return bench::serve_socket_filter_kit(static_cast<std::uint16_t>(std::stoul(argv[2])), ProberProgram);
    }
    int rounds = 50;
    std::vector<int> sizes = {0, 500, 2000};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--sizes") {
            sizes = parse_sizes(argv[i + 1]);
        }
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "needs root: the kit's ruleset and the namespaces\n");
        return 1;
    }
    std::string why_not;
    auto pair = testing_support::NetnsPair::create(&why_not);
    if (!pair) {
        std::fprintf(stderr, "no namespaces: %s\n", why_not.c_str());
        return 1;
    }
    std::unique_ptr<capture_testing::Servers> servers;
    {
        testing_support::EnteredNetns far(pair->far_path());
        servers = capture_testing::Servers::start(&why_not);
    }
    if (!servers) {
        std::fprintf(stderr, "no far servers: %s\n", why_not.c_str());
        return 1;
    }
    testing_support::EnteredNetns near(pair->near_path());
    nfapi::driver_service::install(DriverName, nfapi::driver_service::StateRunning);
    nfapi::capture::use_real_backend({});
    capture_testing::RecordingHandler handler;
    // The relayed path's bridge and the kit's process with its worker and local server, beside the
    // prober in this namespace; the kit leaves the bridge's sockets alone by its group.
    std::unique_ptr<bench::ServiceProcess> service;
    std::unique_ptr<bench::KitProcess> relaying_kit;
    try {
        service = std::make_unique<bench::ServiceProcess>();
        relaying_kit = bench::KitProcess::start(self_program(),
                                                {"--socket-kit", QString::number(service->port())}, &why_not);
    } catch (const std::exception& failure) {
        why_not = failure.what();
    }
    if (!relaying_kit) {
        fmt::print("The relayed game's path is skipped: {}\n", why_not);
    }

    fmt::print(
        "{} rounds each; microseconds, median / 90th percentile; \"added\": the kit's median minus "
        "direct's\n",
        rounds);
    fmt::print("{:>7} {:<22} {:>20} {:>20} {:>9} {:>9}\n", "extra", "path", "TCP connect()",
               "UDP first round", "TCP added", "UDP added");
    for (const int size : sizes) {
        Crowd crowd(size);
        auto prober = Prober::start();
        if (!prober) {
            std::fprintf(stderr, "no prober\n");
            return 1;
        }
        enum class Kit { none, handler, relaying };
        const struct {
            const char* name;
            Kit kit;
            const wchar_t* game;  // whom the handler's rules name
        } paths[] = {{"direct", Kit::none, nullptr},
                     {"kit, captured", Kit::handler, L"morvane_new_flow_bench"},
                     {"kit, uncaptured", Kit::handler, L"cs2.exe"},
                     {"relayed game", Kit::relaying, nullptr}};
        Figures direct_tcp, direct_udp;
        for (const auto& path : paths) {
            if (path.kit == Kit::relaying && !relaying_kit) {
                continue;
            }
            int relayed_before = 0;
            if (path.kit == Kit::relaying) {
                relaying_kit->relaying(true);
                relayed_before = relaying_kit->relayed();
            }
            if (path.kit == Kit::handler) {
                if (nfapi::nf_init(DriverName, &handler) != nfapi::NF_STATUS_SUCCESS) {
                    std::fprintf(stderr, "the kit did not start: %s\n", nfapi::capture::last_error().c_str());
                    return 1;
                }
                const auto rules = game_rules(path.game);
                nfapi::nf_setRulesEx(rules.data(), static_cast<int>(rules.size()));
            }
            // The first flows after a start settle what the kit keeps (its index of owners).
            for (int i = 0; i < 3; ++i) {
                prober->flow("tcp");
                prober->flow("udp");
            }
            std::vector<double> tcp, udp;
            for (int i = 0; i < rounds; ++i) {
                tcp.push_back(prober->flow("tcp"));
                udp.push_back(prober->flow("udp"));
            }
            if (path.kit == Kit::handler) {
                nfapi::nf_free();
            }
            if (path.kit == Kit::relaying) {
                // Every flow of the prober its own connection or UDP flow through the local server:
                // fewer, and the figures are not the relayed path's.
                const int relayed = relaying_kit->relayed() - relayed_before;
                relaying_kit->relaying(false);
                if (relayed < 2 * rounds) {
                    std::fprintf(stderr, "only %d of the relayed game's %d flows reached the local server\n",
                                 relayed, 2 * (rounds + 3));
                    return 1;
                }
            }
            const Figures t = figures(tcp);
            const Figures u = figures(udp);
            if (path.kit == Kit::none) {
                direct_tcp = t;
                direct_udp = u;
            }
            const auto pair_text = [](const Figures& f) {
                return fmt::format("{:.0f} / {:.0f}{}", f.median, f.p90,
                                   f.failed ? fmt::format(" ({} failed)", f.failed) : std::string());
            };
            fmt::print("{:>7} {:<22} {:>20} {:>20} {:>9.0f} {:>9.0f}\n", crowd.size(), path.name,
                       pair_text(t), pair_text(u), t.median - direct_tcp.median,
                       u.median - direct_udp.median);
            std::fflush(stdout);
        }
    }
    return 0;
}
