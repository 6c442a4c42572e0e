#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "model/connection.h"
#include "tests/proxy/local_server_fixture.h"

namespace asio = boost::asio;
using asio::ip::udp;
using testing_support::waitUntil;

namespace {

class LocalUdpServer : public ::testing::Test, public proxy_testing::LocalServerFixture {
protected:
    // The application's socket, bound on the address it sends from.
    udp::socket bound(const char* from) {
        udp::socket socket(context);
        socket.open(udp::v4());
        socket.bind({asio::ip::make_address(from), 0});
        return socket;
    }
    udp::endpoint serverV4() const { return {asio::ip::make_address("127.0.0.1"), ports.udp}; }

    asio::io_context context;
};

TEST_F(LocalUdpServer, FlowIsRelayedToTheDestinationAndRepliesComeBackThroughOneBridgePool) {
    auto socket = bound("127.0.0.1");
    seedUdp(socket.local_endpoint(), echo.udp_port());
    for (const std::string datagram : {"first", "second", "third"}) {
        socket.send_to(asio::buffer(datagram), serverV4());
        const auto [reply, from] = proxy_testing::receiveWithin(socket);
        EXPECT_EQ(reply, datagram);
        EXPECT_EQ(from.port(), ports.udp);
    }
    EXPECT_EQ(events->created, 1);

    server->stop();
    flushIo();
    EXPECT_EQ(events->closed, 1);
}

TEST_F(LocalUdpServer, StrangerGetsNoBridgePool) {
    auto stranger = bound("127.0.0.2");
    // The record names the application on 127.0.0.1 with the stranger's port.
    seedUdp({asio::ip::make_address("127.0.0.1"), stranger.local_endpoint().port()}, echo.udp_port());
    stranger.send_to(asio::buffer(std::string("guess")), serverV4());

    EXPECT_TRUE(waitUntil(
        [&] { return log.count("[Proxy] No app or/and rule found to proxify an UDP connection") == 1; }));
    EXPECT_EQ(events->created, 0);
}

TEST_F(LocalUdpServer, DatagramOfADisabledAppIsDropped) {
    auto socket = bound("127.0.0.1");
    seedUdp(socket.local_endpoint(), echo.udp_port());
    app->disable();
    socket.send_to(asio::buffer(std::string("dropped")), serverV4());

    EXPECT_TRUE(waitUntil([&] { return log.count("[Proxy] ignoring disabled app datagram") == 1; }));
    EXPECT_EQ(events->created, 0);
}

// Each datagram that finds no bridge pool tells the application object whose it was.
TEST_F(LocalUdpServer, DatagramWithoutABridgePoolIsReportedForItsApp) {
    struct Failures {
        std::mutex mutex;
        std::vector<App*> apps;
    };
    auto failures = std::make_shared<Failures>();
    client.on_io([&] {
        server->connection_failed = [failures](App* failed) {
            std::lock_guard lock(failures->mutex);
            failures->apps.push_back(failed);
        };
        return 0;
    });
    app->switch_to_static_fs(999);  // no final server of the service
    auto socket = bound("127.0.0.1");
    seedUdp(socket.local_endpoint(), echo.udp_port());
    for (const std::string datagram : {"first", "again"}) {
        socket.send_to(asio::buffer(datagram), serverV4());
    }
    EXPECT_TRUE(waitUntil([&] {
        std::lock_guard lock(failures->mutex);
        return failures->apps.size() == 2;
    }));
    std::lock_guard lock(failures->mutex);
    EXPECT_EQ(failures->apps, (std::vector<App*>{app.get(), app.get()}));
    EXPECT_EQ(events->created, 0);
}

class SocketFilterUdpFlow : public ::testing::Test, public proxy_testing::LocalServerFixture {
protected:
    SocketFilterUdpFlow() : LocalServerFixture(DivertDriver::NetFilterSdk) {}
};

TEST_F(SocketFilterUdpFlow, QueuedDatagramsTravelThroughOneBridgePoolAndRepliesReachIt) {
    EXPECT_EQ(ports.udp, 0);
    const udp::endpoint application{asio::ip::make_address("127.0.0.1"), 40000};
    seedUdp(application, echo.udp_port(), 77);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(echo.udp_port());
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (const std::string datagram : {"one", "two"}) {
        auto* queued =
            QueuedDatagram::make(AF_INET, application.port(), reinterpret_cast<const sockaddr*>(&remote),
                                 datagram.data(), datagram.size());
        ASSERT_TRUE(pcb->queue_upstream(queued));
    }
    EXPECT_TRUE(waitUntil([&] {
        std::lock_guard lock(events->mutex);
        return events->last_created && events->last_created->bytes_received == 6;
    }));
    EXPECT_EQ(events->created, 1);
    std::lock_guard lock(pcb->upstream_mutex);
    EXPECT_TRUE(pcb->upstream_queue.empty());
}

}  // namespace
