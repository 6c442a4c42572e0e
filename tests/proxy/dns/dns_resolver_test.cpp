#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <map>

#include "proxy/dns/domain_name_server.h"
#include "tests/proxy/dns/dns_tap.h"
#include "tests/proxy/dns/loopback_lookup.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;
using testing_support::spin_until;
constexpr auto ipv4 = testing_support::ipv4_network_order;
using domain_name_server::SimpleRecord;

class LoggedTest : public ::testing::Test {
protected:
    LoggedTest() { Log::create()->addWriter(log); }
    ~LoggedTest() override { Log::resetForTesting(); }
    std::shared_ptr<SharedLogLines> log = std::make_shared<SharedLogLines>();
};

// The resolver asking a loopback DNS server through the system's resolver library.
class LoopbackResolverTest : public LoggedTest {
protected:
    ~LoopbackResolverTest() override { server->stop(); }
    testing_support::DnsTestServer dns;
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>(DomainNameServer::Options{
        testing_support::LoopbackLookup(dns.port()), domain_name_server::system_time_100ns, 20ms, {}});
};

TEST_F(LoopbackResolverTest, ANameIsResolvedToItsFirstIpv4Answer) {
    dns.setAnswers({{5, QByteArray("\x03"
                                   "cdn"
                                   "\x04"
                                   "test"
                                   "\x00",
                                   10)},
                    {1, QByteArray("\x0A\x01\x02\x03", 4)}});
    const auto record = server->resolve("game.test");
    EXPECT_FALSE(record->state().resolved);
    ASSERT_TRUE(spin_until([&] { return record->state().resolved; }));
    EXPECT_EQ(record->state().address, ipv4("10.1.2.3"));
    EXPECT_TRUE(spin_until([&] { return log->contains("[DNS] Resolved: game.test -> 10.1.2.3"); }));
}

TEST_F(LoopbackResolverTest, AnUnknownNameStaysUnresolvedAndIsAskedAgain) {
    dns.setResponseCode(3);
    const auto record = server->resolve("missing.test");
    ASSERT_TRUE(spin_until([&] { return dns.received().size() >= 3; }));
    EXPECT_FALSE(record->state().resolved);
}

TEST(ResolveIpv4, AnswersLiteralsWithoutAskingAnyServer) {
    EXPECT_EQ(resolve_ipv4("127.0.0.9"), ipv4("127.0.0.9"));
    EXPECT_EQ(resolve_ipv4("::1"), std::nullopt);  // only IPv4 is asked for
    EXPECT_EQ(resolve_ipv4("256.1.1.1.1"), std::nullopt);
}

// The resolver with a scripted lookup and a clock the test moves.
class ScriptedResolverTest : public LoggedTest {
protected:
    ~ScriptedResolverTest() override {
        release();
        server->stop();
    }
    std::optional<std::uint32_t> lookup(const std::string& name) {
        std::unique_lock lock(mutex);
        ++lookups[name];
        changed.notify_all();
        changed.wait(lock, [&] { return !held.contains(name); });
        if (failing.contains(name)) {
            return std::nullopt;
        }
        return ipv4("10.0.0.7");
    }
    int lookups_of(const std::string& name) {
        std::lock_guard lock(mutex);
        return lookups[name];
    }
    void release() {
        std::lock_guard lock(mutex);
        held.clear();
        changed.notify_all();
    }
    bool wait_for(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, condition);
    }
    static bool resolved(const std::shared_ptr<SimpleRecord>& record) { return record->state().resolved; }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, int> lookups;
    std::set<std::string> held;
    std::set<std::string> failing;
    std::atomic<std::int64_t> now{1'000'000'000};
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>(DomainNameServer::Options{
        [this](const std::string& name) { return lookup(name); }, [this] { return now.load(); }, 1ms, {}});
};

TEST_F(ScriptedResolverTest, TwoRequestsForOneNameGiveTwoRecordsBothResolved) {
    const auto first = server->resolve("a.test");
    const auto second = server->resolve("a.test");
    EXPECT_NE(first, second);
    EXPECT_TRUE(spin_until([&] { return resolved(first) && resolved(second); }));
    EXPECT_EQ(lookups_of("a.test"), 2);
}

TEST_F(ScriptedResolverTest, ARecordNobodyHoldsIsDroppedWithoutALookup) {
    held.insert("first.test");
    const auto first = server->resolve("first.test");
    ASSERT_TRUE(wait_for([&] { return lookups["first.test"] == 1; }));
    server->resolve("dropped.test").reset();
    release();
    const auto third = server->resolve("third.test");
    ASSERT_TRUE(spin_until([&] { return resolved(first) && resolved(third); }));
    EXPECT_EQ(lookups_of("dropped.test"), 0);
}

TEST_F(ScriptedResolverTest, AFailingNameIsRetriedWhileOthersAreServedInTurn) {
    failing.insert("down.test");
    const auto down = server->resolve("down.test");
    const auto up = server->resolve("up.test");
    ASSERT_TRUE(spin_until([&] { return resolved(up) && lookups_of("down.test") >= 3; }));
    EXPECT_FALSE(resolved(down));
}

TEST_F(ScriptedResolverTest, AResolvedNameIsAskedAgainOnlyOnceItsThreeHoursHavePassed) {
    const auto record = server->resolve("a.test");
    ASSERT_TRUE(spin_until([&] { return resolved(record); }));
    EXPECT_EQ(record->state().expires_at, now.load() + SimpleRecord::Validity);

    now += SimpleRecord::Validity - 1;
    const auto other = server->resolve("b.test");  // wakes the thread
    ASSERT_TRUE(spin_until([&] { return resolved(other); }));
    EXPECT_EQ(lookups_of("a.test"), 1);

    now += 2;
    const auto third = server->resolve("c.test");
    ASSERT_TRUE(spin_until([&] { return resolved(third) && lookups_of("a.test") == 2; }));
}

TEST_F(ScriptedResolverTest, StopEndsTheThreadOnceAndALookupInProgressFinishesFirst) {
    held.insert("slow.test");
    const auto record = server->resolve("slow.test");
    ASSERT_TRUE(wait_for([&] { return lookups["slow.test"] == 1; }));
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        release();
    });
    server->stop();
    releaser.join();
    EXPECT_TRUE(resolved(record));
    EXPECT_EQ(log->count("DNS-resolver finished"), 1);
    server->stop();
    EXPECT_EQ(log->count("DNS-resolver finished"), 1);
}

TEST_F(ScriptedResolverTest, StopDoesNotWaitOutThePauseAfterAFailedLookup) {
    failing.insert("down.test");
    const auto paused = std::make_shared<DomainNameServer>(DomainNameServer::Options{
        [this](const std::string& name) { return lookup(name); }, [this] { return now.load(); }, 60s, {}});
    const auto record = paused->resolve("down.test");
    ASSERT_TRUE(wait_for([&] { return lookups["down.test"] == 1; }));
    auto stopping = std::async(std::launch::async, [&] { paused->stop(); });
    EXPECT_EQ(stopping.wait_for(10s), std::future_status::ready);
    stopping.wait();
    EXPECT_EQ(lookups_of("down.test"), 1);
}

TEST(DomainNameServerStop, WithoutAnyRequestReturnsAtOnceAndStartsNoThread) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    const auto server = std::make_shared<DomainNameServer>();
    server->stop();
    server->stop();
    Log::resetForTesting();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "DNS-resolver started"), 0);
}

}  // namespace
