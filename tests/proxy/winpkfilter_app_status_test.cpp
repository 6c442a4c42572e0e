// The frame-filter worker when a game is turned off during its relayed connections.
#include <gtest/gtest.h>

#include "core/command_line.h"
#include "model/connection.h"
#include "tests/proxy/netfilter_test_support.h"
#include "tests/support/stub_bridge_pool.h"

using namespace worker_testing;
using netfilter_testing::eventually;
using testing_support::row;
using testing_support::StubBridgePool;

namespace {

// A started frame-filter worker (no driver: its loop ends, the worker stays started until stopped)
// with a relay client for the pools it closes, over socket tables the test fills.
class GameTurnedOff : public ::testing::Test {
protected:
    GameTurnedOff() {
        proxy.client = std::make_shared<ClientBase>();
        EXPECT_TRUE(proxy.client->init(CommandLineInterface()));
        worker = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter, pcb);
        worker->set_local_tcp_server_ports(40000, 40001);
        worker->set_local_udp_server_port(40002);
        NetFilterTestPeer::set_tcp_tables(*worker, tables);
        EXPECT_TRUE(worker->start());
    }
    ~GameTurnedOff() override {
        worker->request_stop(true);
        proxy.client->join();
    }

    // A relayed UDP flow of the App from the local port, its connection on a pool of its own.
    std::shared_ptr<StubBridgePool> relay_udp(App* app, std::uint16_t local_port) {
        auto pool = std::make_shared<StubBridgePool>();
        auto connection =
            std::make_shared<Connection>(BridgePoolFacts{}, pool, app, nullptr, false, false, std::nullopt);
        const auto remote = boost::asio::ip::make_address("30.0.0.5");
        UdpProtocolControlBlock record;
        record.app = app;
        record.info = ConnectionInfo::from_endpoints(17, local_port, 27015,
                                                     boost::asio::ip::make_address("10.0.0.2"), remote);
        record.connection = connection;
        connections.push_back(std::move(connection));
        std::lock_guard lock(pcb->udp_mutex);
        pcb->udp_blocks[{local_port, remote}] = record;
        return pool;
    }
    void enter_tcp(App* app, std::uint16_t local_port, int state) {
        TcpProtocolControlBlock record;
        record.app = app;
        record.state = state;
        record.info =
            ConnectionInfo::from_endpoints(6, local_port, 443, boost::asio::ip::make_address("10.0.0.2"),
                                           boost::asio::ip::make_address("30.0.0.5"));
        std::lock_guard lock(pcb->tcp_lock);
        pcb->tcp_blocks[{true, local_port}] = record;
    }

    testing_support::LogCapture log;
    FakeModelHost model;
    FakeProxyHost proxy;
    std::shared_ptr<testing_support::FakeSocketTables> tables =
        std::make_shared<testing_support::FakeSocketTables>();
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<WinpkFilterThread> worker;
    std::vector<std::shared_ptr<Connection>> connections;
};

TEST_F(GameTurnedOff, ItsRelayedFlowsEndAndOnlyThose) {
    auto game = make_app(1, QStringLiteral("proxify { file: game.exe; }"), test_datacenters(), test_groups());
    auto other =
        make_app(2, QStringLiteral("proxify { file: other.exe; }"), test_datacenters(), test_groups());
    const auto game_pool = relay_udp(game.get(), 50001);
    const auto other_pool = relay_udp(other.get(), 50002);
    enter_tcp(game.get(), 50011, WinpkFilterThread::established);
    enter_tcp(game.get(), 50012, WinpkFilterThread::none);  // one the game accepted: it went directly
    enter_tcp(other.get(), 50013, WinpkFilterThread::established);
    tables->set_rows(
        socket_tables::Protocol::Tcp, false,
        {row("10.0.0.2", 50011, "30.0.0.5", 443, 1), row("10.0.0.2", 50012, "30.0.0.9", 51000, 2),
         row("10.0.0.2", 50013, "30.0.0.5", 443, 3)});

    game->disable();
    worker->on_app_status_changed(game.get());

    ASSERT_TRUE(eventually([&] { return game_pool->closed_with() != nullptr; }));
    EXPECT_STREQ(game_pool->closed_with(), "app was disabled");
    const auto destroyed = tables->destroyed();
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].local_port, 50011);
    (void)proxy.client->run_and_wait([] { return 0; });
    EXPECT_EQ(other_pool->closed_with(), nullptr);
    EXPECT_EQ(log.count("[proxy] APP status changed: App 1, enabled=0"), 1);
}

TEST_F(GameTurnedOff, TurningAGameOnLeavesItsConnectionsToTheFramePath) {
    auto game =
        make_app(1, QStringLiteral("proxify { file: game.exe; }"), test_datacenters(), test_groups(), false);
    const auto pool = relay_udp(game.get(), 50001);
    enter_tcp(game.get(), 50011, WinpkFilterThread::established);
    tables->set_rows(socket_tables::Protocol::Tcp, false, {row("10.0.0.2", 50011, "30.0.0.5", 443, 1)});

    game->enable();
    worker->on_app_status_changed(game.get());

    (void)proxy.client->run_and_wait([] { return 0; });
    EXPECT_EQ(pool->closed_with(), nullptr);
    EXPECT_TRUE(tables->destroyed().empty());
    EXPECT_EQ(tables->reads(socket_tables::Protocol::Tcp, false), 0);
}

}  // namespace
