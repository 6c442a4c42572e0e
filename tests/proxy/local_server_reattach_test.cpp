#include <fmt/format.h>
#include <gtest/gtest.h>

#include "model/connection.h"
#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/simulation.h"
#include "tests/proxy/local_server_fixture.h"
#include "tests/support/quiet_kit.h"

namespace asio = boost::asio;
using asio::ip::udp;
using testing_support::waitUntil;
namespace simulation = nfapi::simulation;

namespace {

const char* const kDriver = "morvanetest";
const simulation::Process kGame{42, L"C:\\Games\\game.exe"};

// The socket-filter kit, running; it outlives the local server that posts replies through it.
class RunningKit : public testing_support::QuietKit {
public:
    RunningKit() : QuietKit(kDriver) { EXPECT_TRUE(started()); }
};

// Relayed UDP flows of the game's sockets on the socket-filter path, over the family of the
// parameter's loopback address; the far end is an echo there.
class SocketFilterFlows : public ::testing::TestWithParam<const char*>,
                          public RunningKit,
                          public proxy_testing::LocalServerFixture {
protected:
    SocketFilterFlows()
        : LocalServerFixture(DivertDriver::NetFilterSdk), loopback_(asio::ip::make_address(GetParam())) {
        if (loopback_.is_v6()) {
            echo6_.emplace(loopback_);
        }
        remote_ = {loopback_, echo6_ ? echo6_->udp_port() : echo.udp_port()};
    }

    std::shared_ptr<simulation::UdpSocket> open() {
        return simulation::UdpSocket::open(kGame, loopback_.is_v6());
    }
    // The flow's record as the filter writes it, optionally given a detached connection to take over.
    void registerFlow(const simulation::UdpSocket& socket, const std::shared_ptr<Connection>& reused = {}) {
        seedUdp(socket.local_endpoint(), remote_.port(), socket.id(), loopback_);
        if (reused) {
            reused->set_local_endpoint(loopback_, socket.local_endpoint().port());
            std::lock_guard lock(pcb->udp_mutex);
            pcb->udp_blocks.at({socket.local_endpoint().port(), loopback_}).connection = reused;
            reused->reattach_pending = true;
        }
    }
    // What the game sends on the socket, queued as the filter queues it.
    void send(const simulation::UdpSocket& socket, const std::string& text) {
        auto* queued =
            QueuedDatagram::make(loopback_.is_v4() ? AF_INET : AF_INET6, socket.local_endpoint().port(),
                                 remote_.data(), text.data(), text.size());
        ASSERT_TRUE(pcb->queue_upstream(queued));
    }
    // The next datagram the game's socket receives; it must come from the flow's remote endpoint.
    std::string reply(simulation::UdpSocket& socket) {
        const auto datagram = socket.receive(std::chrono::seconds(10));
        if (!datagram) {
            return {};
        }
        EXPECT_EQ(datagram->source, remote_);
        return {datagram->data.begin(), datagram->data.end()};
    }
    std::shared_ptr<Connection> created() {
        std::lock_guard lock(events->mutex);
        return events->last_created;
    }

    asio::ip::address loopback_;
    std::optional<testing_support::EchoServers> echo6_;
    udp::endpoint remote_;
};

TEST_P(SocketFilterFlows, RepliesArePostedToTheApplicationsSocketAsFromTheRemote) {
    auto socket = open();
    registerFlow(*socket);
    for (const std::string datagram : {"one", "two"}) {
        send(*socket, datagram);
        EXPECT_EQ(reply(*socket), datagram);
    }
    EXPECT_EQ(events->created, 1);
}

TEST_P(SocketFilterFlows, DetachedConnectionIsTakenOverByANewSocketOfTheSameFlow) {
    auto first = open();
    registerFlow(*first);
    send(*first, "one");
    EXPECT_EQ(reply(*first), "one");
    const auto connection = created();
    ASSERT_TRUE(connection);

    // The game closed the socket; a reply still on its way is dropped.
    connection->detached = true;
    send(*first, "in flight");
    const auto dropped =
        fmt::format("[Connection #{}] Ignore downstream for detatched connection", connection->id);
    EXPECT_TRUE(waitUntil([&] { return log.count(dropped) == 1; }));

    auto second = open();
    registerFlow(*second, connection);
    for (const std::string datagram : {"two", "three"}) {
        send(*second, datagram);
        EXPECT_EQ(reply(*second), datagram);
    }
    EXPECT_EQ(
        log.count(fmt::format("[Connection #{}] Reattach to endpoint: {}", connection->id, second->id())), 1);
    EXPECT_FALSE(connection->detached);
    EXPECT_EQ(events->created, 1);

    // Its end removes the record of the flow it serves now.
    const auto second_port = second->local_endpoint().port();
    client.on_io([&] {
        connection->bridge_pool->close("Test done");
        return 0;
    });
    EXPECT_TRUE(waitUntil([&] { return events->closed == 1; }));
    EXPECT_TRUE(waitUntil([&] { return !udpRecordExists(second_port, loopback_); }));
}

INSTANTIATE_TEST_SUITE_P(Families, SocketFilterFlows, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) {
                             return std::string(info.param[0] == ':' ? "Ipv6" : "Ipv4");
                         });

}  // namespace
