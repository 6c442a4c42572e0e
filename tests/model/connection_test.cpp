/*
 * Tests the Connection record, the RateMeter and the geolocation text. Records come from
 * makeConnection, which supplies the bridge pool's facts and null for the other objects, so the
 * tests see only what the record derives by itself. The rate tests move a shared fake clock by
 * hand, and the geolocation test uses a scripted lookup that notes which addresses it was asked
 * about.
 */
#include <gtest/gtest.h>

#include "model/connection.h"
#include "model/geolocation.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

namespace {

std::shared_ptr<Connection> makeConnection(BridgePoolFacts facts = {}) {
    return std::make_shared<Connection>(facts, nullptr, nullptr, nullptr, false, false, std::nullopt);
}

TEST(ConnectionRecord, TakesItsIdentityFromThePool) {
    BridgePoolFacts facts;
    facts.id = 12;
    // Each byte holds its own index, so the expected text shows the order of the bytes and the
    // places of the dashes.
    for (std::uint8_t i = 0; i < 16; ++i) {
        facts.uuid[i] = i;
    }
    facts.fs_id = 301;
    facts.protocol = 4;
    facts.app = {501, true};
    const auto connection = makeConnection(facts);
    EXPECT_EQ(connection->id, 12u);
    EXPECT_EQ(connection->uuid, QStringLiteral("00010203-0405-0607-0809-0a0b0c0d0e0f"));
    EXPECT_EQ(connection->fs_id, 301u);
    EXPECT_EQ(connection->protocol, 4);
    EXPECT_EQ(connection->community_server_id, 501u);
    // Without the flag the number is an ordinary application's, so the community server id is 0
    // and not 7.
    facts.app = {7, false};
    EXPECT_EQ(makeConnection(facts)->community_server_id, 0u);
}

// Each kind of selection has its own mode number, and no selection counts as mode 2, not 0.
TEST(ConnectionRecord, SelectionKindsBecomeModes) {
    const std::pair<FsSelectionKind, int> cases[] = {{FsSelectionKind::Static, 1},
                                                     {FsSelectionKind::Region, 4},
                                                     {FsSelectionKind::Continent, 3},
                                                     {FsSelectionKind::None, 2}};
    for (const auto& [kind, mode] : cases) {
        BridgePoolFacts facts;
        facts.selection = kind;
        EXPECT_EQ(makeConnection(facts)->fs_selection_mode, mode);
    }
}

TEST(ConnectionRecord, CountsLiveObjectsAndLogsTheTotals) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    // The count is shared by all records in the process, so the test compares with the starting
    // value and does not assume zero.
    const auto before = Connection::instance_count();
    auto first = makeConnection();
    auto second = makeConnection();
    EXPECT_EQ(Connection::instance_count(), before + 2);
    first.reset();
    EXPECT_EQ(Connection::instance_count(), before + 1);
    Log::resetForTesting();
    // second is still alive, so there is one destruction line. Its total is before + 2 - 1, the
    // same as after the first construction.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Constructed Connection (total: " + std::to_string(before + 1) + ")",
                         "Constructed Connection (total: " + std::to_string(before + 2) + ")",
                         "Destructed Connection (total: " + std::to_string(before + 1) + ")"}));
}

TEST(ConnectionRecord, MappedRemoteAddressesHaveTheirIpv4Form) {
    auto connection = makeConnection();
    const auto mapped = boost::asio::ip::make_address("::ffff:1.2.3.4");
    connection->set_endpoints(boost::asio::ip::make_address("::1"), 5000, mapped, 27015);
    EXPECT_EQ(connection->remote_address_v4(), boost::asio::ip::make_address("1.2.3.4"));
    connection->set_endpoints(boost::asio::ip::make_address("::1"), 5000,
                              boost::asio::ip::make_address("2001:db8::1"), 27015);
    EXPECT_EQ(connection->remote_address_v4(), boost::asio::ip::make_address("0.0.0.0"));
    connection->set_local_endpoint(boost::asio::ip::make_address("10.0.0.2"), 6000);
    EXPECT_EQ(connection->local_endpoint(),
              std::pair(boost::asio::ip::make_address("10.0.0.2"), std::uint16_t{6000}));
}

// A list of samples and the statistics expected after adding them in that order. The order matters
// for jitter and for the last value.
struct PingCase {
    std::vector<int> pings;
    ConnectionPingStats expected;
};

class PingStatistics : public ::testing::TestWithParam<PingCase> {};

TEST_P(PingStatistics, SummariseTheSamples) {
    auto connection = makeConnection();
    for (const int ping : GetParam().pings) {
        connection->add_ping_sample(ping);
    }
    const auto stats = connection->ping_stats();
    const auto& expected = GetParam().expected;
    EXPECT_EQ(stats.minimum, expected.minimum);
    EXPECT_EQ(stats.average, expected.average);
    EXPECT_EQ(stats.maximum, expected.maximum);
    EXPECT_EQ(stats.jitter, expected.jitter);
    EXPECT_EQ(stats.last, expected.last);
}

// Jitter is the mean step between neighbouring samples: 10, 30, 20 has steps of 20 and 10, which
// gives 15. A single sample has no step and gives 0. Averages are cut to whole numbers, so 1 and 2
// average to 1.
INSTANTIATE_TEST_SUITE_P(Samples, PingStatistics,
                         ::testing::Values(PingCase{{}, {0, 0, 0, 0, 0}}, PingCase{{25}, {25, 25, 25, 0, 25}},
                                           PingCase{{10, 30, 20}, {10, 20, 30, 15, 20}},
                                           PingCase{{1, 2}, {1, 1, 2, 1, 2}}));

TEST(ConnectionRecord, MinMaxAvgLeavesTheOutputsAloneWithoutPings) {
    auto connection = makeConnection();
    std::int32_t min = -1, max = -1, avg = -1;
    // Without samples the call returns false and does not touch its outputs, so a caller has to
    // check the result before using them.
    EXPECT_FALSE(connection->get_ping_min_max_avg(&min, &max, &avg));
    EXPECT_EQ(std::tuple(min, max, avg), std::tuple(-1, -1, -1));
    EXPECT_FALSE(connection->last_ping());
    connection->add_ping_sample(40);
    connection->add_ping_sample(60);
    EXPECT_TRUE(connection->get_ping_min_max_avg(&min, &max, &avg));
    EXPECT_EQ(std::tuple(min, max, avg), std::tuple(40, 60, 50));
    // The last ping is the newest sample, which here is also the largest.
    EXPECT_EQ(connection->last_ping(), 60);
}

TEST(ConnectionRecord, DataPathCountsBytesBothWays) {
    auto connection = makeConnection();
    connection->count_sent(100);
    connection->count_sent(50);
    connection->count_received(7);
    EXPECT_EQ(connection->bytes_sent.load(), 150u);
    EXPECT_EQ(connection->bytes_received.load(), 7u);
}

// A clock the rate tests move by hand.
std::int64_t fakeSeconds = 0;
// A plain function that reads a global, so that the meter can call it while a test changes the
// time.
std::int64_t fakeClock() {
    return fakeSeconds;
}

class Rates : public ::testing::Test {
protected:
    // Every test starts at the same second. gtest constructs the fixture, and the meter with it,
    // before SetUp, so the meter must not depend on the clock's value at its construction.
    void SetUp() override { fakeSeconds = 100000; }
    RateMeter meter{fakeClock};
};

TEST_F(Rates, AverageTheLastFiveWholeSeconds) {
    // Five seconds with 1000 bytes each, from 100000 to 100004, make a rate of 5000 / 5 = 1000.
    for (int second = 0; second < 5; ++second) {
        meter.add_bytes(600);
        meter.add_bytes(400);
        ++fakeSeconds;
    }
    meter.add_bytes(123456);  // the running second never counts
    EXPECT_EQ(meter.bytes_per_second(), 1000u);
    fakeSeconds += 1;
    // The large amount now lies in a finished second and the oldest 1000 bytes have left the
    // window, so the rate is 127456 / 5, cut to 25491.
    EXPECT_EQ(meter.bytes_per_second(), (4000u + 123456u) / 5);
    // After five more seconds the window covers only seconds without traffic.
    fakeSeconds += 5;
    EXPECT_EQ(meter.bytes_per_second(), 0u);
}

TEST_F(Rates, SecondsWithoutTrafficCountAsZero) {
    meter.add_bytes(5000);
    EXPECT_EQ(meter.bytes_per_second(), 0u);  // only the running second so far
    fakeSeconds += 3;
    meter.add_bytes(1);
    // The sum is divided by five even though only three seconds have passed: 5000 / 5 is 1000. The
    // single byte belongs to the running second and is left out.
    EXPECT_EQ(meter.bytes_per_second(), 1000u);
}

// Returns the answer set by the test and records each address, which lets the test tell an empty
// answer from a lookup that was never asked.
class ScriptedLookup : public GeolocationLookup {
public:
    std::optional<libmorvane::Geolocation> ip_geolocation(
        const boost::asio::ip::address_v4& address) override {
        asked.push_back(address.to_string());
        return answer;
    }
    std::optional<libmorvane::Geolocation> answer;
    std::vector<std::string> asked;
};

TEST(Geolocation, AsksAboutIpv4DestinationsOnly) {
    auto connection = makeConnection();
    ScriptedLookup lookup;
    lookup.answer = libmorvane::Geolocation{"DE", "Frankfurt"};
    connection->set_endpoints({}, 0, boost::asio::ip::make_address("2001:db8::5"), 1);
    EXPECT_TRUE(geolocation_text(*connection, lookup).isEmpty());
    EXPECT_TRUE(lookup.asked.empty());

    // A mapped address is asked about in its IPv4 form, so the lookup sees 1.2.3.4.
    connection->set_endpoints({}, 0, boost::asio::ip::make_address("::ffff:1.2.3.4"), 1);
    EXPECT_EQ(geolocation_text(*connection, lookup), QStringLiteral("DE Frankfurt"));
    EXPECT_EQ(lookup.asked, std::vector<std::string>{"1.2.3.4"});

    // With no answer from the lookup the text is empty.
    lookup.answer.reset();
    EXPECT_TRUE(geolocation_text(*connection, lookup).isEmpty());
}

}  // namespace
