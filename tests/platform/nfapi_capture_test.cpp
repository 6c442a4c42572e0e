// The Linux capture's kernel plumbing (the ruleset and the new-flow queue) on real
// traffic between two network namespaces the test makes; root only.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "latency/stamped_datagram_socket.h"
#include "latency/tcp_pinger.h"
#include "platform/nfapi/capture_rules.h"
#include "platform/nfapi/capture_sockets.h"
#include "platform/nfapi/new_flow_queue.h"
#include "platform/nfapi/ruleset_guard.h"
#include "platform/nfapi/system_program.h"
#include "platform/probe_clock/own_probe_mark.h"
#include "tests/latency/ping_recorder.h"
#include "tests/platform/netns_sandbox.h"

using namespace nfapi::capture;
using nfapi::detail::SocketAddress;

namespace {

// The tests put these two ports into the RuleSet and bind the kit's sockets to them on loopback;
// EchoPort is where the servers in the far namespace listen, so a flow's arrival port tells the
// two sides apart.
constexpr std::uint16_t TcpPort = 40001;
constexpr std::uint16_t UdpPort = 40002;
constexpr std::uint16_t EchoPort = 7001;
constexpr int WaitMs = 5000;

SocketAddress address(const char* ip, std::uint16_t port) {
    sockaddr_storage storage{};
    if (std::strchr(ip, ':') != nullptr) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        ::inet_pton(AF_INET6, ip, &v6->sin6_addr);
        return SocketAddress::from_system(reinterpret_cast<sockaddr*>(v6), sizeof(*v6));
    }
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    ::inet_pton(AF_INET, ip, &v4->sin_addr);
    return SocketAddress::from_system(reinterpret_cast<sockaddr*>(v4), sizeof(*v4));
}

// Used for failure messages. port() yields network order, hence the ntohs.
std::string text(const SocketAddress& a) {
    char ip[INET6_ADDRSTRLEN] = {};
    const auto bytes = a.address_bytes();
    ::inet_ntop(a.is_v4() ? AF_INET : AF_INET6, bytes.data(), ip, sizeof(ip));
    return std::string(ip) + " port " + std::to_string(ntohs(a.port()));
}

// A socket closed with the test.
struct Socket {
    // -1 stands for no descriptor; the destructor then closes nothing.
    int fd = -1;
    Socket() = default;
    explicit Socket(int descriptor) : fd(descriptor) {}
    // The source gives up its descriptor, so it is closed once, by the new owner.
    Socket(Socket&& other) noexcept : fd(other.fd) { other.fd = -1; }
    // Swapping hands this object's old descriptor to `other`, whose destructor closes it.
    Socket& operator=(Socket&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Socket() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// False on a timeout and on a poll error alike. On a listener, readable means a connection waits
// to be accepted. With wait_ms 0 it reports the state at this instant without blocking.
bool readable(int fd, int wait_ms) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, wait_ms) == 1;
}

// The local end of the socket, or the remote end with `peer` set. On an accepted connection that
// was redirected, the local end shows which destination the client dialled.
SocketAddress own_address(int fd, bool peer = false) {
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&storage), &length)
         : ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
    return SocketAddress::from_system(reinterpret_cast<sockaddr*>(&storage), length);
}

// A TCP listener or a UDP socket bound to `at`; `transparent` as the kit's own
// (any destination, the original one readable on UDP, marked as the kit's).
Socket bound(const SocketAddress& at, int type, bool transparent, std::uint32_t mark = 0) {
    // The options below are set before bind and listen, so no packet can reach the socket while it
    // is half configured. IPV6_V6ONLY keeps an IPv6 socket from taking IPv4 traffic as well.
    Socket s(::socket(at.is_v4() ? AF_INET : AF_INET6, type | SOCK_CLOEXEC, 0));
    const int on = 1;
    ::setsockopt(s.fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (!at.is_v4()) {
        ::setsockopt(s.fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof(on));
    }
    // IP_TRANSPARENT lets a socket bound to loopback serve traffic addressed to a foreign
    // destination, and needs the privilege the fixture checks for. The ORIGDSTADDR option makes
    // the kernel attach the original destination to each datagram, which receive() then finds.
    if (transparent) {
        at.is_v4() ? ::setsockopt(s.fd, SOL_IP, IP_TRANSPARENT, &on, sizeof(on))
                   : ::setsockopt(s.fd, SOL_IPV6, IPV6_TRANSPARENT, &on, sizeof(on));
        at.is_v4() ? ::setsockopt(s.fd, SOL_IP, IP_RECVORIGDSTADDR, &on, sizeof(on))
                   : ::setsockopt(s.fd, SOL_IPV6, IPV6_RECVORIGDSTADDR, &on, sizeof(on));
        ::setsockopt(s.fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark));
    }
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failure the socket is still returned and the caller's later checks
    // fail too.
    EXPECT_EQ(::bind(s.fd, at.get(), at.length()), 0) << text(at) << ": " << std::strerror(errno);
    if (type == SOCK_STREAM) {
        EXPECT_EQ(::listen(s.fd, 8), 0);
    }
    return s;
}

// A datagram's source and, where the socket asked for it, its original destination.
std::optional<ReceivedDatagram> receive(int fd) {
    // The payload is dropped; callers look at the addresses. Nothing is returned when no datagram
    // comes within WaitMs.
    char payload[512];
    return readable(fd, WaitMs) ? receive_datagram(fd, payload, sizeof(payload)) : std::nullopt;
}

Socket accept_within(int listener) {
    // On a timeout the result holds -1, so callers check fd >= 0. The poll comes first because
    // accept4 on a blocking listener would otherwise hang the test when the flow went elsewhere.
    return Socket(readable(listener, WaitMs) ? ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) : -1);
}

// A client socket of the "process", connected (TCP, bounded wait) or not (UDP).
Socket client(const SocketAddress& to, int type, std::uint32_t mark) {
    // Non-blocking, so a TCP connect returns with EINPROGRESS while the SYN is still on its way or
    // held in the queue; the accepting side, or POLLOUT in exchange(), shows that it completed.
    Socket s(::socket(to.is_v4() ? AF_INET : AF_INET6, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // The mark has to be set before connect, since a TCP connect sends the first packet and the
    // ruleset judges the flow by it.
    if (mark != 0) {
        ::setsockopt(s.fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark));
    }
    // On UDP, connect sends nothing but fixes the peer and the local address, so own_address() can
    // be compared with what the receiver saw and plain send() works.
    if (::connect(s.fd, to.get(), to.length()) != 0 && errno != EINPROGRESS) {
        ADD_FAILURE() << "connect: " << std::strerror(errno);
    }
    return s;
}

// One message each way over a TCP connection: later packets of the flow.
void exchange(int a, int b) {
    char buffer[8];
    // First a to b, then b to a. An ASSERT failing here leaves this function but not the calling
    // test.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        // The client's connect may still be in progress; POLLOUT reports when the connection can
        // carry data.
        pollfd writable{from, POLLOUT, 0};
        ASSERT_EQ(::poll(&writable, 1, WaitMs), 1);
        // MSG_NOSIGNAL turns a connection closed by the other side into an error here instead of a
        // SIGPIPE that ends the test program.
        ASSERT_EQ(::send(from, "ping", 4, MSG_NOSIGNAL), 4) << std::strerror(errno);
        ASSERT_TRUE(readable(to, WaitMs));
        ASSERT_EQ(::recv(to, buffer, sizeof(buffer), 0), 4);
    }
}

std::string run(const std::string& program, const std::vector<std::string>& arguments) {
    const ProgramResult result = run_system_program(program, arguments);
    // Checking success matters to the callers that compare the output with "": an empty string
    // from a failed program would otherwise pass for an empty ruleset.
    EXPECT_TRUE(result.succeeded()) << program << ": " << result.error;
    return result.output;
}

int count_lines(const std::string& output) {
    return static_cast<int>(std::count(output.begin(), output.end(), '\n'));
}

}  // namespace

namespace {

using testing_support::EnteredNetns;

// The test's thread inside the near namespace, the far one holding the servers.
class CaptureTest : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, with
    // pair_ or near_ possibly unset.
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "the capture's kernel tables need root";
        }
        for (const char* program : {"nft", "iptables-nft", "ip6tables-nft"}) {
            const ProgramResult found = run_system_program(program, {"--version"});
            // Tests whether the program could be started, not its exit status: a missing tool
            // skips the test instead of failing it.
            if (!found.started) {
                GTEST_SKIP() << found.error << " (scripts/setup-deps.sh installs it)";
            }
        }
        std::string why_not;
        pair_ = testing_support::NetnsPair::create(&why_not);
        if (!pair_) {
            GTEST_SKIP() << why_not;
        }
        // From here the test's thread is in the near namespace, so sockets it opens belong there.
        // far_server() switches for the length of one call.
        near_ = std::make_unique<EnteredNetns>(pair_->near_path());
        ASSERT_TRUE(near_->entered()) << std::strerror(errno);
        // install() refuses a RuleSet whose listener ports are unset, as
        // FailedInstallRemovesWhatItMade checks.
        rules_.tcp_port = TcpPort;
        rules_.udp_port = UdpPort;
    }

    void TearDown() override {
        // The rules must be removed while the thread is still in the near namespace, then the
        // namespace is left, then the pair is dropped. A test that has already removed them is
        // fine, since a second remove() does no harm.
        if (near_ && near_->entered()) {
            remove(rules_);
        }
        near_.reset();
        pair_.reset();
    }

    // A server socket in the far namespace.
    Socket far_server(const SocketAddress& at, int type) {
        // A socket belongs to the namespace it was created in for as long as it lives, so the
        // returned server stays in the far one although the thread leaves it when `far` goes out
        // of scope.
        EnteredNetns far(pair_->far_path());
        EXPECT_TRUE(far.entered());
        return bound(at, type, false);
    }

    // The kit's queue with a decision hook that answers `decision` and records each flow in seen_
    // (read it once the queue is gone: its thread joined, every decision is in).
    std::unique_ptr<NewFlowQueue> recording_queue(bool decision) {
        std::string error;
        // The hook captures `this` and runs on the queue's thread, so the queue must be gone
        // before the fixture is. The tests hold it in a local variable, which sees to that even
        // when an assertion returns early.
        auto queue = NewFlowQueue::open(
            rules_.queue_number, rules_.capture_mark, rules_.pass_mark,
            [this, decision](const NewFlow& flow, const HeldPacket&) -> std::optional<bool> {
                // The hook writes from the queue's thread. Tests read seen_ without this lock,
                // which is sound only after queue.reset() has joined that thread.
                std::lock_guard lock(seen_mutex_);
                seen_.push_back(flow);
                return decision;
            },
            &error);
        EXPECT_TRUE(queue) << error;
        return queue;
    }

    // Counts the policy routing rules for the capture mark over both families: 1 for IPv4 and 1
    // for IPv6 give 2 after an install, and 0 after a removal.
    int mark_rules() {
        const std::string mark = std::to_string(rules_.capture_mark);
        return count_lines(run("ip", {"-4", "rule", "list", "fwmark", mark})) +
               count_lines(run("ip", {"-6", "rule", "list", "fwmark", mark}));
    }

    // `-S` prints one line for the chain itself and one for each rule in it. Call this only while
    // the ruleset is installed: listing a chain that does not exist makes the program fail, and
    // run() reports that.
    int queue_rules() {
        return count_lines(run("iptables-nft", {"-t", "mangle", "-S", xtables_chain_name})) +
               count_lines(run("ip6tables-nft", {"-t", "mangle", "-S", xtables_chain_name}));
    }

    // Declared before near_ so that, by member order too, the namespaces outlive the thread's stay
    // in one of them.
    std::unique_ptr<testing_support::NetnsPair> pair_;
    std::unique_ptr<EnteredNetns> near_;
    RuleSet rules_;
    std::mutex seen_mutex_;
    std::vector<NewFlow> seen_;
};

// A plain TEST, because the fixture would first move the thread into a namespace of its own. The
// ports are set so that the refusal cannot be the one for missing ports.
TEST(CaptureRulesHost, RefusesTheInitialNamespace) {
    if (!in_initial_network_namespace()) {
        GTEST_SKIP() << "this test does not run in the host's network namespace";
    }
    std::string error;
    RuleSet rules;
    rules.tcp_port = TcpPort;
    rules.udp_port = UdpPort;
    EXPECT_FALSE(install(rules, &error));
    EXPECT_NE(error.find("namespace"), std::string::npos) << error;
}

TEST(SystemProgram, SaysWhichProgramIsMissing) {
    const ProgramResult result = run_system_program("morvane-no-such-program", {});
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.error, "morvane-no-such-program is not installed");
    // The third argument is fed to the program's standard input. cat ends at end of input, so this
    // also shows that the input is closed after the text.
    const ProgramResult cat = run_system_program("cat", {}, "through standard input");
    EXPECT_TRUE(cat.succeeded());
    EXPECT_EQ(cat.output, "through standard input");
}

TEST_F(CaptureTest, InstallAndRemoveLeaveNothing) {
    EXPECT_FALSE(in_initial_network_namespace());
    // The baseline: with an empty ruleset before the install, an empty one after remove() means
    // nothing was left behind.
    ASSERT_EQ(run("nft", {"list", "ruleset"}), "");
    std::string error;
    ASSERT_TRUE(install(rules_, &error)) << error;
    EXPECT_EQ(mark_rules(), 2);
    // Each family: the chain, its TCP rule and two UDP rules (a new entry, one the kit's socket left).
    EXPECT_EQ(queue_rules(), 2 * 4);
    remove(rules_);
    EXPECT_EQ(run("nft", {"list", "ruleset"}), "");
    EXPECT_EQ(mark_rules(), 0);
    EXPECT_EQ(run("ip", {"-4", "route", "list", "table", std::to_string(rules_.route_table)}), "");
    remove(rules_);  // twice: nothing left to remove is no fault
}

TEST_F(CaptureTest, InstallsAgainOverWhatAKilledKitLeft) {
    std::string error;
    ASSERT_TRUE(install(rules_, &error)) << error;
    // The first install plays the leftovers, as no remove() follows it. The counts below equal
    // those of a single install; stale rules surviving beside the new ones would give more, such
    // as 4 mark rules instead of 2.
    remove_stale(rules_);
    ASSERT_TRUE(install(rules_, &error)) << error;
    EXPECT_EQ(mark_rules(), 2);
    EXPECT_EQ(queue_rules(), 2 * 4);
    remove(rules_);
    EXPECT_EQ(run("nft", {"list", "ruleset"}), "");
}

// One kit's ruleset per namespace: while a kit holds it another start is refused rather than
// clearing the ruleset under the running kit; another namespace has a lock of its own.
TEST_F(CaptureTest, TheRulesetLockIsOneKitsAtATimeInANamespace) {
    std::string error;
    // A wait of zero means one immediate attempt. The lock lasts as long as the returned object,
    // and a second take is refused even within the same process.
    auto held = RulesetLock::take(std::chrono::milliseconds(0), &error);
    ASSERT_TRUE(held) << error;
    EXPECT_FALSE(RulesetLock::take(std::chrono::milliseconds(100), &error));
    EXPECT_NE(error.find("or another kit runs"), std::string::npos) << error;
    {
        // The inner scope brings the thread back to the near namespace before the lock is released
        // and taken again there. The lock taken in the far one is a temporary, gone at the end of
        // its statement.
        EnteredNetns far(pair_->far_path());
        ASSERT_TRUE(far.entered());
        EXPECT_TRUE(RulesetLock::take(std::chrono::milliseconds(0), &error)) << error;
    }
    held.reset();
    EXPECT_TRUE(RulesetLock::take(std::chrono::milliseconds(0), &error)) << error;
}

TEST_F(CaptureTest, FailedInstallRemovesWhatItMade) {
    // A table of the kit's name whose output chain is of another type: nft refuses the ruleset
    // after the policy routes are in.
    const ProgramResult made = run_system_program(
        "nft", {"-f", "-"},
        "table inet morvane_kit {\n chain output { type filter hook output priority 0; }\n}\n");
    // Without this table in place the install below would succeed and the test would prove
    // nothing.
    ASSERT_TRUE(made.succeeded()) << made.error;
    std::string error;
    EXPECT_FALSE(install(rules_, &error));
    EXPECT_NE(error.find("nft -f - failed"), std::string::npos) << error;
    // The table made above is gone as well: the cleanup takes away what carries the kit's table
    // name, whoever put it there.
    EXPECT_EQ(run("nft", {"list", "ruleset"}), "");
    EXPECT_EQ(mark_rules(), 0);

    // A default RuleSet has no listener ports, and the exact message shows that this was the
    // reason for the refusal.
    RuleSet no_ports;
    EXPECT_FALSE(install(no_ports, &error));
    EXPECT_EQ(error, "the kit's listener ports are not set");
}

}  // namespace

namespace {

enum class Reaches { Kit, Server };

struct TrafficCase {
    const char* name;
    bool v6;
    int type;         // SOCK_STREAM or SOCK_DGRAM
    bool decision;    // what decide answers
    bool kit_marked;  // the process's socket carries the kit's own mark
    bool queue_open;  // false: the queue is closed before the traffic starts
    Reaches reaches;  // where the flow arrives
    int decisions;    // how often decide saw the flow
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const TrafficCase& c, std::ostream* out) {
    *out << c.name;
}

class CaptureTrafficTest : public CaptureTest, public ::testing::WithParamInterface<TrafficCase> {};

// Both possible receivers exist before the client starts, so a flow that goes astray is seen at
// the wrong one and not merely missed at the right one.
TEST_P(CaptureTrafficTest, FlowArrivesWhereTheDecisionSays) {
    const TrafficCase& c = GetParam();
    std::string error;
    ASSERT_TRUE(install(rules_, &error)) << error;
    auto queue = recording_queue(c.decision);
    ASSERT_TRUE(queue);
    if (!c.queue_open) {
        // The rules stay installed with nobody reading the queue; such cases expect the flow to
        // pass to the real server undecided.
        queue.reset();
    }
    const SocketAddress server_at = address(c.v6 ? "fd77::1" : "11.77.0.1", EchoPort);
    const SocketAddress kit_at =
        address(c.v6 ? "::1" : "127.0.0.1", c.type == SOCK_STREAM ? TcpPort : UdpPort);
    Socket server = far_server(server_at, c.type);
    // Bound to loopback, yet expected to receive flows addressed to the far server, which is why
    // it must be transparent.
    Socket kit = bound(kit_at, c.type, true, rules_.kit_mark);
    Socket process = client(server_at, c.type, c.kit_marked ? rules_.kit_mark : 0);
    const Socket& arrival = c.reaches == Reaches::Kit ? kit : server;
    const Socket& elsewhere = c.reaches == Reaches::Kit ? server : kit;

    if (c.type == SOCK_STREAM) {
        Socket accepted = accept_within(arrival.fd);
        ASSERT_GE(accepted.fd, 0) << "the connection did not arrive";
        // The kit's side sees the connection as the real server would.
        EXPECT_EQ(own_address(accepted.fd), server_at) << text(own_address(accepted.fd));
        // The peer is the process's own address and port, so the redirect has not rewritten the
        // source either.
        EXPECT_EQ(own_address(accepted.fd, true), own_address(process.fd));
        exchange(process.fd, accepted.fd);
    } else {
        // The first datagram is the one decided on. The next two must arrive at the same place
        // without a further decision: a taken UDP flow expects 3 datagrams but decisions == 1.
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(::send(process.fd, "ping", 4, 0), 4) << std::strerror(errno);
            const std::optional<ReceivedDatagram> datagram = receive(arrival.fd);
            ASSERT_TRUE(datagram) << "datagram " << i << " did not arrive";
            EXPECT_EQ(datagram->source, own_address(process.fd)) << text(datagram->source);
            // Only the kit's socket asked the kernel for the original destination; the far server
            // is bound without that option.
            if (c.reaches == Reaches::Kit) {
                ASSERT_TRUE(datagram->original_destination);
                EXPECT_EQ(*datagram->original_destination, server_at)
                    << text(*datagram->original_destination);
            }
        }
    }
    // No wait is needed, as the traffic has already arrived at the other side. For TCP this means
    // that no second connection is pending.
    EXPECT_FALSE(readable(elsewhere.fd, 0)) << "the flow arrived on both sides";

    queue.reset();  // its thread joined: every decision is in
    const SocketAddress process_at = own_address(process.fd);
    int decisions = 0;
    for (const NewFlow& flow : seen_) {
        // Matching on the process's address keeps unrelated traffic in the namespace out of the
        // count; it needs the process's socket to be still open.
        if (flow.local == process_at) {
            ++decisions;
            EXPECT_EQ(flow.protocol, c.type == SOCK_STREAM ? IPPROTO_TCP : IPPROTO_UDP);
            EXPECT_EQ(flow.remote, server_at) << text(flow.remote);
        }
    }
    EXPECT_EQ(decisions, c.decisions) << "of " << seen_.size() << " decisions";
}

// The rows of the kit's own traffic and those without a queue have decision true but expect the
// server. Had the hook been asked, the flow would have gone to the kit, so arrival at the server
// shows that it was bypassed.
const TrafficCase traffic_cases[] = {
    // name, v6, type, decision, kit_marked, queue_open, reaches, decisions
    {"TcpTaken", false, SOCK_STREAM, true, false, true, Reaches::Kit, 1},
    {"Tcp6Taken", true, SOCK_STREAM, true, false, true, Reaches::Kit, 1},
    {"UdpTaken", false, SOCK_DGRAM, true, false, true, Reaches::Kit, 1},
    {"Udp6Taken", true, SOCK_DGRAM, true, false, true, Reaches::Kit, 1},
    {"TcpLeft", false, SOCK_STREAM, false, false, true, Reaches::Server, 1},
    {"Tcp6Left", true, SOCK_STREAM, false, false, true, Reaches::Server, 1},
    {"UdpLeft", false, SOCK_DGRAM, false, false, true, Reaches::Server, 1},
    {"Udp6Left", true, SOCK_DGRAM, false, false, true, Reaches::Server, 1},
    {"TcpOfTheKit", false, SOCK_STREAM, true, true, true, Reaches::Server, 0},
    {"Udp6OfTheKit", true, SOCK_DGRAM, true, true, true, Reaches::Server, 0},
    {"TcpWithoutQueue", false, SOCK_STREAM, true, false, false, Reaches::Server, 0},
    {"Udp6WithoutQueue", true, SOCK_DGRAM, true, false, false, Reaches::Server, 0},
};

// The case name becomes the last part of the test's name, for example
// Flows/CaptureTrafficTest.FlowArrivesWhereTheDecisionSays/TcpTaken, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Flows, CaptureTrafficTest, ::testing::ValuesIn(traffic_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The client's own probes (the TCP pinger's and the UDP probes' sockets) carry the kit's mark: their
// first packets pass the kit's ruleset without waiting in its queue, and still reach the real
// server, while a socket without the mark, to the same server, waits for a decision.
class OwnProbeTest : public CaptureTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OwnProbeTest, OwnProbesNeverWaitInTheQueue) {
    const bool v6 = GetParam();
    std::string error;
    ASSERT_TRUE(install(rules_, &error)) << error;
    // The probes take their mark from probe_clock and the ruleset from its own field; if the two
    // differed, probes would be queued like any other flow.
    ASSERT_EQ(rules_.kit_mark, probe_clock::kitMark);
    // Answering false sends the unmarked flows on to the far server too, so one pair of servers
    // receives everything in this test.
    auto queue = recording_queue(false);
    ASSERT_TRUE(queue);
    const SocketAddress server_at = address(v6 ? "fd77::1" : "11.77.0.1", EchoPort);
    const QHostAddress server_address(QString::fromLatin1(v6 ? "fd77::1" : "11.77.0.1"));
    Socket tcp_server = far_server(server_at, SOCK_STREAM);
    Socket udp_server = far_server(server_at, SOCK_DGRAM);

    TcpPinger pinger(EchoPort);
    PingRecorder recorder(&pinger);
    pinger.ping(server_address, std::chrono::milliseconds(WaitMs));
    ASSERT_TRUE(recorder.waitFor(1));
    ASSERT_TRUE(recorder.results.front().rtt) << "error " << recorder.results.front().error;
    StampedUdpSocket probe;
    ASSERT_TRUE(probe.isOpen());
    ASSERT_TRUE(probe.send("probe", server_address, EchoPort));
    // This also takes the probe's datagram out of the server's buffer, so the later receive() gets
    // the unmarked one.
    ASSERT_TRUE(receive(udp_server.fd)) << "the probe's datagram did not arrive";

    Socket unmarked_tcp = client(server_at, SOCK_STREAM, 0);
    ASSERT_GE(accept_within(tcp_server.fd).fd, 0) << "the unmarked connection did not arrive";
    Socket unmarked_udp = client(server_at, SOCK_DGRAM, 0);
    ASSERT_EQ(::send(unmarked_udp.fd, "ping", 4, 0), 4) << std::strerror(errno);
    ASSERT_TRUE(receive(udp_server.fd)) << "the unmarked datagram did not arrive";

    queue.reset();  // its thread joined: every decision is in
    std::vector<NewFlow> to_server;
    for (const NewFlow& flow : seen_) {
        // Filtered by remote address, unlike the traffic test, so that a probe that was wrongly
        // queued would be counted as well and push the number above 2.
        if (flow.remote == server_at) {
            to_server.push_back(flow);
        }
    }
    // Fatal, because the two entries are indexed below.
    ASSERT_EQ(to_server.size(), 2U) << "of " << seen_.size() << " decisions";
    for (const NewFlow& flow : to_server) {
        const bool tcp = flow.protocol == IPPROTO_TCP;
        EXPECT_EQ(flow.local, own_address(tcp ? unmarked_tcp.fd : unmarked_udp.fd)) << text(flow.local);
    }
    // One flow of each protocol. Without this, two decisions on the same unmarked connection would
    // pass the checks above.
    EXPECT_NE(to_server[0].protocol, to_server[1].protocol);
}

INSTANTIATE_TEST_SUITE_P(Families, OwnProbeTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "IPv6" : "IPv4"); });

// Packets as the queue copies them (headers only).
std::vector<unsigned char> v4_packet(std::uint8_t protocol, std::size_t keep = 64) {
    std::vector<unsigned char> p = {0x45, 0,  0, 40, 0,  0,  0x40, 0, 64,   protocol, 0,    0,
                                    11,   77, 0, 2,  11, 77, 0,    1, 0x9c, 0x40,     0x1b, 0x59};
    // `keep` imitates a short copy. The whole packet is 24 bytes: 22 leaves half of the ports, 19
    // cuts into the 20-byte header, and the default of 64 changes nothing since resize must not
    // pad it.
    p.resize(std::min(keep, p.size()));
    return p;
}

// Builds the 40-byte fixed header, then the extensions, then the four bytes of ports. `next` names
// the first extension's type and is ignored when there are none; the packet is then UDP.
std::vector<unsigned char> v6_packet(std::vector<unsigned char> extensions, std::uint8_t next,
                                     std::size_t keep = 128) {
    std::vector<unsigned char> p(40, 0);
    p[0] = 0x60;
    p[6] = extensions.empty() ? 17 : next;
    p[8] = 0xfd, p[9] = 0x77, p[23] = 2;    // fd77::2
    p[24] = 0xfd, p[25] = 0x77, p[39] = 1;  // fd77::1
    p.insert(p.end(), extensions.begin(), extensions.end());
    p.insert(p.end(), {0x9c, 0x40, 0x1b, 0x59});
    // Without extensions the packet is 44 bytes, with one of the 8-byte ones 52. A keep of 41
    // leaves a single byte of the extension, and 39 falls one short of the fixed header.
    p.resize(std::min(keep, p.size()));
    return p;
}

struct ParseCase {
    const char* name;
    std::vector<unsigned char> packet;
    std::optional<int> protocol;  // nothing: the packet cannot be read
};

TEST(NewFlowParse, ReadsOnlyWhatThePacketHolds) {
    std::vector<unsigned char> later_fragment = v4_packet(6);
    // A non-zero fragment offset: such a packet carries data where the first fragment has its
    // ports, so reading them would give made-up numbers.
    later_fragment[7] = 0x10;
    std::vector<unsigned char> bad_header_length = v4_packet(6);
    // The low half of the first byte counts 4-byte words: 4 words are 16 bytes, under the 20 an
    // IPv4 header needs.
    bad_header_length[0] = 0x44;
    std::vector<unsigned char> long_v4_header = v4_packet(6);
    // 6 words make a header of 24 bytes, which is all the packet holds.
    long_v4_header[0] = 0x46;  // options: the ports move beyond what was copied
    const std::vector<unsigned char> hop_by_hop_udp = {17, 0, 0, 0, 0, 0, 0, 0};
    // The first byte of an extension names the protocol after it. Bytes 2 and 3 of a fragment
    // header hold the offset in their upper 13 bits, so 0 is the first fragment, which has the
    // ports.
    const std::vector<unsigned char> fragment_head_tcp = {6, 0, 0, 0, 0, 0, 0, 1};
    // 8 shifted right by 3 is an offset of 1 unit, that is 8 bytes into the original payload,
    // hence no ports.
    const std::vector<unsigned char> later_fragment_tcp = {6, 0, 0, 8, 0, 0, 0, 1};
    const ParseCase cases[] = {
        {"tcp", v4_packet(6), 6},
        {"udp", v4_packet(17), 17},
        {"icmp", v4_packet(1), std::nullopt},
        {"ports cut", v4_packet(6, 22), std::nullopt},
        {"header cut", v4_packet(6, 19), std::nullopt},
        {"header length 16", bad_header_length, std::nullopt},
        {"options past the copy", long_v4_header, std::nullopt},
        {"later v4 fragment", later_fragment, std::nullopt},
        {"v6 udp", v6_packet({}, 17), 17},
        {"v6 hop-by-hop", v6_packet(hop_by_hop_udp, 0), 17},
        {"v6 hop-by-hop cut", v6_packet(hop_by_hop_udp, 0, 41), std::nullopt},
        {"v6 first fragment", v6_packet(fragment_head_tcp, 44), 6},
        {"v6 later fragment", v6_packet(later_fragment_tcp, 44), std::nullopt},
        {"v6 header cut", v6_packet({}, 17, 39), std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size passed is exactly what was kept. For the empty case it is 0 and data() may be
        // null, so the parser must check the size before it reads.
        const std::optional<NewFlow> flow = parse_first_packet(c.packet.data(), c.packet.size());
        // Both sides having or lacking a value is settled here, so past the `continue` both
        // optionals may be dereferenced.
        ASSERT_EQ(flow.has_value(), c.protocol.has_value());
        if (!flow) {
            continue;
        }
        EXPECT_EQ(flow->protocol, *c.protocol);
        const bool v6 = c.packet[0] == 0x60;
        // The packets are outgoing ones, so the source is the flow's local end and the destination
        // its remote end. The ports come back as 0x9c40 = 40000 and 0x1b59 = 7001.
        EXPECT_EQ(flow->local, address(v6 ? "fd77::2" : "11.77.0.2", 40000));
        EXPECT_EQ(flow->remote, address(v6 ? "fd77::1" : "11.77.0.1", 7001));
    }
}

}  // namespace
