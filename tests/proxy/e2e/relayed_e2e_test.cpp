// The relayed case end to end: an enabled game's connection is captured on the
// TAP adapter, redirected to the local server and handed to a bridge pool of
// the local service.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "model/app.h"
#include "model/app_info.h"
#include "model/app_rules.h"
#include "model/connection.h"
#include "model/datacenter.h"
#include "platform/libmorvane/server_descriptions.h"
#include "platform/win/socket_tables.h"
#include "proxy/proxy_conn_owner.h"
#include "proxy/zombie_conn_closer.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/proxy/e2e/e2e_fixture.h"
#include "tools/devservice/greeting_check.h"

namespace {

using namespace std::chrono_literals;

constexpr libmorvane::FinalServerID finalServer = 301;  // one the local service's data lists
constexpr libmorvane::IpGroupID serverGroup = 77;       // namespace B's network
const QString gameRules = QStringLiteral(
    "proxify tcp {\n    file: cs2.exe;\n    ip_group: 77;\n}\nproxify udp {\n    file: cs2.exe;\n    "
    "ip_group: 77;\n}\n");

class RelayedGame : public e2e::PacketPathE2e {
protected:
    void prepare_relay() override {
        // The bridge's last hop must reach namespace B's echo servers.
        auto options = testing_support::localServiceOptions();
        options.bridge_limits.allowed_destinations = {*devservice::parse_destination_prefix("11.77.0.0/24")};
        local = testing_support::LibraryWithLocalService::withOptions(std::move(options));
        client = std::make_unique<testing_support::ApiOnThread>();
        const auto& data = local->service().data();
        const auto error = client->start(
            testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password}));
        ASSERT_FALSE(error.failed()) << error.message();

        auto group = std::make_shared<libmorvane::IpGroup>();
        group->id = serverGroup;
        group->subnets.push_back(
            {0xffffff00u, boost::asio::ip::make_address_v4(e2e::PeerAddress).to_uint() & 0xffffff00u});
        proxy.groups->emplace(serverGroup, group);

        auto description = std::make_shared<libmorvane::AppDescription>();
        description->id = 1;
        description->name = "Counter-Strike 2";
        description->allowed_final_servers = {finalServer};
        description->routes_configurable = true;
        description->supports_tcp = true;
        description->supports_udp = true;
        description->rules = gameRules.toStdString();
        auto datacenters = std::make_shared<Datacenters>();
        app = std::make_unique<App>(make_app_info(description, *datacenters), datacenters,
                                    parse_app_rules(1, gameRules, datacenters, proxy.groups), nullptr);
        app->switch_to_static_fs(finalServer);
        if (enabled_from_start) {
            app->enable();
        }
        enabled_apps.push_back(app.get());

        // The test's I/O context outlives the server, so the server may borrow it.
        std::shared_ptr<boost::asio::io_context> context(std::shared_ptr<void>(), &client->context());
        server = std::make_shared<LocalServer>(DivertDriver::WinpkFilter, pcb,
                                               RelayClient{context, client->api()});
        server->connection_created = [this](const std::shared_ptr<Connection>& connection) {
            std::lock_guard lock(mutex);
            created.push_back(connection);
        };
        server->connection_close_initiated = [](const std::shared_ptr<Connection>&) {};
        server->connection_closed = [this](const std::shared_ptr<Connection>& connection) {
            std::lock_guard lock(mutex);
            closed.push_back(connection);
        };
        server->connection_rejected = [this](const std::shared_ptr<Connection>&, const char* reason) {
            std::lock_guard lock(mutex);
            rejections.emplace_back(reason);
        };
        server->high_rtt_detected = [] {};
        ports = server->start();
    }

    void finish_relay() override {
        if (server) {
            server->stop();
            client->on_io([] { return 0; });
        }
    }

    std::vector<std::shared_ptr<Connection>> created_connections() {
        std::lock_guard lock(mutex);
        return created;
    }
    bool was_closed(const std::shared_ptr<Connection>& connection) {
        std::lock_guard lock(mutex);
        return std::find(closed.begin(), closed.end(), connection) != closed.end();
    }

    std::unique_ptr<testing_support::LibraryWithLocalService> local;
    std::unique_ptr<testing_support::ApiOnThread> client;
    std::unique_ptr<App> app;
    std::shared_ptr<LocalServer> server;
    std::mutex mutex;
    std::vector<std::shared_ptr<Connection>> created;
    std::vector<std::shared_ptr<Connection>> closed;
    std::vector<std::string> rejections;
    bool enabled_from_start = true;
};

// Every echo server peer, and that none of them is one of the game's own endpoints: what
// reached the servers came from the bridge.
void expect_only_bridge_reached(const std::vector<std::string>& peers, const std::vector<std::string>& game) {
    EXPECT_FALSE(peers.empty()) << "nothing reached the echo server";
    for (const std::string& endpoint : game) {
        EXPECT_EQ(std::count(peers.begin(), peers.end(), endpoint), 0) << endpoint << " reached it directly";
    }
}

// The owner is found in namespace A's tables by the game's executable name,
// the rule proxifies, and the local server makes the relayed connection.
TEST_F(RelayedGame, TcpConnectionIsRedirectedToABridgePool) {
    ASSERT_TRUE(app->is_enabled());
    ASSERT_EQ(app->file_names().count(L"cs2.exe"), 1u) << app->file_names().size();
    WinpkFilterThread::AppList apps;
    ASSERT_TRUE(worker->find_enabled_apps(L"cs2.exe", apps)) << "the game's application is not filed";
    const auto sample = ConnectionInfo::from_endpoints(6, 50000, e2e::TcpEchoPort,
                                                       boost::asio::ip::make_address(e2e::StackAddress),
                                                       boost::asio::ip::make_address(e2e::PeerAddress));
    ASSERT_TRUE(worker->find_matching_rule(app.get(), sample, L"cs2.exe")) << "no rule proxifies the game";
    QString output;
    const int exit_code = run_game(QStringLiteral("cs2.exe"),
                                   {QStringLiteral("tcp"), QString::fromLatin1(e2e::PeerAddress),
                                    QString::number(e2e::TcpEchoPort), QStringLiteral("3000")},
                                   &output);
    const auto connections = created_connections();
    ASSERT_FALSE(connections.empty()) << "game: " << exit_code << " " << output.toStdString();
    ASSERT_TRUE(connections.front()->owner);
    EXPECT_EQ(connections.front()->owner->process_file_name, L"cs2.exe");
    EXPECT_EQ(connections.front()->remote_address().to_string(), e2e::PeerAddress);
    EXPECT_EQ(connections.front()->remote_port(), e2e::TcpEchoPort);
    // The game's own endpoint never reached the echo server directly.
    expect_only_bridge_reached(echo->tcp_clients(), e2e::game_endpoints(output));
}

struct EchoCase {
    const char* name;
    const char* protocol;
    const char* size;
    int fragments_each_way;  // IPv4 fragments of the datagram at the links' MTU of 1500
};

class RelayedEcho : public RelayedGame, public testing::WithParamInterface<EchoCase> {};

// The whole path both ways: the game's bytes go through the local server, a bridge pool and the
// bridge to the echo server, and the echo comes back to the game's own socket. 4000 bytes of UDP
// leave the game as IPv4 fragments (the links' MTU is 1500) and come back the same way.
TEST_P(RelayedEcho, ComesBackThroughTheBridge) {
    const EchoCase& c = GetParam();
    QString output;
    EXPECT_EQ(run_game(QStringLiteral("cs2.exe"), e2e::game_arguments(c.protocol, c.size), &output), 0)
        << output.toStdString();
    const bool tcp = std::string(c.protocol) == "tcp";
    expect_only_bridge_reached(tcp ? echo->tcp_clients() : echo->udp_senders(), e2e::game_endpoints(output));
    const auto connections = created_connections();
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections.front()->remote_port(), tcp ? e2e::TcpEchoPort : e2e::UdpEchoPort);
    EXPECT_TRUE(rejections.empty()) << rejections.front();
    // The worker logs a restored frame after injecting it, so the game may end before the last line is in.
    const auto restored = log.wait_for_lines_containing("Injected restored frame (fragmented UDP)",
                                                        2 * c.fragments_each_way, 5s);
    EXPECT_EQ(restored, 2 * c.fragments_each_way) << "the datagrams did not take the fragment path both ways";
}

INSTANTIATE_TEST_SUITE_P(Protocols, RelayedEcho,
                         testing::Values(EchoCase{"tcp", "tcp", "3000", 0}, EchoCase{"udp", "udp", "200", 0},
                                         EchoCase{"udp_fragments", "udp", "4000", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class EnabledLater : public RelayedGame {
protected:
    EnabledLater() { enabled_from_start = false; }
};

// A connection the game made while its application was off goes on directly; once the
// application is on, its next segment is answered by a reset, and the game's new connection
// is relayed.
TEST_F(EnabledLater, ConnectionMadeBeforeIsResetAndMadeAgainThroughTheBridge) {
    const QString signal = games.filePath(QStringLiteral("go"));
    const auto game = start_game(QStringLiteral("cs2.exe"),
                                 e2e::game_arguments("tcp", "3000", {QStringLiteral("again"), signal}));
    ASSERT_TRUE(game);
    QString output;
    ASSERT_TRUE(e2e::eventually([&] {
        game->waitForReadyRead(10);
        output += QString::fromLocal8Bit(game->readAll());
        return output.contains(QStringLiteral("echoed"));
    })) << output.toStdString();
    const auto direct = e2e::game_endpoints(output);
    ASSERT_EQ(direct.size(), 1u);
    ASSERT_EQ(echo->tcp_clients(), direct) << "the first connection goes directly";
    EXPECT_TRUE(created_connections().empty());

    app->enable();
    QFile(signal).open(QIODevice::WriteOnly);
    ASSERT_TRUE(game->waitForFinished(30000));
    output += QString::fromLocal8Bit(game->readAll());
    EXPECT_EQ(game->exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("reconnected"))) << output.toStdString();
    const auto endpoints = e2e::game_endpoints(output);
    ASSERT_EQ(endpoints.size(), 2u) << output.toStdString();
    const auto connections = created_connections();
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections.front()->local_endpoint().second,
              std::stoi(endpoints.back().substr(endpoints.back().find(':') + 1)));
    const auto peers = echo->tcp_clients();
    ASSERT_EQ(peers.size(), 2u);
    EXPECT_NE(peers.back(), endpoints.back()) << "the new connection went directly";
}

// The zombie closer, as the client runs it, over this namespace's socket tables.
class KilledGame : public RelayedGame {
protected:
    static constexpr std::chrono::milliseconds sweep{500};

    void prepare_relay() override {
        RelayedGame::prepare_relay();
        if (HasFatalFailure()) {
            return;
        }
        std::shared_ptr<boost::asio::io_context> context(std::shared_ptr<void>(), &client->context());
        closer =
            std::make_unique<ZombieConnCloser>(nullptr, context, socket_tables::systemSocketTables(), sweep);
        server->connection_created = [this](const std::shared_ptr<Connection>& connection) {
            {
                std::lock_guard lock(mutex);
                created.push_back(connection);
            }
            // The closer lives on this (the GUI) thread, as in the client.
            QMetaObject::invokeMethod(closer.get(),
                                      [this, connection] { closer->add_connection(connection); });
        };
        closer->start();
    }

    void finish_relay() override {
        RelayedGame::finish_relay();
        closer.reset();
    }

    std::unique_ptr<ZombieConnCloser> closer;
};

// A killed game leaves its relayed connection behind; the bridge pool is closed within a sweep.
TEST_F(KilledGame, RelayedConnectionClosesWithinASweep) {
    const auto game = start_game(QStringLiteral("cs2.exe"), e2e::game_arguments("tcp", "3000", {"hold"}));
    ASSERT_TRUE(game);
    QString output;
    ASSERT_TRUE(e2e::eventually([&] {
        game->waitForReadyRead(10);
        output += QString::fromLocal8Bit(game->readAll());
        return output.contains(QStringLiteral("holding"));
    })) << output.toStdString();
    ASSERT_TRUE(e2e::eventually([&] { return closer->connection_count() == 1; }));
    const auto connections = created_connections();
    ASSERT_EQ(connections.size(), 1u);
    const auto connection = connections.front();
    EXPECT_FALSE(connection->closed.load());
    // Still alive over several sweeps while the game holds it.
    e2e::eventually([] { return false; }, 3 * sweep);
    EXPECT_FALSE(was_closed(connection));

    // The game dies without a word reaching the worker (its socket is in repair mode), so only the
    // closer can find that the connection has gone.
    ::kill(static_cast<pid_t>(game->processId()), SIGKILL);
    ASSERT_TRUE(game->waitForFinished(10000));
    EXPECT_TRUE(e2e::eventually([&] { return was_closed(connection); }, 2 * sweep + 2000ms))
        << "the relayed connection outlived its game";
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.find("Closing zombie connection") != std::string::npos;
    })) << "closed, but not by the zombie closer";
}

}  // namespace
