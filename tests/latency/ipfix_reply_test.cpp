#include <gtest/gtest.h>

#include "latency/ipfix_reply.h"
#include "tests/support/log_lines.h"

namespace {

struct IpfixCase {
    const char* name;
    const char* body;
    std::optional<PingTarget> expected;
    const char* logStart;  // the start of the one line logged, or null
};

PingTarget target(const char* address, int protocol, std::uint16_t port) {
    return {QHostAddress(QString::fromLatin1(address)), protocol, port};
}

class IpfixReplies : public ::testing::TestWithParam<IpfixCase> {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }
    std::vector<std::string> lines;
};

TEST_P(IpfixReplies, NameATargetOrSayWhyNot) {
    const auto found = readIpfixReply(GetParam().body, 7);
    ASSERT_EQ(found.has_value(), GetParam().expected.has_value());
    if (found) {
        EXPECT_EQ(found->address, GetParam().expected->address);
        EXPECT_EQ(found->protocol, GetParam().expected->protocol);
        EXPECT_EQ(found->port, GetParam().expected->port);
    }
    if (GetParam().logStart) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.front().rfind(GetParam().logStart, 0), 0u) << lines.front();
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, IpfixReplies,
    ::testing::Values(
        IpfixCase{"Udp", R"([{"datacenter": {"ipfix": "127.10.1.9", "port": 27015, "protocol": "UDP"}}, 5])",
                  target("127.10.1.9", 17, 27015), nullptr},
        IpfixCase{"TcpIpv6", R"([{"datacenter": {"ipfix": "::1", "port": 443, "protocol": "TCP"}}])",
                  target("::1", 6, 443), nullptr},
        IpfixCase{"IcmpNeedsNoPort", R"([{"datacenter": {"ipfix": "127.0.0.2", "protocol": "ICMP"}}])",
                  target("127.0.0.2", 1, 0), nullptr},
        IpfixCase{"PortWrapsToSixteenBits",
                  R"([{"datacenter": {"ipfix": "127.0.0.2", "port": 65537, "protocol": "UDP"}}])",
                  target("127.0.0.2", 17, 1), nullptr},
        IpfixCase{"NotAnArray", R"({"datacenter": {}})", std::nullopt,
                  "[PingMonitor #7] Invalid ipfix JSON: "},
        IpfixCase{"Empty", "[]", std::nullopt, "[PingMonitor #7] No ipfix in reply"},
        IpfixCase{"NoDatacenter", R"([{"other": 1}])", std::nullopt,
                  "[PingMonitor #7] Invalid ipfix reply: "},
        IpfixCase{"LowerCaseProtocol",
                  R"([{"datacenter": {"ipfix": "127.0.0.2", "port": 1, "protocol": "udp"}}])", std::nullopt,
                  "[PingMonitor #7] Invalid ipfix protocol: udp"},
        IpfixCase{"UdpWithoutPort", R"([{"datacenter": {"ipfix": "127.0.0.2", "protocol": "UDP"}}])",
                  std::nullopt, "[PingMonitor #7] Invalid ipfix IP/port: "},
        IpfixCase{"BadAddress", R"([{"datacenter": {"ipfix": "host", "port": 1, "protocol": "TCP"}}])",
                  std::nullopt, "[PingMonitor #7] Invalid ipfix IP/port: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
