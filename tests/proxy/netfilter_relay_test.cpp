#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_future.hpp>

#include "model/app_info.h"
#include "model/app_rules.h"
#include "model/connection.h"
#include "proxy/local_server.h"
#include "relay/client_base.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/relay_test_peers.h"
#include "tests/proxy/netfilter_test_support.h"

using namespace netfilter_testing;
namespace asio = boost::asio;
namespace simulation = nfapi::simulation;
using asio::ip::make_address;
using asio::ip::tcp;
using asio::ip::udp;

namespace {

constexpr libmorvane::FinalServerID kFrankfurt = 301;
const auto kServer = make_address("127.0.0.2");  // plays the game's server: its echo listens there

std::unique_ptr<App> relayed_game(const std::shared_ptr<const IpGroupMap>& groups) {
    const QString rules = QStringLiteral("proxify { file: game.exe; remote_ip: 127.0.0.2/32; }");
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 1;
    description->name = "Game";
    description->allowed_final_servers = {kFrankfurt};
    description->routes_configurable = true;
    description->supports_tcp = true;
    description->supports_udp = true;
    description->rules = rules.toStdString();
    auto datacenters = std::make_shared<Datacenters>();
    auto app = std::make_unique<App>(make_app_info(description, *datacenters), datacenters,
                                     parse_app_rules(1, rules, datacenters, groups), nullptr);
    app->switch_to_static_fs(kFrankfurt);
    app->enable();
    return app;
}

// The whole socket-filter path in this process: the kit plays the game, the worker
// redirects and queues, the local server hands each flow to a bridge pool of the local
// service, whose bridge carries it to an echo server on a loopback address.
struct LocalService {
    testing_support::LibraryWithLocalService local;
};

class NetFilterRelay : public LocalService, public NetFilterFixture, public ::testing::Test {
protected:
    NetFilterRelay() : echo(kServer) {
        client = std::make_shared<ClientBase>();
        EXPECT_TRUE(client->init(CommandLineInterface()));
        const auto& data = local.service().data();
        // The relay thread runs at a raised priority, and the library may reuse a connection that
        // the service is closing after its first answer: a first sign-in can fail on that alone.
        libmorvane::Error error;
        for (int attempt = 0; attempt < 3; ++attempt) {
            error = asio::co_spawn(*client->get_io_context(),
                                   client->get_api()->start(testing_support::signInOptions(
                                       data.demo_email, libmorvane::login::Password{data.demo_password})),
                                   asio::use_future)
                        .get();
            if (!error.failed()) {
                break;
            }
        }
        EXPECT_FALSE(error.failed()) << error.message();
        host.client = client;

        apps.push_back(relayed_game(host.groups));
        game = apps.back().get();
        server = std::make_shared<LocalServer>(DivertDriver::NetFilterSdk, pcb, RelayClient::of(client));
        server->connection_created = [this](const std::shared_ptr<Connection>& connection) {
            std::lock_guard lock(mutex);
            created.push_back(connection);
        };
        server->connection_close_initiated = [](const std::shared_ptr<Connection>&) {};
        server->connection_closed = [this](const std::shared_ptr<Connection>&) { ++closed; };
        server->connection_rejected = [](const std::shared_ptr<Connection>&, const char*) {};
        server->high_rtt_detected = [] {};
        const LocalServerPorts ports = server->start();
        make_worker(ports.tcp_v4, ports.tcp_v6);
        NetFilterTestPeer::relay_loopback(*worker);
        EXPECT_TRUE(worker->start());
    }
    ~NetFilterRelay() override {
        worker->request_stop(true);
        server->stop();
        client->join();
    }

    std::size_t created_count() {
        std::lock_guard lock(mutex);
        return created.size();
    }
    std::shared_ptr<Connection> last_created() {
        std::lock_guard lock(mutex);
        return created.empty() ? nullptr : created.back();
    }
    // Sends text to the echo's UDP port and gives back the reply from the echo's address.
    std::string exchange(simulation::UdpSocket& socket, const std::string& text) {
        const udp::endpoint remote{kServer, echo.udp_port()};
        socket.send_to(remote, std::vector<std::uint8_t>(text.begin(), text.end()));
        const auto reply = socket.receive(std::chrono::seconds(10));
        if (!reply) {
            return {};
        }
        EXPECT_EQ(reply->source, remote);
        return {reply->data.begin(), reply->data.end()};
    }

    testing_support::EchoServers echo;
    std::shared_ptr<ClientBase> client;
    std::shared_ptr<LocalServer> server;
    App* game = nullptr;
    std::mutex mutex;
    std::vector<std::shared_ptr<Connection>> created;
    std::atomic<int> closed{0};
};

TEST_F(NetFilterRelay, TcpConnectionIsRelayedToTheServer) {
    auto connection = simulation::TcpConnection::connect(kGame, {kServer, echo.tcp_port()});
    ASSERT_EQ(connection->state(), simulation::TcpConnection::State::Connected);
    const std::string text = "through the bridge";
    ASSERT_TRUE(connection->send(std::vector<std::uint8_t>(text.begin(), text.end())));
    std::string echoed;
    while (echoed.size() < text.size()) {
        const auto read = connection->receive(64, std::chrono::seconds(10));
        ASSERT_EQ(read.status, simulation::TcpConnection::ReadStatus::Data);
        echoed.append(read.data.begin(), read.data.end());
    }
    EXPECT_EQ(echoed, text);
    EXPECT_EQ(created_count(), 1u);
}

TEST_F(NetFilterRelay, UdpDatagramsAreRelayedBothWays) {
    auto socket = simulation::UdpSocket::open(kGame);
    ASSERT_TRUE(socket);
    EXPECT_EQ(exchange(*socket, "one"), "one");
    EXPECT_EQ(exchange(*socket, "two"), "two");
    EXPECT_EQ(created_count(), 1u);
}

TEST_F(NetFilterRelay, DisablingTheGameClosesItsRelayedUdpFlows) {
    auto socket = simulation::UdpSocket::open(kGame);
    ASSERT_EQ(exchange(*socket, "one"), "one");
    game->disable();
    worker->on_app_status_changed(game);
    EXPECT_TRUE(eventually([&] { return closed == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(NetFilterTestPeer::destination_count(*worker, socket->id()), 0u);
}

TEST_F(NetFilterRelay, DetachedUdpConnectionIsReusedThenExpires) {
    host.reuse_timeouts[{game->id(), echo.udp_port()}] = 30;
    auto first = simulation::UdpSocket::open(kGame);
    ASSERT_EQ(exchange(*first, "one"), "one");
    first->close();
    ASSERT_EQ(NetFilterTestPeer::detached_count(*worker), 1u);
    const auto connection = last_created();
    ASSERT_TRUE(connection);
    EXPECT_TRUE(connection->detached);

    // A new socket of the game to the same server takes the relayed connection over.
    auto second = simulation::UdpSocket::open(kGame);
    EXPECT_EQ(exchange(*second, "two"), "two");
    EXPECT_EQ(created_count(), 1u);
    EXPECT_EQ(NetFilterTestPeer::detached_count(*worker), 0u);

    // Without time left, the next socket's creation closes it.
    host.reuse_timeouts[{game->id(), echo.udp_port()}] = 0;
    second->close();
    ASSERT_EQ(NetFilterTestPeer::detached_count(*worker), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto third = simulation::UdpSocket::open(kGame);
    EXPECT_EQ(NetFilterTestPeer::detached_count(*worker), 0u);
    EXPECT_TRUE(eventually([&] { return closed == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(log.count("[Proxy] Closing expired detached connection: 127.0.0.2:" +
                        std::to_string(echo.udp_port())),
              1);
}

TEST_F(NetFilterRelay, WithoutReuseTheClosedSocketsFlowsAreClosed) {
    auto socket = simulation::UdpSocket::open(kGame);
    ASSERT_EQ(exchange(*socket, "one"), "one");
    socket->close();
    EXPECT_EQ(NetFilterTestPeer::detached_count(*worker), 0u);
    EXPECT_TRUE(eventually([&] { return closed == 1; }, std::chrono::seconds(10)));
}

}  // namespace
