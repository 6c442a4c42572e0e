#include <gtest/gtest.h>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstring>
#include <fstream>

#include "latency/icmp/datagram_icmp_backend.h"
#include "latency/icmp_pinger.h"
#include "tests/latency/ping_recorder.h"

using namespace std::chrono_literals;

namespace {

// Where this user may not open ICMP datagram sockets, the tests move this
// (the main) thread into a private network namespace of their own, with
// loopback up and ICMP sockets allowed; the host's settings stay as they are.
// Returns why the tests cannot run, or nothing.
std::string prepareIcmpSockets() {
    if (DatagramIcmpBackend::unavailableReason(QAbstractSocket::IPv4Protocol).isEmpty()) {
        return {};
    }
    if (::unshare(CLONE_NEWNET) != 0) {
        return "ICMP datagram sockets are not permitted here and no private network namespace can be made";
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    const bool up = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &request) == 0 &&
                    (request.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &request) == 0);
    if (fd >= 0) {
        ::close(fd);
    }
    std::ofstream("/proc/sys/net/ipv4/ping_group_range") << "0 2147483647\n";
    const QString reason = DatagramIcmpBackend::unavailableReason(QAbstractSocket::IPv4Protocol);
    if (!up || !reason.isEmpty()) {
        return "No usable ICMP datagram sockets in a private network namespace either: " +
               reason.toStdString();
    }
    return {};
}

// True when the main routing table holds any IPv4 route (a private namespace has none).
bool hasIpv4Routes() {
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // the header
    return static_cast<bool>(std::getline(routes, line));
}

class DatagramIcmpTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { skipReason = prepareIcmpSockets(); }
    void SetUp() override {
        if (!skipReason.empty()) {
            GTEST_SKIP() << skipReason;
        }
    }
    static inline std::string skipReason;
};

TEST_P(DatagramIcmpTest, LoopbackAnswersEachRequest) {
    const QHostAddress address(QString::fromLatin1(GetParam()));
    IcmpPinger pinger(std::make_shared<DatagramIcmpBackend>(), nullptr);
    PingRecorder recorder(&pinger);
    std::vector<IcmpEchoReply> completed;
    std::vector<std::uint8_t> ttls;
    QObject::connect(&pinger, &IcmpPinger::echoSendCompleted, &pinger,
                     [&](std::uint8_t ttl, const IcmpEchoReply& reply) {
                         ttls.push_back(ttl);
                         completed.push_back(reply);
                     });
    pinger.setTtl(3);
    pinger.ping(address, 5s);
    pinger.ping(address, 5s);
    ASSERT_TRUE(recorder.waitForOnly(2, 100ms));
    for (const auto& result : recorder.results) {
        ASSERT_TRUE(result.rtt.has_value()) << "error " << result.error;
        EXPECT_LT(*result.rtt, 5000);
    }
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(ttls, (std::vector<std::uint8_t>{3, 3}));
    for (const auto& reply : completed) {
        EXPECT_EQ(reply.status, IcmpStatus::Success);
        EXPECT_TRUE(reply.source.isEqual(address, QHostAddress::ConvertV4MappedToIPv4));
    }
}

INSTANTIATE_TEST_SUITE_P(Loopback, DatagramIcmpTest,
                         ::testing::Values("127.0.0.1", "::1", "::ffff:127.0.0.1"), [](const auto& info) {
                             return std::string(info.index == 0   ? "IPv4"
                                                : info.index == 1 ? "IPv6"
                                                                  : "MappedIPv4");
                         });

TEST(DatagramIcmpUnroutable, NetworkWithoutRouteFailsInsidePing) {
    if (const std::string reason = prepareIcmpSockets(); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    if (hasIpv4Routes()) {
        GTEST_SKIP() << "this network has IPv4 routes, so no address is known to be unroutable";
    }
    IcmpPinger pinger(std::make_shared<DatagramIcmpBackend>(), nullptr);
    PingRecorder recorder(&pinger);
    pinger.ping(QHostAddress(QStringLiteral("192.0.2.1")), 1s);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::HostNotFoundError);
    EXPECT_EQ(pinger.errorText(), QStringLiteral("The network location cannot be reached"));
}

}  // namespace
