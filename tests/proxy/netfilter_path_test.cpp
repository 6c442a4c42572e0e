#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <cstdlib>

#include "tests/platform/relay_test_peers.h"
#include "tests/proxy/netfilter_test_support.h"

using namespace netfilter_testing;
namespace asio = boost::asio;
namespace simulation = nfapi::simulation;
using asio::ip::make_address;
using asio::ip::tcp;
using asio::ip::udp;

namespace {

const QString kGameRules = QStringLiteral(
    "proxify { file: game.exe; remote_ip: 127.0.0.2/32; }\n"
    "drop { file: game.exe; remote_ip: 127.0.0.3/32; }\n"
    "proxify { file: game.exe; remote_ip: ::2/128; }");

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A worker on the socket-filter kit, started, with loopback acceptors standing in for
// the local TCP servers and the game's rules above.
class NetFilterPath : public NetFilterFixture, public ::testing::Test {
protected:
    NetFilterPath() {
        game = add_app(1, kGameRules);
        make_worker(acceptor_v4.local_endpoint().port(), acceptor_v6.local_endpoint().port());
        NetFilterTestPeer::relay_loopback(*worker);
        WinpkFilterThreadTestPeer::set_ipv6_final_servers(*worker, {1});
    }
    void start() { ASSERT_TRUE(worker->start()); }

    std::size_t queued() {
        std::lock_guard lock(pcb->upstream_mutex);
        return pcb->upstream_queue.size();
    }

    asio::io_context context;
    tcp::acceptor acceptor_v4{context, {make_address("127.0.0.1"), 0}};
    tcp::acceptor acceptor_v6{context, {make_address("::1"), 0}};
    App* game = nullptr;
};

TEST_F(NetFilterPath, ProxifiedTcpConnectGoesToTheLocalServerWithItsRecord) {
    start();
    auto connection = simulation::TcpConnection::connect(kGame, {make_address("127.0.0.2"), 443});
    ASSERT_EQ(connection->state(), simulation::TcpConnection::State::Connected);
    EXPECT_EQ(connection->connected_to(), acceptor_v4.local_endpoint());

    std::lock_guard lock(pcb->tcp_lock);
    const auto found = pcb->tcp_blocks.find({true, connection->local_endpoint().port()});
    ASSERT_NE(found, pcb->tcp_blocks.end());
    EXPECT_EQ(found->second.app, game);
    EXPECT_EQ(found->second.endpoint_id, connection->id());
    EXPECT_EQ(found->second.info.remote_address, make_address("127.0.0.2"));
    EXPECT_EQ(found->second.info.remote_port, 443);
    ASSERT_TRUE(found->second.owner);
    EXPECT_EQ(found->second.owner->process_file_name, L"game.exe");
}

TEST_F(NetFilterPath, ProxifiedIpv6ConnectGoesToTheIpv6LocalServer) {
    start();
    auto connection = simulation::TcpConnection::connect(kGame, {make_address("::2"), 443});
    ASSERT_EQ(connection->state(), simulation::TcpConnection::State::Connected);
    EXPECT_EQ(connection->connected_to(), acceptor_v6.local_endpoint());
    std::lock_guard lock(pcb->tcp_lock);
    EXPECT_EQ(pcb->tcp_blocks.count({false, connection->local_endpoint().port()}), 1u);
}

TEST_F(NetFilterPath, DroppedPassedAndOwnConnections) {
    start();
    auto dropped = simulation::TcpConnection::connect(kGame, {make_address("127.0.0.3"), 443});
    EXPECT_EQ(dropped->state(), simulation::TcpConnection::State::Blocked);

    // Another process's connection to the same server is not touched.
    auto passed = simulation::TcpConnection::connect(kBrowser, {make_address("127.0.0.2"), 443});
    EXPECT_EQ(passed->connected_to(), tcp::endpoint(make_address("127.0.0.2"), 443));

    const simulation::Process own{static_cast<std::uint32_t>(::getpid()), L"C:\\Games\\game.exe"};
    auto mine = simulation::TcpConnection::connect(own, {make_address("127.0.0.2"), 443});
    EXPECT_EQ(mine->connected_to(), tcp::endpoint(make_address("127.0.0.2"), 443));
    EXPECT_EQ(log.count("TCP #" + std::to_string(mine->id()) + " connection from PID " +
                        std::to_string(::getpid()) + " (game.exe) - from_kernel=1"),
              0);
    std::lock_guard lock(pcb->tcp_lock);
    EXPECT_TRUE(pcb->tcp_blocks.empty());
}

TEST_F(NetFilterPath, BlockedShapingClassRefusesConnectionsWhileShapingIsOn) {
    start();
    // The game's shaping class exists before its connection and blocks it.
    const auto game_class = host.shaper->bind_endpoint(999, true, kGame.pid);
    ASSERT_TRUE(host.shaper->set_rule(game_class->id, {ShapingPolicy::Block, 0, 0}, QString()));
    host.shaper->set_enabled(true);
    EXPECT_EQ(simulation::TcpConnection::connect(kGame, {make_address("127.0.0.2"), 443})->state(),
              simulation::TcpConnection::State::Blocked);
    host.shaper->set_enabled(false);
    EXPECT_EQ(simulation::TcpConnection::connect(kGame, {make_address("127.0.0.2"), 443})->state(),
              simulation::TcpConnection::State::Connected);
}

TEST_F(NetFilterPath, PassedTcpDnsGoesToTheOverrideServer) {
    start();
    WinpkFilterThreadTestPeer::change_dns_override(*worker, htonl(0x7F00002C));  // 127.0.0.44
    auto dns = simulation::TcpConnection::connect(kBrowser, {make_address("127.0.0.9"), 53});
    EXPECT_EQ(dns->connected_to(), tcp::endpoint(make_address("127.0.0.44"), 53));
    EXPECT_EQ(log.count("[Proxy] DnsOverride: redirect TCP connection from 127.0.0.9 to 127.0.0.44"), 1);
    // IPv6 and other ports keep their destination.
    auto web = simulation::TcpConnection::connect(kBrowser, {make_address("127.0.0.9"), 80});
    EXPECT_EQ(web->connected_to(), tcp::endpoint(make_address("127.0.0.9"), 80));
    auto v6 = simulation::TcpConnection::connect(kBrowser, {make_address("::3"), 53});
    EXPECT_EQ(v6->connected_to(), tcp::endpoint(make_address("::3"), 53));
}

TEST_F(NetFilterPath, ProxifiedDatagramsAreQueuedForTheRelayUpToTheLimit) {
    start();
    auto socket = simulation::UdpSocket::open(kGame);
    ASSERT_TRUE(socket);
    const udp::endpoint server{make_address("127.0.0.2"), 27015};
    socket->send_to(server, bytes("hello"));
    ASSERT_TRUE(eventually([&] { return queued() == 1; }));
    {
        std::lock_guard lock(pcb->upstream_mutex);
        const QueuedDatagram& datagram = *pcb->upstream_queue.front();
        EXPECT_EQ(datagram.family, AF_INET);
        EXPECT_EQ(datagram.local_port, socket->local_endpoint().port());
        EXPECT_EQ(std::string(datagram.payload, datagram.length), "hello");
        EXPECT_EQ(reinterpret_cast<const sockaddr_in&>(datagram.remote).sin_port, htons(27015));
    }
    {
        std::lock_guard lock(pcb->udp_mutex);
        const auto found = pcb->udp_blocks.find({socket->local_endpoint().port(), server.address()});
        ASSERT_NE(found, pcb->udp_blocks.end());
        EXPECT_EQ(found->second.endpoint_id, socket->id());
        EXPECT_EQ(found->second.app, game);
    }

    socket->send_to(server, std::vector<std::uint8_t>(16385, 'x'));
    socket->send_to(server, std::vector<std::uint8_t>(16384, 'x'));
    ASSERT_TRUE(eventually([&] { return queued() == 2; }));
    EXPECT_TRUE(eventually([&] {
        return log.count("[UDP] 127.0.0.1:" + std::to_string(socket->local_endpoint().port()) +
                         " -> 127.0.0.2:27015 - discarding datagram with size 16385") == 1;
    }));

    for (int i = 0; i < 1030; ++i) {
        socket->send_to(server, bytes("burst"));
    }
    ASSERT_TRUE(eventually([&] { return NetFilterTestPeer::dropped_upstream(*worker) == 8; }));
    EXPECT_EQ(queued(), ProtocolControlBlocks::max_upstream_queue);
    EXPECT_EQ(log.count("[Proxy] Upstream queue full, dropping datagrams"), 1);
    // Each destination is judged once.
    EXPECT_EQ(log.count("[UDP] 127.0.0.1:" + std::to_string(socket->local_endpoint().port()) +
                        " -> 127.0.0.2:27015 [game.exe (pid 42) / App 1] -> proxify"),
              1);
    worker->request_stop(true);
    EXPECT_TRUE(log.has(1, "[Proxy] Total dropped upstream datagrams: 8"));
}

TEST_F(NetFilterPath, PassedDatagramsAreOffloadedDroppedOnesVanish) {
    start();
    testing_support::EchoServers echo(make_address("127.0.0.3"));
    auto socket = simulation::UdpSocket::open(kGame);
    ASSERT_TRUE(socket);
    socket->send_to({make_address("127.0.0.3"), echo.udp_port()}, bytes("dropped"));
    EXPECT_FALSE(socket->receive(std::chrono::milliseconds(300)));

    auto browser = simulation::UdpSocket::open(kBrowser);
    const udp::endpoint server{make_address("127.0.0.3"), echo.udp_port()};
    browser->send_to(server, bytes("one"));
    const auto reply = browser->receive(std::chrono::seconds(5));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->data.begin(), reply->data.end()), "one");
    EXPECT_EQ(browser->remote_address_rules(), 1u);
    const std::string offload =
        "Offload: [UDP] 127.0.0.1:" + std::to_string(browser->local_endpoint().port()) +
        " -> 127.0.0.3:" + std::to_string(echo.udp_port());
    // The worker may log the offload after the reply has already reached the browser.
    log.wait_for_lines_containing(offload, 1, std::chrono::seconds(5));
    EXPECT_EQ(log.count(offload), 1);
}

TEST_F(NetFilterPath, SocketsOpenedBeforeTheStartAreLetGo) {
    testing_support::EchoServers echo(make_address("127.0.0.3"));
    auto socket = simulation::UdpSocket::open(kBrowser);
    start();
    socket->send_to({make_address("127.0.0.3"), echo.udp_port()}, bytes("early"));
    ASSERT_TRUE(socket->receive(std::chrono::seconds(5)));
    EXPECT_EQ(log.count("Untracked UDP connection #" + std::to_string(socket->id()) + " ignored"), 1);
    EXPECT_FALSE(socket->filtering());
}

TEST_F(NetFilterPath, EnablingAGameResetsSocketsAndItsDirectConnections) {
    start();
    auto game_socket = simulation::UdpSocket::open(kGame);  // the kit learns the game's process
    auto other_socket = simulation::UdpSocket::open(kBrowser);
    testing_support::EchoServers echo(make_address("127.0.0.3"));
    other_socket->send_to({make_address("127.0.0.3"), echo.udp_port()}, bytes("x"));
    ASSERT_TRUE(other_socket->receive(std::chrono::seconds(5)));
    ASSERT_EQ(NetFilterTestPeer::destination_count(*worker, other_socket->id()), 1u);

    using testing_support::row;
    tcp_tables->set_rows(
        socket_tables::Protocol::Tcp, false,
        {row("127.0.0.1", 50001, "127.0.0.2", 443, 1), row("127.0.0.1", 50002, "127.0.0.9", 443, 2),
         row("127.0.0.1", 50003, "127.0.0.2", 443, 3)});
    tcp_tables->set_owner(1, kGame.pid);
    tcp_tables->set_owner(2, kGame.pid);
    tcp_tables->set_owner(3, static_cast<std::uint32_t>(::getpid()));
    worker->on_app_status_changed(game);

    // Every process's sockets are judged afresh, and filtered again.
    EXPECT_EQ(NetFilterTestPeer::destination_count(*worker, other_socket->id()), 0u);
    EXPECT_TRUE(other_socket->filtering());
    EXPECT_EQ(other_socket->remote_address_rules(), 0u);
    EXPECT_EQ(log.count("Reset UDP socket #" + std::to_string(other_socket->id())), 1);
    // Only the game's connection that would now be relayed is reset.
    const auto destroyed = tcp_tables->destroyed();
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].local_port, 50001);
}

TEST_F(NetFilterPath, DisablingAGameResetsItsRelayedTcpConnections) {
    start();
    auto connection = simulation::TcpConnection::connect(kGame, {make_address("127.0.0.2"), 443});
    ASSERT_EQ(connection->state(), simulation::TcpConnection::State::Connected);
    const auto port = connection->local_endpoint().port();
    using testing_support::row;
    tcp_tables->set_rows(socket_tables::Protocol::Tcp, false,
                         {row("127.0.0.1", port, "127.0.0.1", acceptor_v4.local_endpoint().port(), 1),
                          row("127.0.0.1", static_cast<std::uint16_t>(port + 1), "127.0.0.2", 443, 2)});
    game->disable();
    worker->on_app_status_changed(game);
    const auto destroyed = tcp_tables->destroyed();
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].local_port, port);
    EXPECT_EQ(log.count("[proxy] APP status changed: App 1, enabled=0"), 1);
}

}  // namespace
