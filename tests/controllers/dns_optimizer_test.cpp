#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <memory>

#include "controllers/dns_optimizer.h"
#include "core/settings/disk_storage.h"
#include "proxy/dns/flush_dns_cache.h"
#include "tests/controllers/dns_optimizer_fixture.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/temp_settings.h"

using namespace std::chrono_literals;
using dns_optimizer_testing::AdapterFixture;
using dns_optimizer_testing::runTest;
using testing_support::DnsTestServer;

namespace {

constexpr int ResolverCount = 11;

// 127.0.0.<host>
QString loopback(int host) {
    return QStringLiteral("127.0.0.%1").arg(host);
}

// Eleven resolvers on 127.0.0.2 to 127.0.0.12, all on one port.
class Resolvers {
public:
    Resolvers() {
        servers_.push_back(std::make_unique<DnsTestServer>(QHostAddress(loopback(2))));
        for (int host = 3; host < 2 + ResolverCount; ++host) {
            servers_.push_back(std::make_unique<DnsTestServer>(QHostAddress(loopback(host)), port()));
        }
    }
    std::uint16_t port() const { return servers_.front()->port(); }
    DnsTestServer& at(int host) { return *servers_.at(host - 2); }
    // A delay of -1 leaves the resolver silent.
    void setDelay(int host, int delayMs) {
        if (delayMs < 0) {
            at(host).script(std::deque<DnsTestServer::Step>(1000, DnsTestServer::Drop));
        } else {
            at(host).setDelay(std::chrono::milliseconds(delayMs));
        }
    }

private:
    std::vector<std::unique_ptr<DnsTestServer>> servers_;
};

QStringList namesOf(const QList<DnsServer*>& servers) {
    QStringList names;
    for (const DnsServer* server : servers) {
        names << server->name();
    }
    return names;
}

}  // namespace

class DnsOptimizerTest : public ::testing::Test {
protected:
    DnsOptimizerConfig config(std::vector<DnsResolverEntry> servers) {
        DnsOptimizerConfig config = adapters.config(std::move(servers), resolvers.port());
        config.testLength = 1000ms;
        return config;
    }
    std::unique_ptr<DnsOptimizer> make(std::vector<DnsResolverEntry> servers) {
        return std::make_unique<DnsOptimizer>(&settings.storage(), config(std::move(servers)));
    }
    DnsServer* server(const DnsOptimizer& optimizer, const QString& name) {
        return AdapterFixture::server(optimizer, name);
    }

    testing_support::TempSettings settings;
    AdapterFixture adapters;
    Resolvers resolvers;
};

// One ranking: the resolvers' delays (by host), the table, the expectations. The adapter uses the
// silent server "Current" (127.0.0.11 and .12), so the local Windows entry is listed.
struct RankingCase {
    const char* name;
    std::vector<std::pair<int, int>> delays;
    std::vector<DnsResolverEntry> table;
    QStringList order;                  // servers after the ranking, without the current one
    int currentIndex;                   // the current server's rank: it leads the other silent ones
    QString fastest;                    // the server marked fastest, or empty for none
    std::map<QString, int> exactTimes;  // response times that are exact (201, -1)
};

TEST_F(DnsOptimizerTest, RanksByMeanResponseTime) {
    const DnsResolverEntry a{"A", loopback(2), loopback(3)};
    const DnsResolverEntry b{"B", loopback(4), ""};
    const DnsResolverEntry c{"C", loopback(5), ""};
    const DnsResolverEntry d{"D", loopback(6), ""};
    const std::vector<RankingCase> cases{
        {"measured by time, then the local Windows entry, then the silent in table order",
         {{2, 60}, {3, 60}, {4, 5}, {5, -1}, {6, -1}},
         {a, b, c, d},
         {"B", "A", "Windows", "C", "D"},
         4,
         "B",
         {{"C", 201}, {"D", 201}, {"Windows", -1}}},
        {"nobody answers: the not measured entry ranks first but is not the fastest",
         {{2, -1}, {3, -1}, {4, -1}, {5, -1}},
         {a, b, c},
         {"Windows", "A", "B", "C"},
         2,
         "",
         {{"Windows", -1}, {"A", 201}, {"Current", 201}}},
        {"a reply after 201 ms is not counted",
         {{2, 250}, {3, 250}, {4, 20}},
         {a, b},
         {"B", "Windows", "A"},
         3,
         "B",
         {{"A", 201}}},
        {"a silent primary with an answering secondary is measured",
         {{2, -1}, {3, 15}, {4, 80}},
         {a, b},
         {"A", "B", "Windows"},
         4,
         "A",
         {}},
    };
    for (const RankingCase& test : cases) {
        SCOPED_TRACE(test.name);
        Resolvers local;
        for (const auto& [host, delay] : test.delays) {
            local.setDelay(host, delay);
        }
        local.setDelay(11, -1);
        local.setDelay(12, -1);
        auto table = test.table;
        table.push_back({"Current", loopback(11), loopback(12)});
        AdapterFixture::setAdapterServers("lo", loopback(11) + "," + loopback(12));
        DnsOptimizerConfig cfg = adapters.config(table, local.port());
        cfg.testLength = 1000ms;
        DnsOptimizer optimizer(&settings.storage(), cfg);
        ASSERT_EQ(optimizer.currentServer()->name(), "Current");
        ASSERT_TRUE(runTest(optimizer));
        EXPECT_EQ(namesOf(optimizer.servers()), test.order);
        EXPECT_EQ(optimizer.currentServer()->index(), test.currentIndex);
        for (DnsServer* ranked : optimizer.allServers()) {
            EXPECT_EQ(ranked->isFastest(), ranked->name() == test.fastest) << ranked->name().toStdString();
        }
        for (const auto& [name, time] : test.exactTimes) {
            EXPECT_EQ(server(optimizer, name)->responseTimeMs(), time) << name.toStdString();
        }
        if (!test.fastest.isEmpty()) {
            const int rtt = server(optimizer, test.fastest)->responseTimeMs();
            EXPECT_GE(rtt, 0);
            EXPECT_LE(rtt, 200);
        }
    }
}

TEST_F(DnsOptimizerTest, SharedAddressIsProbedOncePerCycleAndCountsForBoth) {
    resolvers.setDelay(2, 10);
    auto optimizer = make({{"First", loopback(2), ""}, {"Second", loopback(2), ""}});
    ASSERT_TRUE(runTest(*optimizer));
    // Six cycles in a second: one query each, not two.
    EXPECT_LE(resolvers.at(2).received().size(), 7u);
    EXPECT_GE(resolvers.at(2).received().size(), 4u);
    EXPECT_EQ(server(*optimizer, "First")->responseTimeMs(), server(*optimizer, "Second")->responseTimeMs());
    EXPECT_LT(server(*optimizer, "Second")->responseTimeMs(), 201);
}

TEST_F(DnsOptimizerTest, CompletionSignalsComeInOrder) {
    resolvers.setDelay(2, 5);
    auto optimizer = make({{"A", loopback(2), ""}});
    QStringList events;
    QObject::connect(optimizer.get(), &DnsOptimizer::serversChanged, [&] { events << "servers"; });
    QObject::connect(optimizer.get(), &DnsOptimizer::testTimestampChanged, [&] { events << "timestamp"; });
    QObject::connect(optimizer.get(), &DnsOptimizer::testRunningChanged, [&](bool running) {
        events << (running ? "running" : "idle");
        // The first cycle's queries go out after the running state is announced.
        if (running) {
            events << QString::number(resolvers.at(2).received().size());
        }
    });
    QObject::connect(optimizer.get(), &DnsOptimizer::testFinished,
                     [&](bool success) { events << (success ? "finished" : "stopped"); });
    EXPECT_FALSE(optimizer->startTest() && optimizer->startTest());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !optimizer->testRunning(); }, 10000));
    EXPECT_EQ(events, QStringList({"running", "0", "servers", "timestamp", "idle", "finished"}));
    EXPECT_GT(optimizer->testTimestamp(), 0u);
}

TEST_F(DnsOptimizerTest, StopMidTestRanksNothing) {
    resolvers.setDelay(2, 5);
    auto optimizer = make({{"A", loopback(2), ""}});
    QSignalSpy finished(optimizer.get(), &DnsOptimizer::testFinished);
    QSignalSpy servers(optimizer.get(), &DnsOptimizer::serversChanged);
    ASSERT_TRUE(optimizer->startTest());
    QTest::qWait(300);
    optimizer->stopTest();
    ASSERT_EQ(finished.count(), 1);  // inside the call
    EXPECT_FALSE(finished.front().at(0).toBool());
    EXPECT_FALSE(optimizer->testRunning());
    optimizer->stopTest();
    QTest::qWait(1200);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(servers.count(), 0);
    EXPECT_EQ(optimizer->testTimestamp(), 0u);
    EXPECT_EQ(server(*optimizer, "A")->index(), -1);
    EXPECT_EQ(server(*optimizer, "A")->responseTimeMs(), 201);
}

// The adapters' side: three resolvers that answer at once, the ranking of one short test.
class DnsOptimizerAdaptersTest : public DnsOptimizerTest {
protected:
    std::unique_ptr<DnsOptimizer> makeRanked() {
        DnsOptimizerConfig cfg = config(table());
        cfg.testLength = 300ms;
        auto optimizer = std::make_unique<DnsOptimizer>(&settings.storage(), cfg);
        EXPECT_TRUE(runTest(*optimizer));
        return optimizer;
    }
    static std::vector<DnsResolverEntry> table() {
        return {{"Google", loopback(2), loopback(3)},
                {"Cloudflare", loopback(4), loopback(5)},
                {"Quad9", loopback(6), loopback(7)}};
    }
    int indexOf(const DnsOptimizer& optimizer, const QString& name) {
        return server(optimizer, name)->index();
    }
    QString saved(Setting& setting) { return setting.read().toString(); }
    Setting& primary() { return settings->dns_optimizer.sys_primary_dns; }
    Setting& secondary() { return settings->dns_optimizer.sys_secondary_dns; }
    Setting& record() { return settings->dns_optimizer.adapters_before; }
    static int flushes() {
        return std::static_pointer_cast<RecordedDnsCacheFlush>(dnsCacheFlushApi())->calls();
    }

    void SetUp() override {
        setDnsCacheFlushApi(nullptr);
        adapters.setResolvConf({"10.1.1.1", "10.1.1.2"});
    }
};

TEST_F(DnsOptimizerAdaptersTest, SavedPairIsTheWindowsServersBeforeTheFirstMove) {
    auto optimizer = makeRanked();
    EXPECT_EQ(optimizer->currentServer()->name(), "Windows");
    ASSERT_TRUE(optimizer->setServer(indexOf(*optimizer, "Cloudflare")));
    EXPECT_EQ(AdapterFixture::adapterServers("lo"), loopback(4) + "," + loopback(5));
    EXPECT_EQ(optimizer->currentServer()->name(), "Cloudflare");
    EXPECT_TRUE(optimizer->optimizedServerInUse());
    // A later change of the system's servers does not reach the saved pair.
    adapters.setResolvConf({"10.3.3.3"});
    ASSERT_TRUE(optimizer->setServer(indexOf(*optimizer, "Quad9")));
    EXPECT_EQ(AdapterFixture::adapterServers("lo"), loopback(6) + "," + loopback(7));
    EXPECT_EQ(saved(primary()), "10.1.1.1");
    EXPECT_EQ(saved(secondary()), "10.1.1.2");
    EXPECT_EQ(flushes(), 2);

    // The next run shows the saved pair as the Windows entry while the optimised server is in use...
    optimizer.reset();
    DnsOptimizer next(&settings.storage(), config(table()));
    EXPECT_EQ(next.currentServer()->name(), "Quad9");
    EXPECT_EQ(server(next, "Windows")->primaryIp(), "10.1.1.1");
    EXPECT_EQ(server(next, "Windows")->secondaryIp(), "10.1.1.2");
    // ...and forgets it once the user changed the adapter elsewhere.
    AdapterFixture::setAdapterServers("lo", "");
    ASSERT_TRUE(next.startTest());
    next.stopTest();
    EXPECT_EQ(saved(primary()), "");
    EXPECT_EQ(saved(record()), "");
    EXPECT_EQ(server(next, "Windows")->primaryIp(), "10.3.3.3");
    EXPECT_EQ(next.currentServer()->name(), "Windows");
}

TEST_F(DnsOptimizerAdaptersTest, ResetGivesEachAdapterBackExactlyWhatItHad) {
    for (const QString& before : {QStringLiteral("10.9.8.7,10.9.8.6"), QString()}) {
        SCOPED_TRACE(before.isEmpty() ? "automatic" : "static");
        AdapterFixture::setAdapterServers("lo", before);
        const QByteArray bytes = adapters.standInBytes();
        auto optimizer = makeRanked();
        ASSERT_TRUE(optimizer->setServer(indexOf(*optimizer, "Google")));
        ASSERT_EQ(AdapterFixture::adapterServers("lo"), loopback(2) + "," + loopback(3));
        ASSERT_NE(saved(record()), "");
        ASSERT_TRUE(optimizer->resetWindowsDefault());
        EXPECT_EQ(adapters.standInBytes(), bytes);
        EXPECT_EQ(saved(record()), "");
        EXPECT_EQ(saved(primary()), "");
        EXPECT_EQ(optimizer->currentServer()->name(), "Windows");
        EXPECT_FALSE(optimizer->optimizedServerInUse());
        EXPECT_EQ(server(*optimizer, "Windows")->primaryIp(), "10.1.1.1");
    }
}

TEST_F(DnsOptimizerAdaptersTest, OutcomesArriveOnTheNextTurn) {
    AdapterFixture::setAdapterServers("lo", loopback(2) + "," + loopback(3));
    auto optimizer = makeRanked();
    QSignalSpy unchanged(optimizer.get(), &DnsOptimizer::serverUnchanged);
    QSignalSpy changed(optimizer.get(), &DnsOptimizer::serverChanged);
    QSignalSpy error(optimizer.get(), &DnsOptimizer::serverChangeError);
    const QByteArray bytes = adapters.standInBytes();
    ASSERT_TRUE(optimizer->setServer(optimizer->currentServer()->index()));
    EXPECT_EQ(unchanged.count(), 0);
    ASSERT_TRUE(unchanged.wait(1000));
    EXPECT_EQ(unchanged.front().at(0).toString(), "Google");
    EXPECT_EQ(adapters.standInBytes(), bytes);
    EXPECT_EQ(flushes(), 0);

    // Without an adapter nothing can change: an error, the saved pair untouched.
    adapters.setAdapters({});
    ASSERT_TRUE(optimizer->setServer(indexOf(*optimizer, "Quad9")));
    EXPECT_EQ(error.count(), 0);
    ASSERT_TRUE(error.wait(1000));
    EXPECT_EQ(error.front().at(0).toString(), "Quad9");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(saved(primary()), "");
    EXPECT_FALSE(optimizer->resetWindowsDefault());
}

TEST_F(DnsOptimizerAdaptersTest, IndexBelowOneChoosesNothing) {
    // Before the first ranking every server has index -1; only a rank chooses.
    DnsOptimizer optimizer(&settings.storage(), config(table()));
    QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
    QSignalSpy error(&optimizer, &DnsOptimizer::serverChangeError);
    for (int index : {-1, 0, 4, 99}) {
        EXPECT_FALSE(optimizer.setServer(index)) << index;
    }
    QTest::qWait(50);
    EXPECT_EQ(changed.count() + error.count(), 0);
    EXPECT_EQ(AdapterFixture::adapterServers("lo"), "");
    EXPECT_EQ(saved(record()), "");
}

namespace {

const char* const CrashHelperVariable = "MORVANE_DNS_OPTIMIZER_CRASH_HELPER";

}  // namespace

// Run by CrashBetweenRecordAndPair in a process of its own: moves the adapters to Google and dies
// right after the first adapter changed.
TEST(DnsOptimizerCrashHelper, DISABLED_SetServerUntilKilled) {
    const QStringList paths = qEnvironmentVariable(CrashHelperVariable).split('\n');
    if (paths.size() != 4) {
        GTEST_SKIP() << "only run by CrashBetweenRecordAndPair";
    }
    StandInState::instance().setPath(paths[1]);
    DiskStorage storage(nullptr);
    QString error;
    ASSERT_TRUE(storage.open(QDir(paths[0]), error)) << error.toStdString();
    DnsOptimizerConfig config;
    config.servers = {{"Google", loopback(2), loopback(3)}};
    config.routeTable = paths[2];
    config.resolvConf = paths[3];
    config.testLength = 100ms;
    config.adapterWritten = [](const QUuid&) { std::raise(SIGKILL); };
    DnsOptimizer optimizer(&storage, config);
    ASSERT_TRUE(runTest(optimizer));
    optimizer.setServer(AdapterFixture::server(optimizer, "Google")->index());
    FAIL() << "the helper outlived the adapter's change";
}

TEST_F(DnsOptimizerAdaptersTest, CrashBetweenRecordAndPairLosesNothing) {
    struct Case {
        const char* name;
        QString before;
        QString windowsPrimary;
        QString windowsSecondary;
    };
    const std::vector<Case> cases{{"static", "10.9.8.7,10.9.8.6", "10.9.8.7", "10.9.8.6"},
                                  {"automatic", "", "10.1.1.1", "10.1.1.2"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AdapterFixture::setAdapterServers("lo", test.before);
        (void)record().erase();
        const QByteArray bytes = adapters.standInBytes();
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(CrashHelperVariable,
                           QStringList{settings.folder(), StandInState::instance().path(),
                                       adapters.routeTable(), adapters.resolvConf()}
                               .join('\n'));
        helper.setProcessEnvironment(environment);
        helper.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=DnsOptimizerCrashHelper.DISABLED_SetServerUntilKilled",
                      "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(helper.waitForFinished(60000));
        ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << helper.readAll().toStdString();

        // What the killed run left: the adapter changed, the record written, no pair.
        StandInState::instance().setPath(StandInState::instance().path());
        settings.reopen();
        ASSERT_EQ(AdapterFixture::adapterServers("lo"), loopback(2) + "," + loopback(3));
        ASSERT_EQ(saved(primary()), "");
        ASSERT_NE(saved(record()), "");

        auto optimizer = makeRanked();
        EXPECT_EQ(optimizer->currentServer()->name(), "Google");
        EXPECT_EQ(server(*optimizer, "Windows")->primaryIp(), test.windowsPrimary);
        EXPECT_EQ(server(*optimizer, "Windows")->secondaryIp(), test.windowsSecondary);
        ASSERT_TRUE(optimizer->resetWindowsDefault());
        EXPECT_EQ(adapters.standInBytes(), bytes);
    }
}
