// The hardware-address cache: the neighbours it remembers over a counting resolver, and the
// system's neighbour resolution for real between two namespaces joined by a veth pair (root).
#include <gtest/gtest.h>

#include <QNetworkInterface>
#include <cerrno>

#include "proxy/hardware_address_cache.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/log_lines.h"

namespace {

const QHostAddress source(QStringLiteral("11.77.0.2"));
const QHostAddress neighbor(QStringLiteral("11.77.0.1"));

class NeighborCache : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }

    std::vector<std::string> lines;
    int asked = 0;
    ResolvedNeighbor answer{0, {0x02, 0x77, 0, 0, 0, 0x01}};
    HardwareAddressCache cache{[this](std::uint32_t, const QHostAddress&, const QHostAddress&) {
        ++asked;
        return answer;
    }};
};

TEST_F(NeighborCache, AsksTheSystemOncePerKeyUntilARefresh) {
    MacAddress out;
    ASSERT_TRUE(cache.resolveNeighbor(3, source, neighbor, out));
    EXPECT_EQ(out.to_string(), "02:77:00:00:00:01");
    ASSERT_TRUE(cache.resolveNeighbor(3, source, neighbor, out));
    EXPECT_EQ(asked, 1);
    // Another interface or source is another key.
    cache.resolveNeighbor(4, source, neighbor, out);
    cache.resolveNeighbor(3, QHostAddress(QStringLiteral("11.77.0.3")), neighbor, out);
    EXPECT_EQ(asked, 3);
    cache.refresh(false);
    cache.resolveNeighbor(3, source, neighbor, out);
    EXPECT_EQ(asked, 4);
}

struct FailureCase {
    const char* name;
    ResolvedNeighbor answer;
    const char* line;
};

class NeighborFailures : public NeighborCache, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NeighborFailures, AreLoggedAndNeverRemembered) {
    answer = GetParam().answer;
    MacAddress out;
    out.bytes[0] = 0xAA;
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(cache.resolveNeighbor(3, source, neighbor, out));
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(out.bytes[0], 0xAA);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.front(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, NeighborFailures,
    ::testing::Values(
        FailureCase{
            "NoAnswer",
            {EHOSTUNREACH, {}},
            "Cannot get hardware address of the neighbor 11.77.0.1 from interface 11.77.0.2: error 113"},
        FailureCase{"LongAddress",
                    {0, {1, 2, 3, 4, 5, 6, 7, 8}},
                    "Unexpected size of resolved hardware address of the neighbor: 8 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NeighborResolution, FindsAVethPeerAndGivesUpOnAnAbsentOne) {
    std::string whyNot;
    const auto pair = testing_support::NetnsPair::create(&whyNot);
    if (!pair) {
        GTEST_SKIP() << whyNot;
    }
    QString peerHardware;
    {
        testing_support::EnteredNetns far(pair->far_path());
        peerHardware = QNetworkInterface::interfaceFromName(QStringLiteral("vf0")).hardwareAddress();
    }
    testing_support::EnteredNetns near(pair->near_path());
    const auto index =
        static_cast<std::uint32_t>(QNetworkInterface::interfaceIndexFromName(QStringLiteral("vn0")));
    ASSERT_NE(index, 0u);
    const auto found = resolveNeighborEntry(index, source, neighbor);
    ASSERT_EQ(found.error, 0);
    MacAddress expected;
    ASSERT_TRUE(MacAddress::from_string(peerHardware, expected));
    EXPECT_EQ(found.hardware, std::vector<std::uint8_t>(expected.bytes.begin(), expected.bytes.end()));
    // Over IPv6 as well, the neighbour discovered by the provoking datagram. A link just brought up
    // may lose the first solicitation, whose retry comes after the second the lookup waits: the
    // link is shown to carry one first, then the entry it left is forgotten.
    const QHostAddress nearSix(QStringLiteral("fd77::2"));
    const QHostAddress farSix(QStringLiteral("fd77::1"));
    for (int tries = 0; tries < 3 && resolveNeighborEntry(index, nearSix, farSix).error != 0; ++tries) {
    }
    ASSERT_TRUE(testing_support::run_ip({"-6", "neigh", "flush", "dev", "vn0"}));
    const auto six = resolveNeighborEntry(index, QHostAddress(QStringLiteral("fd77::2")),
                                          QHostAddress(QStringLiteral("fd77::1")));
    EXPECT_EQ(six.error, 0);
    EXPECT_EQ(six.hardware, found.hardware);
    const auto absent = resolveNeighborEntry(index, source, QHostAddress(QStringLiteral("11.77.0.9")));
    EXPECT_EQ(absent.error, EHOSTUNREACH);
    EXPECT_EQ(resolveNeighborEntry(index, source, QHostAddress(QStringLiteral("fd77::1"))).error, EINVAL);
}

}  // namespace
