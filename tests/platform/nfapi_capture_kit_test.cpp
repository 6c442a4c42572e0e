// The socket-filter kit's contract on its real backend: real processes (copies of socat under a
// game's name) in a network namespace of the test's own, captured by the kit's ruleset and
// carried on by its sockets to servers in a second namespace. Root only.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/nfapi/capture.h"
#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/kit.h"
#include "platform/nfapi/system_program.h"
#include "tests/platform/capture_kit_fixture.h"
#include "tests/platform/netns_sandbox.h"

using namespace capture_testing;
using namespace std::chrono_literals;

namespace {

constexpr const char* DriverName = "nfmorvane-capture-test";
constexpr const char* ChildVariable = "MORVANE_CAPTURE_KIT_CHILD";
const std::string FarV4 = "11.77.0.1";
const std::string FarV6 = "fd77::1";

std::string socat_address(const char* kind, const std::string& host, std::uint16_t port) {
    const bool v6 = host.find(':') != std::string::npos;
    return std::string(kind) + (v6 ? "6:[" + host + "]" : ":" + host) + ":" + std::to_string(port);
}

// The kit takes the game's TCP and UDP; every other process is left alone.
std::vector<nfapi::NF_RULE_EX> game_rules() {
    return {rule(6, nfapi::DirectionOut, nfapi::NF_INDICATE_CONNECT_REQUESTS, L"cs2.exe"),
            rule(17, nfapi::DirectionOut, nfapi::NF_FILTER, L"cs2.exe"),
            rule(17, nfapi::DirectionIn, nfapi::NF_FILTER, L"cs2.exe")};
}

std::string ruleset() {
    return nfapi::capture::run_system_program("nft", {"list", "ruleset"}).output;
}

bool kit_rules_present() {
    return ruleset().find("morvane_kit") != std::string::npos;
}

class CaptureKitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::getenv(ChildVariable)) {
            return;
        }
        std::string why_not;
        pair_ = testing_support::NetnsPair::create(&why_not).release();
        if (!pair_) {
            skip_reason_ = new std::string(why_not);
            return;
        }
        {
            testing_support::EnteredNetns far(pair_->far_path());
            servers_ = Servers::start(&why_not).release();
        }
        if (!servers_ || nfapi::capture::run_system_program("nft", {"--version"}).exit_code != 0) {
            skip_reason_ = new std::string(servers_ ? "nft is not installed" : why_not);
            return;
        }
        near_ = new testing_support::EnteredNetns(pair_->near_path());
    }

    static void TearDownTestSuite() {
        delete near_;
        delete servers_;
        delete pair_;
        delete skip_reason_;
        near_ = nullptr;
        servers_ = nullptr;
        pair_ = nullptr;
        skip_reason_ = nullptr;
    }

    void SetUp() override {
        if (std::getenv(ChildVariable)) {
            return;
        }
        if (skip_reason_) {
            GTEST_SKIP() << *skip_reason_;
        }
        nfapi::driver_service::install(DriverName, nfapi::driver_service::StateRunning);
        nfapi::capture::Options options;
        options.udp_check = 200ms;
        nfapi::capture::use_real_backend(options);
    }

    void TearDown() override {
        nfapi::nf_free();
        nfapi::capture::use_simulation();
    }

    void start_kit(const std::vector<nfapi::NF_RULE_EX>& rules = game_rules()) {
        ASSERT_EQ(nfapi::nf_init(DriverName, &handler_), nfapi::NF_STATUS_SUCCESS)
            << nfapi::capture::last_error();
        ASSERT_EQ(nfapi::nf_setRulesEx(rules.data(), static_cast<int>(rules.size())),
                  nfapi::NF_STATUS_SUCCESS);
    }

    static std::unique_ptr<GameProcess> tcp_game(const std::string& name, const std::string& host,
                                                 std::uint16_t port = Servers::TcpEcho) {
        return GameProcess::start(name, {"-T", "20", "-", socat_address("TCP", host, port)});
    }

    // source_port 0: the system's choice.
    static std::unique_ptr<GameProcess> udp_game(const std::string& name, const std::string& host,
                                                 std::uint16_t port = Servers::UdpEcho,
                                                 std::uint16_t source_port = 0) {
        std::string target = socat_address("UDP", host, port);
        if (source_port != 0) {
            target += ",sourceport=" + std::to_string(source_port);
        }
        return GameProcess::start(name, {"-T", "20", "-", target});
    }

    // A game's connection goes through the running kit, and once it is freed nothing of it is left.
    void expect_the_kit_carries_a_game_until_freed() {
        auto game = tcp_game("cs2.exe", FarV4);
        ASSERT_TRUE(game);
        EXPECT_TRUE(game->echoes("through the new kit\n"));
        EXPECT_TRUE(handler_.wait_for("tcpConnectRequest", game->pid()));
        nfapi::nf_free();
        EXPECT_EQ(ruleset(), "");
    }

    RecordingHandler handler_;

    static inline testing_support::NetnsPair* pair_ = nullptr;
    static inline testing_support::EnteredNetns* near_ = nullptr;
    static inline Servers* servers_ = nullptr;
    static inline std::string* skip_reason_ = nullptr;
};

struct Family {
    const char* name;
    std::string far;
};

const Family Families[] = {{"IPv4", FarV4}, {"IPv6", FarV6}};

TEST_F(CaptureKitTest, TcpOfTheGameIsOfferedAndRelayedOtherProcessesAreNotTouched) {
    ASSERT_NO_FATAL_FAILURE(start_kit());
    for (const Family& family : Families) {
        SCOPED_TRACE(family.name);
        auto game = tcp_game("cs2.exe", family.far);
        auto other = tcp_game("browser.exe", family.far);
        ASSERT_TRUE(game && other);
        EXPECT_TRUE(game->echoes("through the kit\n"));
        EXPECT_TRUE(other->echoes("straight on\n"));

        const auto request = handler_.wait_for("tcpConnectRequest", game->pid());
        ASSERT_TRUE(request);
        EXPECT_EQ(text(request->remote), text(address(family.far, Servers::TcpEcho)));
        EXPECT_TRUE(handler_.wait_for("tcpConnected", game->pid()));
        EXPECT_TRUE(handler_.events_of(other->pid()).empty());

        game->close_input();
        EXPECT_TRUE(game->exited(5s));
        const auto closed = handler_.wait_for("tcpClosed", game->pid());
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->id, request->id);
    }
}

TEST_F(CaptureKitTest, UdpOfTheGameGoesThroughTheHandlerBothWaysAndItsCloseIsSeen) {
    ASSERT_NO_FATAL_FAILURE(start_kit());
    for (const Family& family : Families) {
        SCOPED_TRACE(family.name);
        auto game = udp_game("cs2.exe", family.far);
        auto other = udp_game("browser.exe", family.far);
        ASSERT_TRUE(game && other);
        EXPECT_TRUE(game->echoes("datagram through the kit\n"));
        EXPECT_TRUE(other->echoes("datagram straight on\n"));

        const auto created = handler_.wait_for("udpCreated", game->pid());
        ASSERT_TRUE(created);
        const auto sent = handler_.wait_for("udpSend", game->pid());
        ASSERT_TRUE(sent);
        EXPECT_EQ(text(sent->remote), text(address(family.far, Servers::UdpEcho)));
        const auto received = handler_.wait_for("udpReceive", game->pid());
        ASSERT_TRUE(received);
        EXPECT_EQ(text(received->remote), text(address(family.far, Servers::UdpEcho)));
        EXPECT_TRUE(handler_.events_of(other->pid()).empty());

        game->close_input();
        EXPECT_TRUE(game->exited(5s));
        const auto closed = handler_.wait_for("udpClosed", game->pid());
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->id, created->id);
    }
}

TEST_F(CaptureKitTest, RepliesReachOnlyTheSocketTheyBelongTo) {
    ASSERT_NO_FATAL_FAILURE(start_kit());
    auto first = udp_game("cs2.exe", FarV4);
    auto second = udp_game("cs2.exe", FarV4);
    ASSERT_TRUE(first && second);
    for (int round = 0; round < 5; ++round) {
        const std::string a = "first " + std::to_string(round) + "\n";
        const std::string b = "second " + std::to_string(round) + "\n";
        ASSERT_TRUE(first->write(a) && second->write(b));
        EXPECT_EQ(first->read(a.size(), 5s), a);
        EXPECT_EQ(second->read(b.size(), 5s), b);
    }
}

// Binds a UDP socket to the port (0: the system's choice) and lets it go: the port it had, or
// nothing when the port was taken.
std::optional<std::uint16_t> bind_udp_once(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(port);
    socklen_t length = sizeof(any);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof(any)) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&any), &length) == 0;
    ::close(fd);
    return bound ? std::optional<std::uint16_t>(ntohs(any.sin_port)) : std::nullopt;
}

template <class Condition>
bool within(std::chrono::milliseconds limit, Condition condition) {
    const auto deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The kernel keeps a UDP flow's decision with the flow's endpoints, not with its socket: a
// game's new socket that gets the port another socket used towards the same server must still
// be judged as the game's, not go on by what was decided for the other one.
// The same when a new kit started meanwhile: the last one's decisions are not the new one's.
TEST_F(CaptureKitTest, AGameSocketOnThePortOfAPassedFlowIsTakenOnceThatSocketIsGone) {
    for (const bool next_kit : {false, true}) {
        SCOPED_TRACE(next_kit ? "a new kit started in between" : "the same kit");
        ASSERT_NO_FATAL_FAILURE(start_kit());
        const auto port = bind_udp_once(0);
        ASSERT_TRUE(port);
        auto other = udp_game("browser.exe", FarV4, Servers::UdpEcho, *port);
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->echoes("straight on\n"));
        other->close_input();
        ASSERT_TRUE(other->exited(5s));
        if (next_kit) {
            nfapi::nf_free();
            ASSERT_NO_FATAL_FAILURE(start_kit());
        }

        auto game = udp_game("cs2.exe", FarV4, Servers::UdpEcho, *port);
        ASSERT_TRUE(game);
        // Its first datagrams may still go by the other socket's decision until the kit's next
        // look at the open sockets; from then on the flow is judged for the game.
        EXPECT_TRUE(within(5s, [&] {
            return game->echoes("through the kit\n") && !handler_.events_of(game->pid()).empty();
        }));
        EXPECT_TRUE(handler_.wait_for("udpSend", game->pid(), 1s));
        EXPECT_TRUE(handler_.events_of(other->pid()).empty());
        nfapi::nf_free();
    }
}

TEST_F(CaptureKitTest, AGameSocketOnThePortTheKitsOwnSocketLeftIsTaken) {
    constexpr std::uint16_t Watched = 7011;
    int watcher = -1;
    {
        testing_support::EnteredNetns far(pair_->far_path());
        ASSERT_TRUE(far.entered());
        watcher = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const SocketAddress at = address(FarV4, Watched);
        ASSERT_EQ(::bind(watcher, at.get(), at.length()), 0) << std::strerror(errno);
    }
    // The port a datagram reached the watcher from, once it has been answered.
    auto heard_from = [&]() -> std::optional<std::uint16_t> {
        pollfd ready{watcher, POLLIN, 0};
        if (::poll(&ready, 1, 5000) != 1) {
            return std::nullopt;
        }
        char line[64];
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t got =
            ::recvfrom(watcher, line, sizeof(line), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got <= 0) {
            return std::nullopt;
        }
        ::sendto(watcher, line, static_cast<std::size_t>(got), 0, reinterpret_cast<sockaddr*>(&from), length);
        return ntohs(from.sin_port);
    };
    ASSERT_NO_FATAL_FAILURE(start_kit());
    auto first = udp_game("cs2.exe", FarV4, Watched);
    ASSERT_TRUE(first && first->write("through the kit's socket\n"));
    const auto kits_port = heard_from();
    ASSERT_TRUE(kits_port);
    const auto created = handler_.wait_for("udpCreated", first->pid());
    ASSERT_TRUE(created);
    ASSERT_NE(*kits_port, ntohs(created->local.port())) << "the datagram did not come from the kit's socket";
    first->close_input();
    ASSERT_TRUE(first->exited(5s));
    ASSERT_TRUE(handler_.wait_for("udpClosed", first->pid()));
    ASSERT_TRUE(within(5s, [&] { return bind_udp_once(*kits_port).has_value(); }));

    auto game = udp_game("cs2.exe", FarV4, Watched, *kits_port);
    ASSERT_TRUE(game && game->write("on the port the kit let go\n"));
    EXPECT_TRUE(heard_from());
    EXPECT_TRUE(handler_.wait_for("udpSend", game->pid()));
    ::close(watcher);
}

// A connection the kit cannot carry must end for the process at once.
TEST_F(CaptureKitTest, ABlockedOrRefusedConnectionIsResetAtOnce) {
    const struct {
        const char* name;
        std::function<void(nfapi::NF_TCP_CONN_INFO*)> answer;
    } cases[] = {
        {"blocked by the handler",
         [](nfapi::NF_TCP_CONN_INFO* info) { info->filteringFlag |= nfapi::NF_BLOCK; }},
        {"redirected to a port nobody listens on",
         [](nfapi::NF_TCP_CONN_INFO* info) {
             auto* remote = reinterpret_cast<sockaddr_in*>(info->remoteAddress);
             remote->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
             remote->sin_port = htons(9);
         }},
    };
    ASSERT_NO_FATAL_FAILURE(start_kit());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        handler_.on_connect_request = [&](nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO* info) {
            test.answer(info);
        };
        auto game = tcp_game("cs2.exe", FarV4);
        ASSERT_TRUE(game);
        game->write("anyone there?\n");
        EXPECT_TRUE(game->exited(5s)) << "the process's connection hangs";
        EXPECT_EQ(game->read(1, 100ms), "");
    }
}

// The kit connects from the process's own address and port, so a local server tells the
// connection as it would see the process connect to it.
TEST_F(CaptureKitTest, ARedirectedConnectionReachesTheLocalServerFromTheProcesssEnd) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(local);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof(local)), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&local), &length);
    handler_.on_connect_request = [&](nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO* info) {
        std::memcpy(info->remoteAddress, &local, sizeof(local));
    };
    ASSERT_NO_FATAL_FAILURE(start_kit());
    auto game = tcp_game("cs2.exe", FarV4);
    ASSERT_TRUE(game);
    game->write("hello, local server\n");
    pollfd wait{listener, POLLIN, 0};
    ASSERT_EQ(::poll(&wait, 1, 5000), 1);
    sockaddr_in peer{};
    socklen_t peer_length = sizeof(peer);
    const int accepted = ::accept(listener, reinterpret_cast<sockaddr*>(&peer), &peer_length);
    ASSERT_GE(accepted, 0);
    const auto request = handler_.wait_for("tcpConnectRequest", game->pid());
    ASSERT_TRUE(request);
    EXPECT_EQ(text(SocketAddress::from_system(reinterpret_cast<sockaddr*>(&peer), peer_length)),
              text(request->local));
    const char reply[] = "local server here\n";
    ::send(accepted, reply, sizeof(reply) - 1, MSG_NOSIGNAL);
    EXPECT_EQ(game->read(sizeof(reply) - 1, 5s), reply);
    ::close(accepted);
    ::close(listener);
}

// A handler that names another local address (an interface's) has the connection leave from it.
TEST_F(CaptureKitTest, AConnectionLeavesFromTheLocalAddressTheHandlerChose) {
    const std::string second = "11.77.0.3";
    ASSERT_TRUE(nfapi::capture::run_system_program("ip", {"addr", "replace", second + "/24", "dev", "vn0"})
                    .succeeded());
    handler_.on_connect_request = [&](nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO* info) {
        reinterpret_cast<sockaddr_in*>(info->localAddress)->sin_addr.s_addr = inet_addr(second.c_str());
    };
    ASSERT_NO_FATAL_FAILURE(start_kit());
    auto game = tcp_game("cs2.exe", FarV4);
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->echoes("from the other address\n"));
    const auto clients = servers_->tcp_clients();
    ASSERT_FALSE(clients.empty());
    EXPECT_EQ(clients.back().substr(0, clients.back().rfind(':')),
              "[::ffff:" + second + "]");  // a dual-stack server
    nfapi::capture::run_system_program("ip", {"addr", "del", second + "/24", "dev", "vn0"});
}

TEST_F(CaptureKitTest, ASlowHandlerHoldsUpNoOtherConnection) {
    ASSERT_NO_FATAL_FAILURE(start_kit());
    auto first = tcp_game("cs2.exe", FarV4);
    ASSERT_TRUE(first && first->echoes("before\n"));
    std::atomic<bool> released{false};
    handler_.on_connect_request = [&](nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) {
        std::this_thread::sleep_for(3s);
        released = true;
    };
    auto slow = tcp_game("cs2.exe", FarV4);
    ASSERT_TRUE(slow);
    ASSERT_TRUE(handler_.wait_for("tcpConnectRequest", slow->pid()));
    EXPECT_TRUE(first->echoes("while the other waits\n", 2s));
    EXPECT_FALSE(released.load()) << "the echo waited for the slow handler";
    EXPECT_TRUE(slow->echoes("after\n", 10s));
}

// Rates at the far servers, after the flow has started, over 3 s.
TEST_F(CaptureKitTest, FlowControlHoldsALimitedFlowToItsRate) {
    constexpr std::uint64_t Limit = 200 * 1024;
    ASSERT_NO_FATAL_FAILURE(start_kit());
    // A control of each case's own: what one case's process left in its socket's buffers goes
    // on at the limit after the process is gone.
    std::atomic<std::uint32_t> handle = 0;
    handler_.on_connect_request = [&](nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO*) {
        nfapi::nf_setTCPFlowCtl(id, handle);
    };
    handler_.on_udp_created = [&](nfapi::ENDPOINT_ID id) { nfapi::nf_setUDPFlowCtl(id, handle); };
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::function<std::uint64_t()> sunk;
    } cases[] = {
        {"TCP",
         {"-u", "-b", "16384", "/dev/zero", socat_address("TCP", FarV4, Servers::TcpSink)},
         [] { return servers_->tcp_sunk(); }},
        {"UDP",
         {"-u", "-b", "1200", "/dev/zero", socat_address("UDP", FarV4, Servers::UdpSink)},
         [] { return servers_->udp_sunk(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::uint32_t made = 0;
        const nfapi::NF_FLOWCTL_DATA limits{0, Limit};
        ASSERT_EQ(nfapi::nf_addFlowCtl(&limits, &made), nfapi::NF_STATUS_SUCCESS);
        handle = made;
        auto game = GameProcess::start("cs2.exe", test.arguments);
        ASSERT_TRUE(game);
        std::this_thread::sleep_for(500ms);
        const std::uint64_t before = test.sunk();
        const auto start = Clock::now();
        std::this_thread::sleep_for(3s);
        const std::uint64_t after = test.sunk();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double rate = static_cast<double>(after - before) / seconds;
        // A send timer that fires late on a loaded machine keeps what accrued meanwhile, so even
        // the datagram flow, which waits in a queue, stays near the limit.
        EXPECT_NEAR(rate, static_cast<double>(Limit), 0.1 * Limit);
    }
}

// What the worker asks of the kit: every process's TCP connects shown, every UDP socket's
// datagrams filtered; the handler of the child kit below carries the game's connections on
// (flow control, as for a shaped game) and leaves every other connect as it was.
std::vector<nfapi::NF_RULE_EX> worker_rules() {
    return {rule(6, nfapi::DirectionOut, nfapi::NF_INDICATE_CONNECT_REQUESTS, L""),
            rule(17, nfapi::DirectionOut, nfapi::NF_INDICATE_CONNECT_REQUESTS | nfapi::NF_FILTER, L""),
            rule(17, nfapi::DirectionIn, nfapi::NF_FILTER, L"")};
}

// The near namespace's TCP sockets that stand for the far echo server: the kit's accepted
// ones, one per connection it carries.
std::vector<std::string> kit_sockets_for_the_echo() {
    const auto listed = nfapi::capture::run_system_program(
        "ss", {"-Htn", "state", "established", "src", FarV4 + ":" + std::to_string(Servers::TcpEcho)});
    std::vector<std::string> lines;
    std::istringstream text(listed.output);
    for (std::string line; std::getline(text, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// A datagram or two may be lost while a kit goes: the flow counts as flowing when an echo
// comes back within a few tries.
bool keeps_echoing(GameProcess& process, const std::string& line) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (process.echoes(line, 1s)) {
            return true;
        }
    }
    return false;
}

// Whether a process of this namespace listens to the kit's queue of new flows: the kit decides
// from then on.
bool kit_queue_bound() {
    std::ifstream queues("/proc/thread-self/net/netfilter/nfnetlink_queue");
    const std::string number = std::to_string(nfapi::capture::RuleSet{}.queue_number);
    for (std::string line; std::getline(queues, line);) {
        if (line.find_first_not_of(' ') != std::string::npos &&
            line.substr(line.find_first_not_of(' '), number.size() + 1) == number + " ") {
            return true;
        }
    }
    return false;
}

std::string kit_route_rules() {
    return nfapi::capture::run_system_program("ip", {"rule", "list", "fwmark", "0x4d560002"}).output;
}

bool kit_leftovers_present() {
    const std::string rules = ruleset();
    return rules.find("morvane_kit") != std::string::npos || rules.find("MORVANE_KIT") != std::string::npos ||
           !kit_route_rules().empty();
}

// The client killed: however it ends, every program's flows go on by their own route. The one
// the kit carried for the game ends (its far end was the kit), the game connects again, and the
// next start clears what is left before anything else.
class KilledKitTest : public CaptureKitTest, public ::testing::WithParamInterface<int> {};

// A kit in a process of its own (CaptureKitChild below), in this namespace; -1 when it does
// not come up.
pid_t start_kit_process() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv(ChildVariable, "1", 1);
        ::execl(self.c_str(), self.c_str(), "--gtest_filter=CaptureKitChild.HoldsTheKitUntilKilled", nullptr);
        ::_exit(127);
    }
    const auto deadline = Clock::now() + 10s;
    while (child > 0 && !kit_queue_bound() && Clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    return child > 0 && kit_queue_bound() && kit_rules_present() ? child : -1;
}

// The fields of /proc/<pid>/stat after the name: the state first, then the parent.
std::vector<std::string> stat_fields(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    std::vector<std::string> fields;
    std::istringstream rest(stat.substr(stat.rfind(')') + 1));
    for (std::string field; rest >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// The guard process a kit's process started (a shell, its child): -1 when there is none.
pid_t guard_of(pid_t kit) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const pid_t pid = std::stoi(name);
        const auto fields = stat_fields(pid);
        std::ifstream comm("/proc/" + name + "/comm");
        std::string command;
        std::getline(comm, command);
        if (fields.size() > 1 && fields[1] == std::to_string(kit) && command == "sh") {
            return pid;
        }
    }
    return -1;
}

// Gone, or a zombie that nobody reaps yet: it acts no more.
bool ended(pid_t pid) {
    const auto fields = stat_fields(pid);
    return fields.empty() || fields[0] == "Z";
}

TEST_P(KilledKitTest, EveryProgramKeepsExchangingAndTheRulesetGoesWithIt) {
    const pid_t child = start_kit_process();
    ASSERT_GT(child, 0) << "the child kit did not start";
    auto game_tcp = tcp_game("cs2.exe", FarV4);
    auto game_udp = udp_game("cs2.exe", FarV4);
    auto other_tcp = tcp_game("browser.exe", FarV4);
    auto other_udp = udp_game("browser.exe", FarV4);
    ASSERT_TRUE(game_tcp && game_udp && other_tcp && other_udp);
    ASSERT_TRUE(game_tcp->echoes("game, through the kit\n", 10s));
    ASSERT_TRUE(other_tcp->echoes("other, straight on\n"));
    ASSERT_TRUE(game_udp->echoes("game datagram\n"));
    ASSERT_TRUE(other_udp->echoes("other datagram\n"));
    EXPECT_EQ(kit_sockets_for_the_echo().size(), 1u) << "only the game's connection is the kit's";

    ::kill(child, GetParam());
    ::waitpid(child, nullptr, 0);
    const auto gone_by = Clock::now() + 10s;
    while (kit_leftovers_present() && Clock::now() < gone_by) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(ruleset(), "") << "the ruleset outlived the kit's process";
    EXPECT_EQ(kit_route_rules(), "");

    EXPECT_TRUE(other_tcp->echoes("other, after the kit\n"));
    EXPECT_TRUE(keeps_echoing(*other_udp, "other datagram, after the kit\n"));
    EXPECT_TRUE(keeps_echoing(*game_udp, "game datagram, after the kit\n"));
    EXPECT_TRUE(game_tcp->exited(5s)) << "the game's carried connection hangs";
    auto again = tcp_game("cs2.exe", FarV4);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->echoes("game, connected again\n"));

    ASSERT_NO_FATAL_FAILURE(start_kit());
    expect_the_kit_carries_a_game_until_freed();
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledKitTest, ::testing::Values(SIGKILL, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGKILL ? "SIGKILL" : "SIGTERM");
                         });

// A client started again at once after a kill: the guard of the killed one comes to its work
// late (stopped here until the new kit is up, as on a busy machine), and must then leave the
// new kit's ruleset alone rather than take it down under it.
TEST_F(CaptureKitTest, TheGuardOfAKilledKitLeavesTheNextKitsRulesetAlone) {
    const pid_t child = start_kit_process();
    ASSERT_GT(child, 0) << "the child kit did not start";
    const pid_t guard = guard_of(child);
    ASSERT_GT(guard, 0) << "the child kit has no guard";
    ASSERT_EQ(::kill(guard, SIGSTOP), 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    start_kit();
    ::kill(guard, SIGCONT);
    if (HasFatalFailure()) {
        return;
    }
    const auto deadline = Clock::now() + 10s;
    while (!ended(guard) && Clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(ended(guard)) << "the killed kit's guard does not end";

    EXPECT_TRUE(kit_rules_present()) << ruleset();
    EXPECT_NE(kit_route_rules(), "");
    expect_the_kit_carries_a_game_until_freed();
}

// A descriptor of this process that shares the kit process's own open lock on the namespace (the
// same open file, as a fork would share it): the lock stays taken until both are closed. -1 when
// the kit holds none or the system cannot lend it.
int share_the_kits_lock(pid_t kit) {
    struct stat own {};
    if (::stat("/proc/thread-self/ns/net", &own) != 0) {
        return -1;
    }
    const std::string wanted = "net:[" + std::to_string(own.st_ino) + "]";
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, kit, 0));
    if (pidfd < 0) {
        return -1;
    }
    int shared = -1;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(kit) + "/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error).string() == wanted) {
            shared = static_cast<int>(
                ::syscall(SYS_pidfd_getfd, pidfd, std::stoi(entry.path().filename().string()), 0));
            break;
        }
    }
    ::close(pidfd);
    return shared;
}

// Whether a child of `parent` waits in the kernel's queue for a lock (a "->" line of /proc/locks).
bool child_waits_for_a_lock(pid_t parent) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream words(line);
        std::string slot, arrow, kind, mode, access, pid;
        if (words >> slot >> arrow >> kind >> mode >> access >> pid && arrow == "->" &&
            pid.find_first_not_of("0123456789") == std::string::npos) {
            const auto fields = stat_fields(std::stoi(pid));
            if (fields.size() > 1 && fields[1] == std::to_string(parent)) {
                return true;
            }
        }
    }
    return false;
}

// The kernel closes a killed process's files one after the other, and its link to the guard may go
// before its lock: the guard that hears of the end while the lock is still taken waits for it, then
// takes the ruleset down, rather than leave it in place for a kit that will never remove it.
TEST_F(CaptureKitTest, TheGuardWaitsForTheLockOfAKitThatIsStillEnding) {
    const pid_t child = start_kit_process();
    ASSERT_GT(child, 0) << "the child kit did not start";
    const pid_t guard = guard_of(child);
    ASSERT_GT(guard, 0) << "the child kit has no guard";
    const int lock = share_the_kits_lock(child);
    if (lock < 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        GTEST_SKIP() << "this system lends no descriptor of another process (pidfd_getfd): "
                     << std::strerror(errno);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The kit is gone and its lock still taken: the guard has heard of the end once it waits for
    // the lock, or has ended without.
    const auto heard = Clock::now() + 10s;
    while (!ended(guard) && !child_waits_for_a_lock(guard) && Clock::now() < heard) {
        std::this_thread::sleep_for(20ms);
    }
    const bool gave_up = ended(guard);
    ::close(lock);
    const auto deadline = Clock::now() + 10s;
    while (!ended(guard) && Clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(ended(guard)) << "the killed kit's guard does not end";
    EXPECT_FALSE(gave_up) << "the guard gave up at once on a lock that was about to come free";
    EXPECT_FALSE(kit_leftovers_present()) << ruleset();
    // Whatever the guard left, the next kit clears it and runs.
    ASSERT_NO_FATAL_FAILURE(start_kit());
    expect_the_kit_carries_a_game_until_freed();
}

}  // namespace

// Started by the killed-kit tests above in a process of its own, in the same namespace.
TEST(CaptureKitChild, HoldsTheKitUntilKilled) {
    if (!std::getenv(ChildVariable)) {
        GTEST_SKIP() << "only as the child of KilledKitTest";
    }
    RecordingHandler handler;
    handler.on_connect_request = [](nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO* info) {
        std::wstring path;
        if (nfapi::detail::Kit::instance().process_path(info->processId, path) &&
            path.ends_with(L"/cs2.exe")) {
            info->filteringFlag |= nfapi::NF_CONTROL_FLOW;
        }
    };
    nfapi::driver_service::install(DriverName, nfapi::driver_service::StateRunning);
    nfapi::capture::use_real_backend({});
    ASSERT_EQ(nfapi::nf_init(DriverName, &handler), nfapi::NF_STATUS_SUCCESS) << nfapi::capture::last_error();
    const auto rules = worker_rules();
    nfapi::nf_setRulesEx(rules.data(), static_cast<int>(rules.size()));
    while (true) {
        ::pause();
    }
}
