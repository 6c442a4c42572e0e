#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "controllers/dns_optimizer.h"
#include "tests/controllers/dns_optimizer_fixture.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/temp_settings.h"

using dns_optimizer_testing::AdapterFixture;
using dns_optimizer_testing::runTest;
using testing_support::DnsTestServer;

namespace {

// The machine's own resolver, as the resolv.conf fixture names it.
const QString OwnResolver = QStringLiteral("11.77.0.53");

bool ipIn(const QString& netns, QStringList arguments) {
    arguments = QStringList{"-n", netns} + arguments;
    return QProcess::execute(QStringLiteral("ip"), arguments) == 0;
}

}  // namespace

// The shipped table and port inside a namespace of the test's own: the twenty public addresses and
// the machine's resolver on its lo, a default route over the veth, so nothing leaves it.
class DnsOptimizerNetnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        pair_ = testing_support::NetnsPair::create(&whyNot);
        if (!pair_) {
            GTEST_SKIP() << "DNS optimiser over the public table: " << whyNot;
        }
        const QString near = QFileInfo(QString::fromStdString(pair_->near_path())).fileName();
        QStringList addresses{OwnResolver};
        for (const DnsResolverEntry& entry : DnsOptimizerConfig::publicResolvers()) {
            addresses << entry.primary << entry.secondary;
        }
        for (const QString& address : addresses) {
            ASSERT_TRUE(ipIn(near, {"addr", "add", address + "/32", "dev", "lo"})) << address.toStdString();
        }
        ASSERT_TRUE(ipIn(near, {"route", "add", "default", "via", "11.77.0.1", "dev", "vn0"}));
        entered_ = std::make_unique<testing_support::EnteredNetns>(pair_->near_path());
        ASSERT_TRUE(entered_->entered());
        for (const QString& address : addresses) {
            servers_[address] = std::make_unique<DnsTestServer>(QHostAddress(address), 53);
        }
        adapters_ = std::make_unique<AdapterFixture>();
        adapters_->setResolvConf({OwnResolver});
    }
    void TearDown() override {
        servers_.clear();
        adapters_.reset();
        entered_.reset();
        pair_.reset();
    }

    // The providers' public table on port 53, answered in this namespace, with its own route table
    // and the resolv.conf fixture.
    std::unique_ptr<DnsOptimizer> make() {
        DnsOptimizerConfig config;
        config.servers = DnsOptimizerConfig::publicResolvers();
        config.port = 53;
        config.resolvConf = adapters_->resolvConf();
        return std::make_unique<DnsOptimizer>(&settings_.storage(), config);
    }
    // Both addresses of the provider answer after delayMs, or never for -1.
    void setDelay(const QString& name, int delayMs) {
        for (const DnsResolverEntry& entry : DnsOptimizerConfig::publicResolvers()) {
            if (entry.name == name) {
                for (const QString& address : {entry.primary, entry.secondary}) {
                    if (delayMs < 0) {
                        servers_.at(address)->script(
                            std::deque<DnsTestServer::Step>(1000, DnsTestServer::Drop));
                    } else {
                        servers_.at(address)->setDelay(std::chrono::milliseconds(delayMs));
                    }
                }
            }
        }
    }

    std::unique_ptr<testing_support::NetnsPair> pair_;
    std::unique_ptr<testing_support::EnteredNetns> entered_;
    std::map<QString, std::unique_ptr<DnsTestServer>> servers_;
    std::unique_ptr<AdapterFixture> adapters_;
    testing_support::TempSettings settings_;
};

TEST_F(DnsOptimizerNetnsTest, ShippedTableRanksByDelay) {
    // Later providers answer faster, 10 ms apart; the machine's own resolver stands half-way
    // between two of them, so a busy machine's late replies (a few milliseconds) keep the order.
    const QStringList expected{"Quad9",   "Neustar",  "Comodo Secure", "Control D",  "NextDNS", "Windows",
                               "Adguard", "Verisign", "OpenDNS",       "Cloudflare", "Google"};
    int delay = 100;
    for (const DnsResolverEntry& entry : DnsOptimizerConfig::publicResolvers()) {
        setDelay(entry.name, delay);
        delay -= 10;
    }
    servers_.at(OwnResolver)->setDelay(std::chrono::milliseconds(55));
    auto optimizer = make();
    ASSERT_TRUE(optimizer->available());
    ASSERT_TRUE(runTest(*optimizer));
    // The Windows entry is current, out of the list but with its rank.
    QList<DnsServer*> all = optimizer->allServers();
    std::sort(all.begin(), all.end(), [](DnsServer* a, DnsServer* b) { return a->index() < b->index(); });
    QStringList ranked;
    QStringList times;
    for (const DnsServer* server : all) {
        ranked << server->name();
        times << QStringLiteral("%1 %2").arg(server->name()).arg(server->responseTimeMs());
    }
    EXPECT_EQ(ranked, expected) << times.join(", ").toStdString();
    EXPECT_EQ(optimizer->servers().size(), 10);
    EXPECT_TRUE(all.front()->isFastest());
    EXPECT_EQ(all.front()->status(), DnsServer::Status::Good);
}

TEST_F(DnsOptimizerNetnsTest, SilentProviderIsUnresponsive) {
    setDelay("Quad9", -1);
    auto optimizer = make();
    ASSERT_TRUE(runTest(*optimizer));
    DnsServer* quad9 = AdapterFixture::server(*optimizer, "Quad9");
    EXPECT_EQ(quad9->responseTimeMs(), 201);
    EXPECT_EQ(quad9->status(), DnsServer::Status::Unresponsive);
    EXPECT_EQ(optimizer->servers().back(), quad9);
    EXPECT_LT(AdapterFixture::server(*optimizer, "Google")->responseTimeMs(), 201);
}

TEST_F(DnsOptimizerNetnsTest, WindowsEntryWithGooglesPairIsQueriedAsGoogle) {
    adapters_->setResolvConf({"8.8.8.8", "8.8.4.4"});
    AdapterFixture::setAdapterServers("vn0", "8.8.8.8,8.8.4.4");
    auto optimizer = make();
    ASSERT_EQ(optimizer->currentServer()->name(), "Google");
    ASSERT_TRUE(runTest(*optimizer));
    QTest::qWait(100);  // the last cycle's queries reach their servers
    // Cloudflare is asked once a cycle; the two entries sharing Google's pair are asked once a cycle
    // per address, so the first cycle, where both would take the primary, asks it once.
    const auto asked = [&](const char* address) { return servers_.at(address)->received().size(); };
    const std::size_t cycles = asked("1.1.1.1") + asked("1.0.0.1");
    ASSERT_GE(cycles, 10u);
    EXPECT_LE(asked("8.8.8.8"), cycles);
    EXPECT_LE(asked("8.8.4.4"), cycles);
    EXPECT_EQ(asked("8.8.8.8") + asked("8.8.4.4"), 2 * cycles - 1);
    for (const DnsServer* server : optimizer->servers()) {
        EXPECT_NE(server->name(), "Windows");
    }
    EXPECT_EQ(AdapterFixture::server(*optimizer, "Windows")->responseTimeMs(),
              AdapterFixture::server(*optimizer, "Google")->responseTimeMs());
}
