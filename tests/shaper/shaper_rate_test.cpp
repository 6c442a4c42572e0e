#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <future>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "shaper/traffic_shaper.h"
#include "tests/proxy/netfilter_test_support.h"
#include "tests/shaper/test_shaper_host.h"
#include "tests/support/bulk_peer.h"
#include "tests/support/kit_bulk.h"

// Real rates through the packet-filter worker on the socket-filter kit, with a
// real shaper deciding which flow control each connection runs under.

namespace {

using namespace std::chrono_literals;
using namespace netfilter_testing;
using boost::asio::ip::make_address;
using nfapi::simulation::Process;
using nfapi::simulation::TcpConnection;
using testing_support::BulkPeer;
using testing_support::kbps;

const Process kEditor{44, L"C:\\Apps\\editor.exe"};
const QString BrowserClass = QStringLiteral("C:\\Apps\\browser.exe");
const QString EditorClass = QStringLiteral("C:\\Apps\\editor.exe");
constexpr auto Measured = 3s;

class ShaperRates : public NetFilterFixture, public testing::Test {
protected:
    ShaperRates() {
        // The simulated processes' images, where the shaper's classification looks.
        for (const Process& process : {kGame, kBrowser, kEditor}) {
            const QString folder = proc.path() + "/" + QString::number(process.pid);
            QDir().mkpath(folder);
            QFile::link(QString::fromStdWString(process.path), folder + "/exe");
        }
        HostRoots roots;
        roots.proc = proc.path();
        host.shaper =
            std::make_shared<TrafficShaper>(shaper_host, std::make_shared<ProcessClassifier>(roots));
        shaper = host.shaper;
        add_app(1, QStringLiteral("proxify { file: game.exe; remote_ip: 127.0.0.2/32; }"));
        // Relayed connections go to the local server's port: here a bulk peer.
        make_worker(local.port(), 40001);
        NetFilterTestPeer::relay_loopback(*worker);
    }
    void SetUp() override {
        ASSERT_TRUE(worker->start());
        ASSERT_TRUE(shaper->set_enabled(true));
    }

    std::shared_ptr<TcpConnection> connect(const Process& process, const char* address, char mode) {
        return testing_support::connect_to_bulk_peer(process, {make_address(address), far.port()}, mode);
    }
    // What the process received over the time, in kbps.
    double download(const Process& process, std::chrono::milliseconds over = Measured,
                    const char* to = "127.0.0.9") {
        auto connection = connect(process, to, BulkPeer::Download);
        EXPECT_EQ(connection->state(), TcpConnection::State::Connected);
        return testing_support::received_kbps(*connection, over);
    }
    // What the peer received from the process over the time, in kbps.
    double upload(const Process& process) {
        auto connection = connect(process, "127.0.0.9", BulkPeer::Upload);
        const std::vector<std::uint8_t> chunk(8 * 1024, 'u');
        const std::uint64_t before = far.uploaded();
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < Measured) {
            connection->send(chunk);
        }
        return kbps(far.uploaded() - before, std::chrono::steady_clock::now() - start);
    }

    QTemporaryDir proc;
    std::shared_ptr<shaper_testing::TestShaperHost> shaper_host =
        std::make_shared<shaper_testing::TestShaperHost>();
    BulkPeer far{"127.0.0.9"};
    BulkPeer local{"127.0.0.1"};
    std::shared_ptr<TrafficShaper> shaper;
};

TEST_F(ShaperRates, ACustomLimitHoldsEachDirection) {
    shaper->set_download_limit(10'000);
    shaper->set_upload_limit(10'000);
    ASSERT_TRUE(shaper->set_rule(BrowserClass, {ShapingPolicy::CustomLimit, 2000, 1000}, QString()));
    EXPECT_NEAR(download(kBrowser), 2000, 200);
    EXPECT_NEAR(upload(kBrowser), 1000, 100);
}

TEST_F(ShaperRates, APrimaryClassTakesMostOfTheGlobalLimit) {
    shaper->set_download_limit(4000);
    ASSERT_TRUE(shaper->set_rule(BrowserClass, {ShapingPolicy::PrimaryPrio, 0, 0}, QString()));
    auto editor = std::async(std::launch::async, [this] { return download(kEditor); });
    const double browser = download(kBrowser);
    const double secondary = editor.get();
    EXPECT_GE(browser, 0.75 * 4000);
    EXPECT_NEAR(browser + secondary, 4000, 400);
}

TEST_F(ShaperRates, RelayedFlowsAndExceptionsRunUnlimited) {
    shaper->set_download_limit(4000);
    EXPECT_NEAR(download(kEditor, 1s), 4000, 400);
    EXPECT_GT(download(kGame, 1s, "127.0.0.2"), 3 * 4000) << "the game's relayed connection";
    shaper->set_exceptions({EditorClass});
    EXPECT_GT(download(kEditor, 1s), 3 * 4000) << "the excepted editor";
}

TEST_F(ShaperRates, TheOnlyOnSlowModeLimitsInsideTheWindowAlone) {
    shaper_host->window = 4s;
    shaper->set_download_limit(4000);
    shaper->set_only_on_slow(true);
    EXPECT_GT(download(kBrowser, 1s), 3 * 4000);
    shaper->enable_temporarily();
    EXPECT_NEAR(download(kBrowser), 4000, 400);
    ASSERT_TRUE(eventually([&] { return !shaper->hasPingSpikes(); }));
    EXPECT_GT(download(kBrowser, 1s), 3 * 4000);
}

TEST_F(ShaperRates, AFloodOfDatagramsDeliversTheLimit) {
    shaper->set_upload_limit(2000);
    auto socket = nfapi::simulation::UdpSocket::open(kBrowser);
    ASSERT_TRUE(socket);
    const boost::asio::ip::udp::endpoint to{make_address("127.0.0.9"), far.port()};
    const std::vector<std::uint8_t> datagram(1000, 'd');
    socket->send_to(to, datagram);  // the worker takes its verdict on the first
    ASSERT_TRUE(eventually([&] { return far.datagram_bytes() != 0; }));
    // Twice the limit: 500 datagrams a second, sent in a burst every 10 ms.
    const std::uint64_t before = far.datagram_bytes();
    const auto start = std::chrono::steady_clock::now();
    for (auto next = start; next - start < Measured; next += 10ms) {
        for (int i = 0; i < 5; ++i) {
            socket->send_to(to, datagram);
        }
        std::this_thread::sleep_until(next + 10ms);
    }
    EXPECT_NEAR(kbps(far.datagram_bytes() - before, std::chrono::steady_clock::now() - start), 2000, 200);
}

// Blocking an application that is downloading holds the download it has running, as it refuses
// its new ones; the class's counted bytes, which the page's monitor shows, stop with it. Set back,
// the same connection runs again within the global limit.
TEST_F(ShaperRates, BlockingHoldsARunningDownload) {
    shaper->set_download_limit(4000);
    auto connection = connect(kBrowser, "127.0.0.9", BulkPeer::Download);
    ASSERT_EQ(connection->state(), TcpConnection::State::Connected);
    EXPECT_NEAR(testing_support::received_kbps(*connection, 1s), 4000, 400);
    shaper->set_only_on_slow(true);  // outside a spike period nothing else limits it
    ASSERT_TRUE(shaper->set_rule(BrowserClass, {ShapingPolicy::Block, 0, 0}, QString()));
    (void)testing_support::received_kbps(*connection, 300ms);  // what the kit let through before
    const auto counted = [&] { return shaper->get_class_stats(shaper->get_class(BrowserClass)).first; };
    const std::uint64_t before = counted();
    EXPECT_LT(testing_support::received_kbps(*connection, 2s), 1.0);
    EXPECT_LT(counted() - before, 100u);
    shaper->set_only_on_slow(false);
    ASSERT_TRUE(shaper->set_rule(BrowserClass, {}, QString()));
    EXPECT_NEAR(testing_support::received_kbps(*connection, Measured), 4000, 400);
}

TEST_F(ShaperRates, ABlockedClassGetsNoNewConnectionsWhileTheShaperIsOn) {
    ASSERT_TRUE(shaper->set_rule(BrowserClass, {ShapingPolicy::Block, 0, 0}, QString()));
    EXPECT_EQ(connect(kBrowser, "127.0.0.9", BulkPeer::Download)->state(), TcpConnection::State::Blocked);
    EXPECT_FALSE(shaper->set_enabled(false));
    EXPECT_EQ(connect(kBrowser, "127.0.0.9", BulkPeer::Download)->state(), TcpConnection::State::Connected);
}

}  // namespace
