#include "proxy/dns/dns_override_table.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::steady_clock::time_point;

constexpr std::uint32_t Requested = 0x08080808;
constexpr std::uint32_t OtherRequested = 0x01010101;
constexpr std::uint32_t Override = 0x0A000001;
constexpr std::uint16_t Port = 0x3412;

// A table on a clock that moves only when the test says so.
class DnsOverrideTableTest : public ::testing::Test {
protected:
    TimePoint now{std::chrono::hours(1)};
    DnsOverrideTable table{[this] { return now; }};
};

TEST_F(DnsOverrideTableTest, FindsWhatWasAddedByRedirectedAddressAndPort) {
    table.add(Requested, Port, Override);
    EXPECT_EQ(table.find(Override, Port), Requested);
    EXPECT_EQ(table.find(Override, Port + 1), std::nullopt);
    EXPECT_EQ(table.find(Requested, Port), std::nullopt);
    // The port is a separate part of the key, not folded into the address.
    EXPECT_EQ(table.find(Override + 1, Port), std::nullopt);
}

TEST_F(DnsOverrideTableTest, AddingTheSameKeyReplacesTheRequestedAddress) {
    table.add(Requested, Port, Override);
    table.add(OtherRequested, Port, Override);
    EXPECT_EQ(table.find(Override, Port), OtherRequested);
    EXPECT_EQ(table.size(), 1u);
}

struct ExpiryCase {
    const char* name;
    std::chrono::seconds idle;         // since the entry's last use
    std::chrono::seconds since_purge;  // since the last purge when the next add runs
    bool survives;
};

class DnsOverrideTableExpiryTest : public DnsOverrideTableTest,
                                   public ::testing::WithParamInterface<ExpiryCase> {};

// The entry is added at the start; the clock then moves on and another add
// (which purges at most every 10 s) decides its fate.
TEST_P(DnsOverrideTableExpiryTest, PurgeRunsFromAddOnlyAfterTheInterval) {
    const auto& c = GetParam();
    const TimePoint created = now;
    now = created + c.since_purge - c.idle;
    table.add(Requested, Port, Override);
    now = created + c.since_purge;
    table.add(OtherRequested, Port + 1, Override);
    EXPECT_EQ(table.find(Override, Port).has_value(), c.survives);
}

INSTANTIATE_TEST_SUITE_P(Cases, DnsOverrideTableExpiryTest,
                         ::testing::Values(ExpiryCase{"UsedThirtySecondsAgoSurvives", 30s, 40s, true},
                                           ExpiryCase{"UsedThirtyOneSecondsAgoIsPurged", 31s, 40s, false},
                                           ExpiryCase{"AddedAtCreationPurgedByTheFirstLaterAdd", 31s, 31s,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DnsOverrideTableTest, FindNeitherPurgesNorChecksAge) {
    table.add(Requested, Port, Override);
    now += 45s;
    EXPECT_EQ(table.find(Override, Port), Requested);
    table.add(OtherRequested, Port + 1, Override);  // purges, but the find just refreshed the entry
    EXPECT_EQ(table.find(Override, Port), Requested);
}

TEST_F(DnsOverrideTableTest, FindRefreshesTheLastUse) {
    table.add(Requested, Port, Override);
    now += 25s;
    ASSERT_EQ(table.find(Override, Port), Requested);
    now += 25s;  // 50 s after the add, 25 s after the last use
    table.add(OtherRequested, Port + 1, Override);
    EXPECT_EQ(table.find(Override, Port), Requested);
}

TEST_F(DnsOverrideTableTest, PurgeWithinTenSecondsOfTheLastDoesNothing) {
    table.add(Requested, Port, Override);
    now += 25s;
    table.purge_expired();  // due: runs, the entry is 25 s idle and stays
    EXPECT_EQ(table.size(), 1u);
    now += 9s;
    table.purge_expired();  // the entry is 34 s idle, but the last purge was 9 s ago
    EXPECT_EQ(table.size(), 1u);
    now += 1s;
    table.purge_expired();
    EXPECT_EQ(table.size(), 0u);
}

TEST(DnsOverrideTableSlotTest, ReplacingTheTableLeavesAReaderItsOldTable) {
    DnsOverrideTableSlot slot;
    EXPECT_EQ(slot.get(), nullptr);
    slot.reset(true);
    auto reader = slot.get();
    ASSERT_NE(reader, nullptr);
    reader->add(Requested, Port, Override);
    slot.reset(true);
    EXPECT_EQ(slot.get()->find(Override, Port), std::nullopt) << "a new override starts empty";
    EXPECT_EQ(reader->find(Override, Port), Requested) << "the old table lives while it is read";
    slot.reset(false);
    EXPECT_EQ(slot.get(), nullptr);
}

// Packet threads add, find and swap at once; run under the sanitizers this
// shows whether the table and the slot are safe to share.
TEST(DnsOverrideTableSlotTest, ConcurrentUseAndSwapAreSafe) {
    DnsOverrideTableSlot slot;
    slot.reset(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&slot, t] {
            for (int i = 0; i < 2000; ++i) {
                const auto port = static_cast<std::uint16_t>(t * 10000 + i);
                if (auto table = slot.get()) {
                    table->add(Requested, port, Override);
                    if (const auto found = table->find(Override, port)) {
                        EXPECT_EQ(*found, Requested);
                    }
                }
                if (t == 0 && i % 100 == 0) {
                    slot.reset(i % 200 == 0);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

}  // namespace
