// The network interfaces model over a host with two uplinks to an "internet" namespace (root): what
// a discovery publishes, the saved choice, route pings and hand-overs, the watching that starts a
// new discovery, and pauses.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTest>
#include <algorithm>

#include "network/ip_info.h"
#include "network/network_interfaces_model.h"
#include "tests/devservice/https_client.h"
#include "tests/devservice/service_fixture.h"
#include "tests/network/network_test_host.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;
using testing_support::run_ip;

namespace {

const QString firstMac = QStringLiteral("02:4D:00:00:01:02");
const QString secondMac = QStringLiteral("02:4D:00:00:02:02");

class InterfaceDiscovery : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        uplinks = testing_support::NetnsUplinks::create(&whyNot);
        if (!uplinks) {
            GTEST_SKIP() << whyNot;
        }
        {
            testing_support::EnteredNetns internet(uplinks->internet_path());
            ASSERT_TRUE(internet_.listen(QHostAddress(QStringLiteral("198.18.9.1")), 0));
        }
        home = std::make_unique<testing_support::EnteredNetns>(uplinks->home_path());
        ASSERT_TRUE(home->entered());
        captureLogLines(lines);
        host.webPort = 1;  // nothing listens: the public-address lookups fail at once
        model = std::make_unique<NetworkInterfacesModel>();
        model->setDiscoverySettings(
            quickDiscovery({QHostAddress(QStringLiteral("198.18.9.1")), internet_.serverPort()}));
    }
    void TearDown() override {
        if (HasFailure()) {
            for (const auto& line : lines) {
                fprintf(stderr, "LOG %s\n", line.c_str());
            }
        }
        model.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        home.reset();
        Log::resetForTesting();
    }

    // Runs one discovery to its end.
    void discover(bool deferRoutePing = false, bool enableAll = false) {
        QSignalSpy finished(model.get(), &NetworkInterfacesModel::finished);
        ASSERT_TRUE(model->startDiscovery(deferRoutePing, enableAll));
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 5000));
    }
    std::shared_ptr<NetworkInterface> available(const QString& mac) const {
        for (const auto& iface : model->availableInterfaces()) {
            if (iface->macAddress == mac) {
                return iface;
            }
        }
        return nullptr;
    }
    int logged(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    std::unique_ptr<testing_support::NetnsUplinks> uplinks;
    QTcpServer internet_;
    std::unique_ptr<testing_support::EnteredNetns> home;
    std::vector<std::string> lines;
    TestNetworkHost host;
    std::unique_ptr<NetworkInterfacesModel> model;
};

TEST_F(InterfaceDiscovery, PublishesBothUplinksAndPutsThemInUseWhenNoneWasChosen) {
    QSignalSpy found(model.get(), &NetworkInterfacesModel::interfaceFound);
    std::vector<std::string> order;
    QObject::connect(model.get(), &NetworkInterfacesModel::discoveryRunningChanged,
                     [&](bool running) { order.push_back(running ? "running" : "stopped"); });
    QObject::connect(model.get(), &NetworkInterfacesModel::finished, [&] { order.push_back("finished"); });
    discover();
    EXPECT_EQ(order, (std::vector<std::string>{"running", "stopped", "finished"}));
    ASSERT_EQ(model->availableInterfaces().size(), 2u);
    EXPECT_EQ(found.count(), 2);
    for (const auto& iface : model->availableInterfaces()) {
        EXPECT_TRUE(iface->ipv4Online) << iface->name.toStdString();
        EXPECT_TRUE(iface->isActive());
        EXPECT_TRUE(iface->routesPinged);
    }
    EXPECT_EQ(model->enabledInterfaceNames(), (QStringList{"u1", "u2"}));
    EXPECT_EQ(logged("No multi-internet interface was enabled, enabling all"), 1);
    EXPECT_EQ(host.savedChoice, firstMac + "," + secondMac);
    ASSERT_FALSE(host.handOvers.empty());
    const auto& records = host.handOvers.back();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].index, available(firstMac)->index);
    EXPECT_EQ(records[0].ipv4, (std::array<std::uint8_t, 4>{198, 18, 1, 2}));
    EXPECT_EQ(records[1].ipv4, (std::array<std::uint8_t, 4>{198, 18, 2, 2}));
    EXPECT_EQ(host.routePings, std::vector<int>{4});
    // The uplinks' link-local IPv6 addresses are not probed; the loopback's are not even named.
    EXPECT_EQ(logged("Ignore address fe80::"), 2);
    EXPECT_EQ(logged("Found IP for network interface"), 2);
}

TEST_F(InterfaceDiscovery, KeepsTheSavedChoiceAndSwitchesOneUplinkAtATime) {
    // Letter case counts: the second entry chooses nothing.
    host.savedChoice = firstMac + "," + secondMac.toLower();
    discover();
    ASSERT_EQ(model->availableInterfaces().size(), 2u);
    EXPECT_TRUE(available(firstMac)->isActive());
    EXPECT_FALSE(available(secondMac)->useInMultiInternet());
    ASSERT_EQ(host.handOvers.back().size(), 1u);

    EXPECT_FALSE(model->setInterfaceEnabled(secondMac.toLower(), true));
    const auto handOvers = host.handOvers.size();
    EXPECT_TRUE(model->setInterfaceEnabled(firstMac, true));  // as it is: nothing happens
    EXPECT_EQ(host.handOvers.size(), handOvers);
    EXPECT_TRUE(model->setInterfaceEnabled(secondMac, true));
    EXPECT_EQ(host.handOvers.back().size(), 2u);
    EXPECT_EQ(host.routePings, (std::vector<int>{4, 5}));
    EXPECT_EQ(host.savedChoice, firstMac + "," + secondMac.toLower() + "," + secondMac);

    // The last one in use switched off asks once in the model's life for a ping of the default route.
    EXPECT_TRUE(model->setInterfaceEnabled(firstMac, false));
    EXPECT_TRUE(model->setInterfaceEnabled(secondMac, false));
    EXPECT_TRUE(host.handOvers.back().empty());
    EXPECT_TRUE(model->setInterfaceEnabled(secondMac, true));
    EXPECT_TRUE(model->setInterfaceEnabled(secondMac, false));
    EXPECT_EQ(host.routePings, (std::vector<int>{4, 5, 5}));
    EXPECT_EQ(host.savedChoice, secondMac.toLower());
}

TEST_F(InterfaceDiscovery, ALostUplinkStartsADiscoveryAndIsAnnounced) {
    discover();
    QSignalSpy running(model.get(), &NetworkInterfacesModel::discoveryRunningChanged);
    QSignalSpy finished(model.get(), &NetworkInterfacesModel::finished);
    QSignalSpy disconnected(model.get(), &NetworkInterfacesModel::interfaceDisconnected);
    ASSERT_TRUE(run_ip({"-n", uplinks->internet(), "link", "set", "u2p", "down"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() >= 1; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }, 2000));
    EXPECT_EQ(disconnected.first().first().toString(), "u2");
    EXPECT_EQ(logged("Interface u2 online status changed, restarting discovery"), 1);
    ASSERT_TRUE(available(secondMac));  // still chosen, no longer online
    EXPECT_FALSE(available(secondMac)->isActive());
    ASSERT_EQ(host.handOvers.back().size(), 1u);
    EXPECT_EQ(host.handOvers.back()[0].ipv4, (std::array<std::uint8_t, 4>{198, 18, 1, 2}));
}

// The machine's flags: the unbound probes reach nothing (their port is closed), yet an uplink that
// the discovery found online keeps the machine online; losing every uplink loses it.
TEST_F(InterfaceDiscovery, TheFlagsFollowWhatTheDiscoveryFound) {
    NetworkInterfacesModel::ConnectivitySettings unbound;
    unbound.ipv4Targets = {{QHostAddress(QStringLiteral("198.18.9.1")), 1}};
    unbound.ipv6Targets = {{QHostAddress(QHostAddress::LocalHostIPv6), 1}};
    unbound.probePeriod = 250ms;
    unbound.attemptTimeout = 150ms;
    model->startConnectivityCheck(unbound, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->hasInternetConnection(); }, 5000));
    QSignalSpy any(model.get(), &NetworkInterfacesModel::hasInternetConnectionChanged);
    discover();
    EXPECT_TRUE(model->ipv4Online());
    EXPECT_FALSE(model->ipv6Online());  // the uplinks have no usable IPv6 address
    EXPECT_TRUE(model->hasInternetConnection());
    ASSERT_EQ(any.count(), 1);

    for (const char* link : {"u1p", "u2p"}) {
        ASSERT_TRUE(run_ip({"-n", uplinks->internet(), "link", "set", link, "down"}));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->hasInternetConnection(); }, 10000));
    EXPECT_FALSE(model->ipv4Online());
    EXPECT_EQ(any.count(), 2);
    EXPECT_EQ(logged("[NetworkInterfaces] Internet connection lost"), 2);
}

TEST_F(InterfaceDiscovery, ANewAddressStartsADiscovery) {
    discover();
    QSignalSpy finished(model.get(), &NetworkInterfacesModel::finished);
    ASSERT_TRUE(run_ip({"-n", uplinks->home(), "addr", "add", "198.18.1.3/24", "dev", "u1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() >= 1; }, 8000));
    EXPECT_GE(logged("IP change detected for interface: " + firstMac.toStdString()), 1);
    EXPECT_EQ(available(firstMac)->addresses.size(), 2u);
}

TEST_F(InterfaceDiscovery, PausesEndWithTheNewestAndResumeOnlyWhatRan) {
    // Before any discovery nothing watches: a pause's end starts nothing, or the uplinks would be
    // found new against the empty reference.
    model->pauseConnectivityCheck(400);
    QTest::qWait(200);
    model->pauseConnectivityCheck(400);
    QTest::qWait(300);
    EXPECT_EQ(logged("Connectivity check resumed"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged("Connectivity check resumed") == 1; }, 2000));
    EXPECT_EQ(logged("Connectivity check paused"), 1);
    QTest::qWait(700);
    EXPECT_EQ(logged("New interface detected"), 0);
    EXPECT_FALSE(model->discoveryRunning());

    // After a discovery the watching runs, and comes back after a pause.
    discover();
    model->pauseConnectivityCheck(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged("Connectivity check resumed") == 2; }, 2000));
    QSignalSpy finished(model.get(), &NetworkInterfacesModel::finished);
    ASSERT_TRUE(run_ip({"-n", uplinks->home(), "addr", "add", "198.18.2.3/24", "dev", "u2"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() >= 1; }, 8000));
    model->pauseConnectivityCheck(0);
    EXPECT_EQ(logged("Connectivity check paused"), 2);
}

TEST_F(InterfaceDiscovery, IsRefusedUnderTheFrameFilterKitAndStopsOnRequest) {
    host.frameFilterKit = true;
    QSignalSpy finished(model.get(), &NetworkInterfacesModel::finished);
    EXPECT_FALSE(model->startDiscovery(false, false));
    host.frameFilterKit = false;
    ASSERT_TRUE(model->startDiscovery(false, false));
    EXPECT_TRUE(model->startDiscovery(true, true));  // running: the first call's arguments stay
    EXPECT_TRUE(model->stopDiscovery());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(model->discoveryRunning());
    EXPECT_TRUE(model->availableInterfaces().empty());
    host.hasNetworkMapController = false;
    discover();
    EXPECT_EQ(logged("[NetworkInterfaces] Network map controller is not defined."), 1);
    model->clear();
    EXPECT_TRUE(model->availableInterfaces().empty());
    EXPECT_TRUE(host.handOvers.back().empty());
}

// The local service answers the discovery's public-address lookups late (its control interface
// scripts the delays): the answer that comes after the discovery's end but within the lookup's
// limit still reaches its adapter and is announced; the one past the limit ends as failed.
TEST_F(InterfaceDiscovery, LookupsOutliveTheDiscoveryUntilTheirAnswerOrTheirLimit) {
    IpInfoConfig config;
    config.timeout = 4000ms;
    setIpInfoConfig(config);
    std::unique_ptr<devservice::DevService> service;
    const QString serviceHost = QStringLiteral("198.18.9.1");
    const QString ca = QString::fromStdString(testing_support::devCaFile());
    {
        testing_support::EnteredNetns internet(uplinks->internet_path());
        auto options = testing_support::localServiceOptions();
        options.address = serviceHost.toStdString();
        options.bridges = false;
        options.speedtest_servers = false;
        service = std::make_unique<devservice::DevService>(options);
        const QByteArray script = R"({"method": "GET", "path": "/v1/ip_info", "replies": [
            {"body": {"ip": "203.0.113.7", "region": "BE", "countryCode": "DE", "country": "Germany",
                      "city": "Berlin", "asn": "AS64500", "isp": "Slow Net"}, "delay_ms": 2500},
            {"body": {"ip": "203.0.113.8"}, "delay_ms": 9000}]})";
        HttpsClient control(service->port(), ca, serviceHost);
        ASSERT_EQ(control
                      .send("POST", "/control/script", script,
                            {{"X-Control-Key", QByteArray::fromStdString(service->control_key())}})
                      .status,
                  200);
    }
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(ca));
    QSslConfiguration::setDefaultConfiguration(tls);
    host.webHost = serviceHost;
    host.webPort = service->port();

    QSignalSpy late(model.get(), &NetworkInterfacesModel::publicAddressFound);
    discover();
    ASSERT_EQ(model->availableInterfaces().size(), 2u);
    for (const auto& iface : model->availableInterfaces()) {
        EXPECT_TRUE(iface->publicIPv4.isEmpty()) << "no answer yet when the discovery ends";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return late.count() == 1; }, 6000));
    const auto answered = late.first().first().value<std::shared_ptr<NetworkInterface>>();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->publicIPv4, QStringLiteral("203.0.113.7"));
    EXPECT_EQ(answered->isp, QStringLiteral("Slow Net"));
    EXPECT_EQ(logged("Done (success=1)"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged("Done (success=0)") == 1; }, 8000));
    EXPECT_EQ(logged("No answer within 4000 ms"), 1);
    EXPECT_EQ(late.count(), 1) << "a failed lookup changes nothing";
    for (const auto& iface : model->availableInterfaces()) {
        if (iface != answered) {
            EXPECT_TRUE(iface->publicIPv4.isEmpty());
        }
    }
    setIpInfoConfig({});
}

}  // namespace
