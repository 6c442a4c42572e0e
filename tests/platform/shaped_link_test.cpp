/*
 * Checks that a link between two network namespaces delays, drops, answers and rate-limits traffic
 * as it is told to, by sending real ICMP, TCP and UDP across it. The fixture builds the sandbox,
 * the link and a pinger in that order and warms the path with one echo before a test body starts.
 * The tests then set the shaping, send traffic and compare arrival times, byte counts and the
 * link's counters with figures derived from the settings. The final test needs no namespaces: it
 * passes a hand-built IPv6 frame straight to the functions that pick the expiring hop and build
 * its error.
 */
#include "tests/support/shaped_link.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/ndisapi/frame_checksums.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/socket_addresses.h"

using namespace std::chrono_literals;
using testing_support::LinkDirection;
using testing_support::LinkHop;
using testing_support::LinkProtocol;
using Clock = std::chrono::steady_clock;

namespace {

// Marks our echoes on the wire: parse() drops ICMP that carries another identifier, since a raw
// socket also receives traffic that is not ours.
constexpr std::uint16_t EchoId = 0x4d57;
constexpr std::uint16_t StreamPort = 7400;
const char* const PeerAddress = "10.77.0.1";
const char* const StackAddress = "10.77.0.2";

// A socket made inside a namespace, closed with the object.
struct Socket {
    // Stays -1 when the namespace could not be entered or the socket call failed, so callers
    // detect both cases through the descriptor. A socket keeps the namespace it was created in,
    // which is why entering is needed only inside the constructor.
    int fd = -1;
    Socket(const std::string& netns, int type, int protocol) {
        testing_support::EnteredNetns entered(netns);
        if (entered.entered()) {
            fd = ::socket(AF_INET, type | SOCK_CLOEXEC, protocol);
        }
    }
    ~Socket() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
};

using testing_support::ipv4;

// The wait is rounded up so that a remainder such as 0.4 ms becomes a 1 ms poll instead of a zero
// timeout that gives up early. An end of stream also counts as readable, so the following recv has
// to tell data from a close.
bool readable(int fd, Clock::duration wait) {
    pollfd one{fd, POLLIN, 0};
    return ::poll(&one, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count())) == 1;
}

// What came back for one echo probe: its reply, or a router's error quoting it.
struct EchoAnswer {
    std::uint8_t type = 0;
    std::uint8_t code = 0;
    std::string from;
    std::uint16_t sequence = 0;
    int quoted_ttl = -1;     // for errors: the probe's TTL in the quote
    std::size_t length = 0;  // of the whole IP packet
    bool checksum_ok = false;
    Clock::duration after{};
};

std::uint16_t be16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

// ICMP echoes from a raw socket in the stack's namespace (ping sockets are off in a new namespace).
class Pinger {
public:
    explicit Pinger(const std::string& netns) : socket_(netns, SOCK_RAW, IPPROTO_ICMP) {}
    bool ok() const { return socket_.fd >= 0; }

    // Sends echo `sequence` with the TTL and waits up to `wait` for an answer that concerns it.
    std::optional<EchoAnswer> probe(std::uint16_t sequence, int ttl, Clock::duration wait) {
        ::setsockopt(socket_.fd, IPPROTO_IP, IP_TTL, &ttl, sizeof(ttl));
        // Type 8, code 0, a checksum still zero, then the identifier and sequence in network byte
        // order. The remaining 16 bytes are zero payload, which makes the IP packet 20 + 24 = 44
        // bytes.
        std::uint8_t echo[24] = {8,
                                 0,
                                 0,
                                 0,
                                 EchoId >> 8,
                                 EchoId & 0xFF,
                                 static_cast<std::uint8_t>(sequence >> 8),
                                 static_cast<std::uint8_t>(sequence)};
        // Summed while the checksum field is still zero, then complemented. For sequence 1 the
        // words 0x0800, 0x4d57 and 0x0001 add up to 0x5558, so 0xAAA7 is stored.
        const std::uint16_t sum =
            static_cast<std::uint16_t>(~ndisapi::ones_complement_add(0, echo, sizeof(echo)));
        echo[2] = static_cast<std::uint8_t>(sum >> 8);
        echo[3] = static_cast<std::uint8_t>(sum);
        const sockaddr_in to = ipv4(PeerAddress, 0);
        const Clock::time_point sent = Clock::now();
        ::sendto(socket_.fd, echo, sizeof(echo), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        // The deadline is fixed at the moment of sending, so unrelated ICMP or a late answer to an
        // earlier probe is skipped without extending the wait. A failed recv is passed on as
        // length 0, which parse() rejects.
        for (Clock::time_point deadline = sent + wait; readable(socket_.fd, deadline - Clock::now());) {
            std::uint8_t packet[1500];
            const ssize_t n = ::recv(socket_.fd, packet, sizeof(packet), 0);
            if (auto answer = parse(packet, n > 0 ? static_cast<std::size_t>(n) : 0);
                answer && answer->sequence == sequence) {
                answer->after = Clock::now() - sent;
                return answer;
            }
        }
        return std::nullopt;
    }

private:
    // An echo reply of ours, or an error quoting one of our echoes.
    static std::optional<EchoAnswer> parse(const std::uint8_t* packet, std::size_t length) {
        // A raw IPv4 socket delivers the IP header too. Its low nibble counts 32-bit words, so
        // 0x45 gives 5 * 4 = 20 bytes; an empty packet gives 0 and fails the next check.
        const std::size_t header = length > 0 ? (packet[0] & 0x0F) * 4u : 0;
        if (length < header + 8) {
            return std::nullopt;
        }
        const std::uint8_t* icmp = packet + header;
        EchoAnswer answer;
        answer.type = icmp[0];
        answer.code = icmp[1];
        answer.length = length;
        char from[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, packet + 12, from, sizeof(from));
        answer.from = from;
        // Summing the whole message with its checksum included gives 0xFFFF when the checksum is
        // right.
        answer.checksum_ok = ndisapi::ones_complement_add(0, icmp, length - header) == 0xFFFF;
        const std::uint8_t* echo = icmp;
        // Destination unreachable (3) and time exceeded (11) quote the offending packet after
        // their own 8-byte header, so the identifier and sequence must be looked up in the quote,
        // not in the error.
        if (answer.type == 3 || answer.type == 11) {
            const std::uint8_t* quoted = icmp + 8;
            const std::size_t quoted_header = (quoted[0] & 0x0F) * 4u;
            // The quote must reach 8 bytes into the echo because the sequence sits in its bytes 6
            // and 7. With plain headers that is at least 20 + 8 + 20 + 8 = 56 bytes.
            if (length < header + 8 + quoted_header + 8) {
                return std::nullopt;
            }
            answer.quoted_ttl = quoted[8];
            echo = quoted + quoted_header;
        } else if (answer.type != 0) {
            return std::nullopt;
        }
        // Here echo points either at a reply (type 0) or at the request quoted by an error (type
        // 8), so both types pass.
        if ((echo[0] != 0 && echo[0] != 8) || be16(echo + 4) != EchoId) {
            return std::nullopt;
        }
        answer.sequence = be16(echo + 6);
        return answer;
    }

    Socket socket_;
};

// Gives each test a fresh sandbox and link, so shaping and counters do not carry over from one
// test to another.
class ShapedLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why_not;
        sandbox_ = testing_support::NetnsSandbox::create(&why_not);
        if (!sandbox_) {
            // Skipping in SetUp also keeps the test body from running, so the bodies may use the
            // link and pinger without checking them.
            GTEST_SKIP() << "needs network namespaces (root): " << why_not;
        }
        link_ = testing_support::ShapedLink::start(*sandbox_, {}, &why_not);
        ASSERT_TRUE(link_) << why_not;
        pinger_.emplace(sandbox_->stack_path());
        ASSERT_TRUE(pinger_->ok());
        // The first echo waits for the peer's address to resolve; later ones measure the link alone.
        ASSERT_TRUE(pinger_->probe(0, 64, 2s));
    }

    // Members are destroyed in reverse order: the pinger's socket closes first, then the link
    // goes, and the namespaces it was started on go last.
    std::unique_ptr<testing_support::NetnsSandbox> sandbox_;
    std::unique_ptr<testing_support::ShapedLink> link_;
    std::optional<Pinger> pinger_;
};

// With 20 ms each way an answer must take from 40 to 50 ms. The lower bound proves that both
// directions are delayed, since one delay alone would give about 20 ms.
TEST_F(ShapedLinkTest, RoundTripsTakeBothDelays) {
    const auto one_way = 20ms;
    link_->set_delay(LinkDirection::to_peer, one_way);
    link_->set_delay(LinkDirection::to_stack, one_way);
    for (std::uint16_t sequence = 1; sequence <= 10; ++sequence) {
        const auto answer = pinger_->probe(sequence, 64, 1s);
        ASSERT_TRUE(answer) << "echo " << sequence;
        EXPECT_EQ(answer->type, 0);
        EXPECT_GE(answer->after, 2 * one_way) << "echo " << sequence;
        EXPECT_LE(answer->after, 2 * one_way + 10ms) << "echo " << sequence;
    }
}

TEST_F(ShapedLinkTest, EveryFourthEchoIsLost) {
    // Counting has to begin with this call. If the fixture's warm-up echo counted as well, the
    // losses would fall on echoes 3, 7, 11 and so on instead of 4, 8, 12.
    link_->set_drop_every(LinkDirection::to_peer, LinkProtocol::icmp_echo, 4);
    int answered = 0;
    for (std::uint16_t sequence = 1; sequence <= 40; ++sequence) {
        // Each lost echo costs the full wait, so the limit is kept short: ten losses take about
        // 1.5 s.
        const bool came = pinger_->probe(sequence, 64, 150ms).has_value();
        EXPECT_EQ(came, sequence % 4 != 0) << "echo " << sequence;
        answered += came;
    }
    EXPECT_EQ(answered, 30);
    EXPECT_EQ(link_->counters(LinkDirection::to_peer).dropped_nth, 10u);
    EXPECT_EQ(link_->counters(LinkDirection::to_stack).dropped_nth, 0u);
}

TEST_F(ShapedLinkTest, ProbesExpireAtTheScriptedHops) {
    // Three scripted hops, so TTLs 1 to 3 run out on the way while 4 and above reach the peer. The
    // last hop answers with code 1 after 30 ms.
    link_->set_hops({
        {LinkHop::Answer::time_exceeded, "10.77.0.11", "", 5ms, 0},
        {LinkHop::Answer::silent, "10.77.0.12", "", 0ms, 0},
        {LinkHop::Answer::unreachable, "10.77.0.13", "", 30ms, 1},
    });
    struct Expected {
        int ttl;
        std::optional<std::uint8_t> type;  // none: silence
        std::uint8_t code;
        const char* from;
        std::chrono::milliseconds after;
    };
    const Expected cases[] = {
        {1, 11, 0, "10.77.0.11", 5ms}, {2, std::nullopt, 0, "", 0ms}, {3, 3, 1, "10.77.0.13", 30ms},
        {4, 0, 0, PeerAddress, 0ms},   {64, 0, 0, PeerAddress, 0ms},
    };
    // Each case gets its own sequence number, starting at 101, so a late answer to one case cannot
    // be taken for the answer to the next.
    std::uint16_t sequence = 100;
    for (const Expected& expected : cases) {
        SCOPED_TRACE("TTL " + std::to_string(expected.ttl));
        const auto answer = pinger_->probe(++sequence, expected.ttl, 300ms);
        ASSERT_EQ(answer.has_value(), expected.type.has_value());
        if (!answer) {
            continue;
        }
        EXPECT_EQ(answer->type, *expected.type);
        EXPECT_EQ(answer->code, expected.code);
        EXPECT_EQ(answer->from, expected.from);
        EXPECT_TRUE(answer->checksum_ok);
        EXPECT_GE(answer->after, expected.after);
        EXPECT_LE(answer->after, expected.after + 10ms);
        if (answer->type != 0) {
            // Our header and the echo's first 8 bytes, as the probe left the stack.
            EXPECT_EQ(answer->length, 20u + 8 + 20 + 8);
            EXPECT_EQ(answer->quoted_ttl, expected.ttl);
        }
    }
    // Two errors arrive but the expected count is 3, one for each probe whose TTL runs out within
    // the script, the silent hop's included.
    EXPECT_EQ(link_->counters(LinkDirection::to_peer).answered, 3u);
}

// Bytes a receiver took, and when: a stream's rate away from its start and end.
struct StreamMeter {
    // Atomic because the receiving thread adds to it while the test thread samples it mid-stream.
    std::atomic<std::uint64_t> bytes{0};

    // Reads until the peer closes or the wait for data runs out.
    void drain(int fd) {
        char buffer[65536];
        while (readable(fd, 2s)) {
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n <= 0) {
                return;
            }
            bytes += static_cast<std::uint64_t>(n);
        }
    }
};

struct StreamCase {
    LinkDirection direction;
    const char* name;
};

void PrintTo(const StreamCase& stream, std::ostream* out) {
    *out << stream.name;
}

class ShapedLinkStreamTest : public ShapedLinkTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(ShapedLinkStreamTest, TcpStreamRunsAtTheRate) {
    constexpr std::uint64_t rate = 40'000'000;
    link_->set_rate(GetParam().direction, rate, 128 * 1024);
    // The listener goes on the side the shaped direction leads to, so the data crosses the limited
    // direction and the acknowledgements return through the other, where this test sets no rate.
    const bool to_peer = GetParam().direction == LinkDirection::to_peer;
    const char* receiver_address = to_peer ? PeerAddress : StackAddress;
    Socket listener(to_peer ? sandbox_->peer_path() : sandbox_->stack_path(), SOCK_STREAM, 0);
    Socket sender(to_peer ? sandbox_->stack_path() : sandbox_->peer_path(), SOCK_STREAM, 0);
    const sockaddr_in address = ipv4(receiver_address, StreamPort);
    ASSERT_EQ(::bind(listener.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener.fd, 1), 0);
    ASSERT_EQ(::connect(sender.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_TRUE(readable(listener.fd, 2s));
    const int accepted = ::accept(listener.fd, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    StreamMeter meter;
    std::thread receiver([&] {
        meter.drain(accepted);
        ::close(accepted);
    });
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // The 200 ms send timeout lets the writer look at the stop flag even while the socket
        // buffer is full.
        const timeval bounded{0, 200000};
        ::setsockopt(sender.fd, SOL_SOCKET, SO_SNDTIMEO, &bounded, sizeof(bounded));
        static const char chunk[16384] = {};
        // A timed-out send returns -1, which differs from 0, so the loop carries on until the flag
        // is set. The shutdown after it ends the stream, which is what lets drain() return.
        while (!stop && ::send(sender.fd, chunk, sizeof(chunk), MSG_NOSIGNAL) != 0) {
        }
        ::shutdown(sender.fd, SHUT_WR);
    });
    // Past slow start, over a stretch long enough that a few frames either way do not matter.
    std::this_thread::sleep_for(500ms);
    const std::uint64_t before = meter.bytes;
    const Clock::time_point from = Clock::now();
    std::this_thread::sleep_for(1500ms);
    const std::uint64_t after = meter.bytes;
    // Uses the time that really passed, as a sleep may overrun its 1500 ms.
    const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
    // The flag must be set before the join, or the writer would keep sending and the join would
    // not return. Both threads are joined before the rate is judged.
    stop = true;
    writer.join();
    receiver.join();
    // Payload bits per second, without the headers that the link also carries. At 40 Mbit/s the
    // accepted range is 32 to 42 Mbit/s, or roughly 6 to 7.9 MB in 1.5 s.
    const double measured = static_cast<double>(after - before) * 8 / seconds;
    EXPECT_GE(measured, 0.8 * rate);
    EXPECT_LE(measured, 1.05 * rate);
}

INSTANTIATE_TEST_SUITE_P(Directions, ShapedLinkStreamTest,
                         ::testing::Values(StreamCase{LinkDirection::to_peer, "ToPeer"},
                                           StreamCase{LinkDirection::to_stack, "ToStack"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapedLinkTest, BurstBeyondTheQueueBoundDrops) {
    constexpr std::size_t payload = 1000;
    // The datagram plus UDP, IPv4 and Ethernet headers: 1042 bytes on the link.
    constexpr std::size_t frame = payload + 8 + 20 + 14;
    constexpr std::size_t bound = 20000;
    constexpr int burst = 60;
    Socket receiver(sandbox_->peer_path(), SOCK_DGRAM, 0);
    Socket sender(sandbox_->stack_path(), SOCK_DGRAM, 0);
    const sockaddr_in address = ipv4(PeerAddress, StreamPort);
    ASSERT_EQ(::bind(receiver.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::connect(sender.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // 8 Mbit/s: a frame takes about a millisecond, far longer than the burst takes to arrive.
    link_->set_rate(LinkDirection::to_peer, 8'000'000, bound);
    const char datagram[payload] = {};
    for (int i = 0; i < burst; ++i) {
        ASSERT_EQ(::send(sender.fd, datagram, sizeof(datagram), 0), static_cast<ssize_t>(payload));
    }
    int received = 0;
    char buffer[2048];
    // Queued frames come out about a millisecond apart, so 300 ms of silence means the queue has
    // emptied.
    while (readable(receiver.fd, 300ms) && ::recv(receiver.fd, buffer, sizeof(buffer), 0) > 0) {
        ++received;
    }
    // 20000 / 1042 gives 19 whole frames. Up to 5 more may get through because frames leave the
    // queue while the burst is still arriving, so at least 36 of the 60 must be dropped.
    const int fit = static_cast<int>(bound / frame);
    EXPECT_GE(received, fit);
    EXPECT_LE(received, fit + 5);
    EXPECT_GE(link_->counters(LinkDirection::to_peer).dropped_queue,
              static_cast<std::uint64_t>(burst - received));
}

// No IPv6 route in the sandbox yet, so the hops' ICMPv6 errors are checked as frames: the sum over the
// pseudo-header, and a quote of the whole probe (which fits the minimum MTU).
TEST(LinkFramesTest, Ipv6ProbesExpireWithAValidError) {
    // Ethernet, IPv6 and ICMPv6 headers followed by 12 payload bytes, 74 in all. The offsets below
    // depend on this layout: the IPv6 header starts at 14 and the ICMPv6 message 40 bytes later.
    std::vector<std::uint8_t> probe(14 + 40 + 8 + 12, 0);
    const std::uint8_t stack_mac[6] = {2, 0x77, 0, 0, 0, 2};
    const std::uint8_t peer_mac[6] = {2, 0x77, 0, 0, 0, 1};
    std::memcpy(probe.data(), peer_mac, 6);
    std::memcpy(probe.data() + 6, stack_mac, 6);
    probe[12] = 0x86;
    probe[13] = 0xDD;
    std::uint8_t* ip = probe.data() + 14;
    ip[0] = 0x60;
    ip[5] = 8 + 12;
    ip[6] = 58;
    ip[7] = 2;  // hop limit: runs out at the second hop
    inet_pton(AF_INET6, "fd77::2", ip + 8);
    inet_pton(AF_INET6, "fd77::1", ip + 24);
    ip[40] = 128;  // echo request
    // Hops are numbered from 1, so a hop limit of 2 runs out at the second of three.
    ASSERT_EQ(testing_support::expiring_hop(probe, 3), 2u);
    ASSERT_EQ(testing_support::frame_protocol(probe), LinkProtocol::icmp_echo);
    const LinkHop hop{LinkHop::Answer::time_exceeded, "10.77.0.12", "fd77:0:0:2::1", 0ms, 0};
    const std::vector<std::uint8_t> answer = testing_support::hop_answer(probe, hop);
    // A new set of headers (14 + 40 + 8) and then the probe without its Ethernet header (60), 122
    // bytes in all.
    ASSERT_EQ(answer.size(), 14u + 40 + 8 + 40 + 8 + 12);
    // The error travels back, so the probe's source MAC becomes the destination and the other way
    // round.
    EXPECT_TRUE(std::equal(answer.begin(), answer.begin() + 6, stack_mac));
    EXPECT_TRUE(std::equal(answer.begin() + 6, answer.begin() + 12, peer_mac));
    const std::uint8_t* reply = answer.data() + 14;
    std::uint8_t hop_address[16];
    inet_pton(AF_INET6, "fd77:0:0:2::1", hop_address);
    EXPECT_EQ(std::memcmp(reply + 8, hop_address, 16), 0);
    EXPECT_EQ(std::memcmp(reply + 24, ip + 8, 16), 0);
    EXPECT_EQ(reply[6], 58);
    EXPECT_EQ(reply[40], 3);  // time exceeded
    EXPECT_EQ(std::memcmp(reply + 48, ip, 40 + 8 + 12), 0);
    const std::size_t length = answer.size() - 14 - 40;
    // The ICMPv6 checksum also covers a pseudo-header: both addresses (32 bytes from offset 8),
    // the message length, here 122 - 54 = 68, and the next-header value 58.
    std::uint32_t sum = ndisapi::ones_complement_add(0, reply + 8, 32) + length + 58;
    EXPECT_EQ(ndisapi::fold_sum(ndisapi::ones_complement_add(sum, reply + 40, length)), 0xFFFFu);
    // Where the hop has no IPv6 address it stays silent; past the script the probe goes on.
    LinkHop v4_only = hop;
    v4_only.address6.clear();
    EXPECT_TRUE(testing_support::hop_answer(probe, v4_only).empty());
    // With a script of one hop, a hop limit of 2 outlasts it, and 0 reports that no hop expires
    // the probe.
    EXPECT_EQ(testing_support::expiring_hop(probe, 1), 0u);
}

}  // namespace
