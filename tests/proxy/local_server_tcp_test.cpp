#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "model/connection.h"
#include "proxy/local_server.h"
#include "tests/proxy/local_server_fixture.h"
#include "tests/proxy/worker_hosts.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using testing_support::read_for;
using testing_support::waitUntil;

namespace {

std::string pattern(std::size_t size, char seed) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>(seed + i % 61);
    }
    return text;
}

class LocalTcpServer : public ::testing::Test, public proxy_testing::LocalServerFixture {
protected:
    explicit LocalTcpServer(DivertDriver mode = DivertDriver::WinpkFilter) : LocalServerFixture(mode) {}

    // The application's socket, bound on the address it connects from.
    tcp::socket bound(const char* from) {
        tcp::socket socket(context);
        socket.open(tcp::v4());
        socket.bind({asio::ip::make_address(from), 0});
        return socket;
    }
    bool logged(const std::string& part) const {
        for (const auto& line : log.lines()) {
            if (line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    tcp::endpoint serverV4() const { return {asio::ip::make_address("127.0.0.1"), ports.tcp_v4}; }

    // A diverted application connection to the destination port, accepted and relayed.
    tcp::socket relayedTo(std::uint16_t destination_port) {
        auto socket = bound("127.0.0.1");
        seedTcp(socket.local_endpoint(), destination_port);
        socket.connect(serverV4());
        EXPECT_TRUE(waitUntil([&] { return events->created == 1; }));
        return socket;
    }

    // A diverted connection to the test's own destination, which it accepts as far.
    tcp::socket relayedToPeer() {
        auto socket = relayedTo(destination.port());
        far = destination.accept();
        EXPECT_TRUE(far);
        return socket;
    }

    asio::io_context context;
    testing_support::TcpPeer destination;
    std::optional<tcp::socket> far;
};

TEST_F(LocalTcpServer, RelaysToTheDestinationAndBackAndRepliesStillArriveAfterTheApplicationsFin) {
    auto socket = relayedTo(echo.tcp_port());
    const auto local_port = socket.local_endpoint().port();
    const auto sent = pattern(300000, 'a');
    asio::write(socket, asio::buffer(sent));
    socket.shutdown(tcp::socket::shutdown_send);

    // The echo answers what it got after our FIN, then ends its side.
    const auto echoed = read_for(socket, sent.size() + 1);
    EXPECT_EQ(echoed.bytes.size(), sent.size());
    EXPECT_TRUE(echoed.bytes == sent);
    EXPECT_EQ(echoed.error, asio::error::eof);

    EXPECT_TRUE(waitUntil([&] { return events->closed == 1; }));
    // The record goes after the closed event, on the relay thread.
    EXPECT_TRUE(waitUntil([&] { return !tcpRecordExists(local_port); }));
}

TEST_F(LocalTcpServer, SlowApplicationGetsEveryByteInOrder) {
    auto socket = relayedToPeer();
    ASSERT_TRUE(far);
    // Far more than the kernel buffers hold: the rest waits in the server's queue.
    const auto sent = pattern(32 << 20, 'd');
    std::thread writer([&] { asio::write(*far, asio::buffer(sent)); });
    EXPECT_TRUE(waitUntil([&] { return logged("Downstream queue is not empty"); }));
    const auto received = read_for(socket, sent.size());
    writer.join();
    EXPECT_TRUE(received.bytes == sent);
}

TEST_F(LocalTcpServer, SlowDestinationGetsEveryByteInOrder) {
    auto socket = relayedToPeer();
    ASSERT_TRUE(far);
    const auto sent = pattern(8 << 20, 'u');
    std::thread writer([&] { asio::write(socket, asio::buffer(sent)); });
    const auto received = read_for(*far, sent.size());
    writer.join();
    EXPECT_TRUE(received.bytes == sent);
}

TEST_F(LocalTcpServer, FinFromTheDestinationLeavesTheApplicationsSendingSideOpen) {
    auto socket = relayedToPeer();
    ASSERT_TRUE(far);
    asio::write(*far, asio::buffer(std::string("bye")));
    far->shutdown(tcp::socket::shutdown_send);

    const auto got = read_for(socket, 4);
    EXPECT_EQ(got.bytes, "bye");
    EXPECT_EQ(got.error, asio::error::eof);

    asio::write(socket, asio::buffer(std::string("late")));
    EXPECT_EQ(read_for(*far, 4).bytes, "late");
}

TEST_F(LocalTcpServer, ResetFromTheApplicationResetsTheDestination) {
    auto socket = relayedToPeer();
    ASSERT_TRUE(far);
    socket.set_option(asio::socket_base::linger(true, 0));
    socket.close();

    const auto got = read_for(*far, 1);
    EXPECT_TRUE(got.bytes.empty());
    EXPECT_TRUE(got.error == asio::error::connection_reset || got.error == asio::error::eof)
        << got.error.message();
    EXPECT_TRUE(waitUntil([&] { return events->closed == 1; }));
}

TEST_F(LocalTcpServer, StopClosesTheApplicationAndTheDestination) {
    auto socket = relayedToPeer();
    ASSERT_TRUE(far);
    server->stop();
    flushIo();

    EXPECT_EQ(events->close_initiated, 1);
    EXPECT_EQ(events->closed, 1);
    EXPECT_TRUE(read_for(socket, 1).bytes.empty());
    EXPECT_TRUE(read_for(*far, 1).bytes.empty());
}

struct StrangerCase {
    const char* name;
    const char* from;  // the address the connection comes from
    bool seeded;       // whether the table names its port
};

class StrangerAtTheTcpServer : public LocalTcpServer, public ::testing::WithParamInterface<StrangerCase> {};

TEST_P(StrangerAtTheTcpServer, IsRefusedWithoutABridgePool) {
    auto socket = bound(GetParam().from);
    const auto local_port = socket.local_endpoint().port();
    if (GetParam().seeded) {
        // The record names the application on 127.0.0.1 with this port.
        seedTcp({asio::ip::make_address("127.0.0.1"), local_port}, echo.tcp_port());
    }
    socket.connect(serverV4());

    EXPECT_TRUE(read_for(socket, 1).bytes.empty());
    EXPECT_EQ(events->created, 0);
    EXPECT_EQ(tcpRecordExists(local_port), GetParam().seeded);
}

INSTANTIATE_TEST_SUITE_P(Peers, StrangerAtTheTcpServer,
                         ::testing::Values(StrangerCase{"OtherAddressSamePort", "127.0.0.2", true},
                                           StrangerCase{"NoRecord", "127.0.0.1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the socket-filter path the connection comes from the process's own address, or, carried on
// by the kit on Linux, from its family's loopback address; the port is the process's either way.
struct SocketFilterPeerCase {
    const char* name;
    const char* recorded;  // the process's local address in the record
    const char* from;      // the address the connection comes from
    bool relayed;
};

class SocketFilterPeer : public LocalTcpServer, public ::testing::WithParamInterface<SocketFilterPeerCase> {
protected:
    SocketFilterPeer() : LocalTcpServer(DivertDriver::NetFilterSdk) {}
};

TEST_P(SocketFilterPeer, IsRelayedOnlyFromTheProcesssAddressOrTheKitsLoopback) {
    auto socket = bound(GetParam().from);
    seedTcp({asio::ip::make_address(GetParam().recorded), socket.local_endpoint().port()}, echo.tcp_port());
    socket.connect(serverV4());
    if (GetParam().relayed) {
        EXPECT_TRUE(waitUntil([&] { return events->created == 1; }));
        return;
    }
    EXPECT_TRUE(read_for(socket, 1).bytes.empty());
    EXPECT_EQ(events->created, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Peers, SocketFilterPeer,
    ::testing::Values(
        SocketFilterPeerCase{"ProcesssOwnAddress", "127.0.0.2", "127.0.0.2", true},
        SocketFilterPeerCase{"KitsLoopbackForAnOutsideAddress", "11.77.0.2", "127.0.0.1", true},
        SocketFilterPeerCase{"OtherLoopbackForAnOutsideAddress", "11.77.0.2", "127.0.0.3", false},
        SocketFilterPeerCase{"KitsLoopbackForALoopbackAddress", "127.0.0.2", "127.0.0.1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalTcpServer, PingSpikesReachTheApplicationWhileTheShaperIsOn) {
    worker_testing::FakeProxyHost host;
    std::atomic<int> spikes{0};
    client.on_io([&] {
        server->high_rtt_detected = [&] { ++spikes; };
        return 0;
    });
    auto socket = relayedTo(echo.tcp_port());
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(events->mutex);
        connection = events->last_created;
    }
    ASSERT_TRUE(connection);
    const auto measure = [&](std::initializer_list<int> pings) {
        client.on_io([&] {
            for (const int ping : pings) {
                LocalServer::on_ping_measured(*connection->bridge_pool, static_cast<libmorvane::Ping>(ping));
            }
            return 0;
        });
    };
    measure({20, 21, 20, 22, 21, 200});
    EXPECT_EQ(spikes.load(), 0) << "the shaper is off";
    ASSERT_TRUE(host.shaper->set_enabled(true));
    measure({20, 21, 20, 22, 21});
    EXPECT_EQ(spikes.load(), 0);
    measure({200});
    EXPECT_EQ(spikes.load(), 1);
    EXPECT_TRUE(logged("Detected high RTT: 200 ms."));
}

}  // namespace
