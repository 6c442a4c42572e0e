// Multi-internet end to end (root): a home with two uplinks to an "internet" namespace that holds
// the local service, its bridges on the internet's test-network address and an echo server. The
// interfaces model finds both uplinks online as the service sees them and hands them to the relay
// library; a relayed connection leaves over the faster uplink, and over the other once that one is
// deselected or goes down.
#include <gtest/gtest.h>

#include <QFile>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

#include "network/network_interfaces_model.h"
#include "platform/libmorvane/network_map.h"
#include "tests/network/network_test_host.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/platform/pool_events.h"
#include "tests/platform/relay_test_peers.h"

using namespace std::chrono_literals;
using testing_support::run_ip;
namespace asio = boost::asio;

namespace {

const char* const internetAddress = "198.18.9.1";
constexpr libmorvane::BridgeServerID bridge = 201;
constexpr libmorvane::FinalServerID frankfurt = 301;
// The round trips the test gives the routes: the second uplink is the fast one.
constexpr libmorvane::Ping viaDefault = 80;
constexpr libmorvane::Ping viaFirst = 60;
constexpr libmorvane::Ping viaSecond = 5;

// Bytes the interface of the calling thread's namespace has sent.
std::uint64_t sentBytes(const QString& name) {
    QFile dev(QStringLiteral("/proc/thread-self/net/dev"));
    if (!dev.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : dev.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == name.toLatin1()) {
            const auto fields = line.mid(colon + 1).simplified().split(' ');
            return fields.size() > 8 ? fields[8].toULongLong() : 0;
        }
    }
    return 0;
}

class MultiPathE2E : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        uplinks = testing_support::NetnsUplinks::create(&whyNot);
        if (!uplinks) {
            GTEST_SKIP() << whyNot;
        }
        {
            // Made here, the service's and the echo server's sockets and threads stay in the internet.
            testing_support::EnteredNetns internet(uplinks->internet_path());
            ASSERT_TRUE(internet.entered());
            auto options = testing_support::localServiceOptions();
            options.address = internetAddress;
            options.bridge_address = asio::ip::make_address(internetAddress);
            options.speedtest_servers = false;
            local = testing_support::LibraryWithLocalService::withOptions(std::move(options));
            echo = std::make_unique<testing_support::EchoServers>();  // the internet's own loopback
        }
        libmorvane::ServiceConfig config;
        config.default_endpoints = {{internetAddress, local->service().port()}};
        config.ca_file = testing_support::devCaFile();
        libmorvane::configure(config);
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(
            QSslCertificate::fromPath(QString::fromStdString(testing_support::devCaFile())));
        QSslConfiguration::setDefaultConfiguration(tls);

        home = std::make_unique<testing_support::EnteredNetns>(uplinks->home_path());
        ASSERT_TRUE(home->entered());
        firstIndex = QNetworkInterface::interfaceFromName(QStringLiteral("u1")).index();
        secondIndex = QNetworkInterface::interfaceFromName(QStringLiteral("u2")).index();
        client = std::make_unique<testing_support::ApiOnThread>();
        const auto& data = local->service().data();
        auto signIn =
            testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password});
        signIn.restricted_bridge_ids = {bridge};
        const auto error = client->start(signIn);
        ASSERT_FALSE(error.failed()) << error.message();

        host.webHost = QString::fromLatin1(internetAddress);
        host.webPort = local->service().port();
        host.onHandOver = [this](const std::vector<libmorvane::NetworkInterface>& interfaces) {
            client->on_io([&] {
                auto map = client->api()->get_nullable_network_map();
                map->set_multi_internet_interfaces(interfaces);
                map->record_client_ping(libmorvane::kDefaultInterface, bridge, false, viaDefault);
                for (const auto& adapter : interfaces) {
                    map->record_client_ping(adapter.index, bridge, false,
                                            adapter.index == secondIndex ? viaSecond : viaFirst);
                }
                return 0;
            });
        };
        model = std::make_unique<NetworkInterfacesModel>();
        model->setDiscoverySettings(
            quickDiscovery({QHostAddress(QString::fromLatin1(internetAddress)), local->service().port()}));
    }
    void TearDown() override {
        model.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        client.reset();
        home.reset();
        echo.reset();
        if (local) {
            testing_support::expectNoUnexpectedRequests(local->service().recorder());
        }
        local.reset();
    }

    std::shared_ptr<NetworkInterface> available(int index) const {
        for (const auto& iface : model->availableInterfaces()) {
            if (iface->index == index) {
                return iface;
            }
        }
        return nullptr;
    }

    // Relays a stream to the echo server and back; the index of the interface its bridge socket
    // left from, -1 when it did not arrive.
    int relay(const std::string& bytes) {
        libmorvane::CreateConnectionArgs args;
        args.app_id = {1, false};
        args.protocol = libmorvane::protocol_tcp;
        args.tcp_routes = 1;
        args.final_server = {frankfurt, libmorvane::fs_static};
        args.destination = libmorvane::AddressSlot::from_ipv4(asio::ip::address_v4::loopback().to_uint());
        args.destination_port = echo->tcp_port();
        args.process =
            std::make_shared<libmorvane::ProcessInformation>(libmorvane::ProcessInformation{"game.exe", 42});
        auto created = client->on_io([&] { return client->api()->create_bridge_pool(args); });
        auto* pool = std::get_if<std::shared_ptr<libmorvane::BridgePool>>(&created);
        if (!pool) {
            ADD_FAILURE() << "no pool: " << std::get<libmorvane::Error>(created).message();
            return -1;
        }
        const auto id = (*pool)->id();
        const bool sent = client->on_io([&] {
            return (*pool)->start(nullptr, 0) == MORVANE_OK &&
                   (*pool)->send_payload(bytes.data(), bytes.size()) == MORVANE_OK;
        });
        const bool echoed = sent && recorded.wait(id, [&](const auto& record) {
            return record.received.size() == bytes.size();
        });
        const auto sockets = recorded.sockets_of(id);
        const auto socket = sockets.empty() ? nullptr : sockets[0].socket.lock();
        const int index = socket ? socket->network_interface().index : -1;
        client->on_io([&] {
            (*pool)->close("done");
            return 0;
        });
        return echoed ? index : -1;
    }

    std::unique_ptr<testing_support::NetnsUplinks> uplinks;
    std::unique_ptr<testing_support::LibraryWithLocalService> local;
    std::unique_ptr<testing_support::EchoServers> echo;
    std::unique_ptr<testing_support::EnteredNetns> home;
    testing_support::PoolEvents recorded;
    std::unique_ptr<testing_support::ApiOnThread> client;
    TestNetworkHost host;
    std::unique_ptr<NetworkInterfacesModel> model;
    int firstIndex = 0;
    int secondIndex = 0;
};

TEST_F(MultiPathE2E, ConnectionsTakeTheFasterUplinkAndMoveWhenItGoes) {
    QSignalSpy finished(model.get(), &NetworkInterfacesModel::finished);
    ASSERT_TRUE(model->startDiscovery(false, true));  // as multi-internet is switched on
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 10000));

    // Both online, each with the address and provider the service saw it come from.
    struct Seen {
        int index;
        const char* publicIPv4;
        const char* isp;
    };
    for (const auto& [index, publicIPv4, isp] : {Seen{firstIndex, "198.18.1.2", "First Uplink Telecom"},
                                                 Seen{secondIndex, "198.18.2.2", "Second Uplink Cable"}}) {
        const auto iface = available(index);
        ASSERT_TRUE(iface) << publicIPv4;
        EXPECT_TRUE(iface->isActive()) << publicIPv4;
        EXPECT_EQ(iface->publicIPv4, publicIPv4);
        EXPECT_EQ(iface->isp, isp);
    }
    EXPECT_EQ(client->on_io([&] {
        return client->api()->get_nullable_network_map()->multi_internet_interfaces().size();
    }),
              2u);

    // The bytes go where the socket says: a quarter of a megabyte shows against the probes.
    const std::string payload(256 * 1024, 'm');
    const auto sentBefore = std::pair{sentBytes("u1"), sentBytes("u2")};
    EXPECT_EQ(relay(payload), secondIndex);
    EXPECT_GE(sentBytes("u2") - sentBefore.second, payload.size());
    EXPECT_LT(sentBytes("u1") - sentBefore.first, payload.size() / 4);

    // Deselected, the fast uplink carries no new connection; chosen again, it does.
    const QString secondMac = available(secondIndex)->macAddress;
    ASSERT_TRUE(model->setInterfaceEnabled(secondMac, false));
    const auto firstBefore = sentBytes("u1");
    EXPECT_EQ(relay(payload), firstIndex);
    EXPECT_GE(sentBytes("u1") - firstBefore, payload.size());
    ASSERT_TRUE(model->setInterfaceEnabled(secondMac, true));
    EXPECT_EQ(relay("again"), secondIndex);

    // Down, it is announced and handed over no more.
    QSignalSpy disconnected(model.get(), &NetworkInterfacesModel::interfaceDisconnected);
    ASSERT_TRUE(run_ip({"-n", uplinks->internet(), "link", "set", "u2p", "down"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }, 15000));
    EXPECT_EQ(disconnected.first().first().toString(), "u2");
    ASSERT_EQ(host.handOvers.back().size(), 1u);
    EXPECT_EQ(host.handOvers.back()[0].index, firstIndex);
    EXPECT_EQ(relay("after the loss"), firstIndex);
}

}  // namespace
