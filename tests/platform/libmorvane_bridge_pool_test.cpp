#include <gtest/gtest.h>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <set>

#include "platform/libmorvane/c_api.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/ping_run_probe.h"
#include "tests/platform/pool_events.h"
#include "tests/platform/relay_test_peers.h"

namespace {

using namespace std::chrono_literals;
using libmorvane::BridgePool;
using libmorvane::CreateConnectionArgs;
using PoolPtr = std::shared_ptr<BridgePool>;
namespace login = libmorvane::login;
namespace asio = boost::asio;

constexpr libmorvane::FinalServerID kFrankfurt = 301;
using testing_support::argsFor;

// Short measurement and idle times, so that the tests see them happen.
struct ShortTimings {
    ShortTimings() {
        auto config = libmorvane::current_config();
        config.pool_ping_interval = 100ms;
        config.udp_pool_idle_timeout = 2s;
        config.bridge_handshake_timeout = 5s;
        libmorvane::configure(config);
    }
};

std::string pattern(std::size_t size, char seed) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>(seed + i % 61);
    }
    return text;
}

class BridgePools : public ::testing::Test {
protected:
    void TearDown() override { testing_support::expectNoUnexpectedRequests(local.service().recorder()); }

    void signIn(std::set<libmorvane::BridgeServerID> bridges = {}) {
        const auto& data = local.service().data();
        auto options = testing_support::signInOptions(data.demo_email, login::Password{data.demo_password});
        options.restricted_bridge_ids = std::move(bridges);
        const auto error = client.start(options);
        ASSERT_FALSE(error.failed()) << error.message();
    }

    // Makes the planner route Frankfurt's traffic through bridge 212 and then 201:
    // 201 answers the client slowly while the ping run measures it.
    void signInForTwoBridges() {
        signIn({201, 212});
        ASSERT_TRUE(local.service().bridges()->shape(201, 80ms, 0));
        testing_support::runPings(client, {201, 212});
        ASSERT_TRUE(local.service().bridges()->shape(201, 0ms, 0));
    }

    PoolPtr create(const CreateConnectionArgs& args) {
        auto result = client.on_io([&] { return client.api()->create_bridge_pool(args); });
        if (auto* error = std::get_if<libmorvane::Error>(&result)) {
            ADD_FAILURE() << "no pool: " << error->message();
            return nullptr;
        }
        return std::get<PoolPtr>(result);
    }

    int start(const PoolPtr& pool, const std::string& first = {}) {
        return client.on_io([&] { return pool->start(first.data(), first.size()); });
    }

    int send(const PoolPtr& pool, const std::string& bytes) {
        return client.on_io([&] { return pool->send_payload(bytes.data(), bytes.size()); });
    }

    std::vector<std::string> events(const PoolPtr& pool) { return recorded.pool(pool->id()).events; }

    // A UDP pool to the echo server, started with its first datagram; null when that failed.
    PoolPtr startUdpToEcho(const std::string& first) {
        auto pool = create(argsFor(libmorvane::protocol_udp, "127.0.0.1", echo.udp_port()));
        return pool && start(pool, first) == MORVANE_OK ? pool : nullptr;
    }

    testing_support::LibraryWithLocalService local;
    ShortTimings timings;
    testing_support::PoolEvents recorded;
    testing_support::EchoServers echo;
    testing_support::ApiOnThread client;
};

struct RelayCase {
    std::uint8_t protocol;
    int bridges;
};

class RelayedConnections : public BridgePools, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(RelayedConnections, CarryBytesToTheDestinationAndBack) {
    const auto [protocol, bridges] = GetParam();
    if (bridges == 1) {
        signIn({201});
    } else {
        signInForTwoBridges();
    }
    const bool tcp = protocol == libmorvane::protocol_tcp;
    auto pool = create(argsFor(protocol, "127.0.0.1", tcp ? echo.tcp_port() : echo.udp_port()));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->get_fs()->id, kFrankfurt);

    std::string sent;
    if (tcp) {
        ASSERT_EQ(start(pool), MORVANE_OK);
        for (char seed : {'a', 'b', 'c', 'd'}) {
            const auto chunk = pattern(64 * 1024, seed);
            ASSERT_EQ(send(pool, chunk), MORVANE_OK);
            sent += chunk;
        }
        ASSERT_TRUE(recorded.wait(pool->id(),
                                  [&](const auto& record) { return record.received.size() >= sent.size(); }));
    } else {
        sent = "datagram 0";
        ASSERT_EQ(start(pool, sent), MORVANE_OK);  // the first datagram travels with the start
        ASSERT_TRUE(recorded.wait(pool->id(), [&](const auto& record) { return record.received == sent; }));
        for (int i = 1; i < 8; ++i) {
            const auto datagram = pattern(100 * i, static_cast<char>('a' + i));
            ASSERT_EQ(send(pool, datagram), MORVANE_OK);
            sent += datagram;
            ASSERT_TRUE(
                recorded.wait(pool->id(), [&](const auto& record) { return record.received == sent; }))
                << "echo of datagram " << i;
        }
    }
    EXPECT_EQ(recorded.pool(pool->id()).received, sent);

    const auto sockets = recorded.sockets_of(pool->id());
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].protocol, protocol);
    if (bridges == 1) {
        EXPECT_EQ(sockets[0].first_bridge, 201u);
        EXPECT_EQ(sockets[0].second_bridge, 0u);
    } else {
        EXPECT_EQ(sockets[0].first_bridge, 212u);
        EXPECT_EQ(sockets[0].second_bridge, 201u);
    }
    const auto socket = sockets[0].socket.lock();
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->bytes_sent.load(), sent.size());
    EXPECT_EQ(socket->bytes_received.load(), sent.size());

    client.on_io([&] { pool->close("Local server stopped"); });
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "closed"));
    const std::vector<std::string> ending{"close_initiated", "closed"};
    EXPECT_EQ(events(pool), ending);
}

INSTANTIATE_TEST_SUITE_P(Routes, RelayedConnections,
                         ::testing::Values(RelayCase{libmorvane::protocol_tcp, 1},
                                           RelayCase{libmorvane::protocol_tcp, 2},
                                           RelayCase{libmorvane::protocol_udp, 1},
                                           RelayCase{libmorvane::protocol_udp, 2}));

// A TCP pool to a peer that the test drives by hand.
class TcpPools : public BridgePools {
protected:
    void SetUp() override {
        signIn({201});
        pool = create(argsFor(libmorvane::protocol_tcp, "127.0.0.1", peer.port()));
        ASSERT_TRUE(pool);
        ASSERT_EQ(start(pool), MORVANE_OK);
        auto accepted = peer.accept();
        ASSERT_TRUE(accepted) << "the route did not reach the destination";
        far_end.emplace(std::move(*accepted));
        // Bytes flow once the route has answered: after these the pool is open.
        ASSERT_EQ(send(pool, "open?"), MORVANE_OK);
        ASSERT_EQ(testing_support::read_for(*far_end, 5).bytes, "open?");
    }

    testing_support::TcpPeer peer;
    PoolPtr pool;
    std::optional<asio::ip::tcp::socket> far_end;
};

TEST_F(TcpPools, FinFromTheApplicationReachesTheDestination) {
    ASSERT_EQ(send(pool, "last words"), MORVANE_OK);
    client.on_io([&] { pool->send_tcp_fin(); });
    const auto read = testing_support::read_for(*far_end, 1 << 20);
    EXPECT_EQ(read.bytes, "last words");
    EXPECT_EQ(read.error, asio::error::eof);
    EXPECT_EQ(send(pool, "too late"), MORVANE_ERROR_CLOSED);

    asio::write(*far_end, asio::buffer(std::string("bye")));
    far_end->shutdown(asio::ip::tcp::socket::shutdown_send);
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "closed"));
    EXPECT_EQ(recorded.pool(pool->id()).received, "bye");
    const std::vector<std::string> expected{"fin", "close_initiated", "closed"};
    EXPECT_EQ(events(pool), expected);
}

TEST_F(TcpPools, FinFromTheDestinationLeavesTheUpstreamOpen) {
    asio::write(*far_end, asio::buffer(std::string("done")));
    far_end->shutdown(asio::ip::tcp::socket::shutdown_send);
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "fin"));
    EXPECT_EQ(recorded.pool(pool->id()).received, "done");

    ASSERT_EQ(send(pool, "still talking"), MORVANE_OK);
    EXPECT_EQ(testing_support::read_for(*far_end, 13).bytes, "still talking");
    EXPECT_EQ(events(pool), std::vector<std::string>{"fin"});

    client.on_io([&] { pool->send_tcp_fin(); });
    EXPECT_EQ(testing_support::read_for(*far_end, 1).error, asio::error::eof);
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "closed"));
}

TEST_F(TcpPools, ResetFromTheApplicationResetsTheDestination) {
    client.on_io([&] { pool->send_tcp_rst(); });
    EXPECT_EQ(testing_support::read_for(*far_end, 1).error, asio::error::connection_reset);
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "closed"));
    const std::vector<std::string> expected{"close_initiated", "closed"};
    EXPECT_EQ(events(pool), expected);
}

TEST_F(TcpPools, ResetFromTheDestinationEndsThePoolWithoutFin) {
    far_end->set_option(asio::socket_base::linger(true, 0));
    far_end->close();
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "closed"));
    const std::vector<std::string> expected{"close_initiated", "closed"};
    EXPECT_EQ(events(pool), expected);
}

TEST_F(TcpPools, CloseEndsTheConnectionAndReleasesItsSocket) {
    client.on_io([&] { pool->close("Local server stopped"); });
    EXPECT_EQ(testing_support::read_for(*far_end, 1).error, asio::error::eof);
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "closed"));
    client.on_io([&] { pool->close("again"); });  // a second close reports nothing more
    const std::vector<std::string> expected{"close_initiated", "closed"};
    EXPECT_EQ(events(pool), expected);

    const auto id = pool->id();
    client.on_io([&] { pool.reset(); });
    EXPECT_TRUE(testing_support::waitUntil([&] {
        const auto sockets = recorded.sockets_of(id);
        return sockets.size() == 1 && sockets[0].closed && sockets[0].deleted;
    }));
}

TEST_F(TcpPools, SlowDestinationPushesBackOnTheApplication) {
    // The destination reads nothing: the kernel buffers fill, then the pool's queue.
    const auto chunk = pattern(64 * 1024, 'q');
    std::size_t sent = 0;
    for (int i = 0; i < 4000 && events(pool).empty(); ++i) {
        ASSERT_EQ(send(pool, chunk), MORVANE_OK);
        sent += chunk.size();
    }
    ASSERT_EQ(events(pool), std::vector<std::string>{"buffer:0"}) << "after " << sent << " bytes";

    const auto read = testing_support::read_for(*far_end, sent, 60s);
    EXPECT_EQ(read.bytes.size(), sent);
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "buffer:1"));
    const std::vector<std::string> expected{"buffer:0", "buffer:1"};
    EXPECT_EQ(events(pool), expected);
}

// The test plays a local server that hands 64 KiB to the application every 5 ms and tells the
// pool how many payloads wait, as the client does. Its state lives with its handlers: a drain
// that had already fired when the test stopped it still runs after the test body returns.
struct SlowLocalServer {
    explicit SlowLocalServer(asio::io_context& context) : drain(context) {}
    asio::steady_timer drain;
    std::deque<std::size_t> waiting;
    std::size_t queued = 0;
    std::size_t most_queued = 0;
    bool stopped = false;
};

void drainEvery5ms(const std::shared_ptr<SlowLocalServer>& server) {
    server->drain.expires_after(5ms);
    server->drain.async_wait([server](boost::system::error_code ec) {
        if (ec || server->stopped) {
            return;
        }
        for (std::size_t handed = 0; handed < 64 * 1024 && !server->waiting.empty();) {
            handed += server->waiting.front();
            server->queued -= server->waiting.front();
            server->waiting.pop_front();
        }
        drainEvery5ms(server);
    });
}

TEST_F(TcpPools, SlowApplicationHoldsTheDownstreamBack) {
    auto server = std::make_shared<SlowLocalServer>(client.context());
    recorded.on_payload = [server](BridgePool& source, const char*, std::size_t size) {
        server->waiting.push_back(size);
        server->queued += size;
        server->most_queued = std::max(server->most_queued, server->queued);
        if (server->waiting.size() > 1) {
            source.suspend_downstream(static_cast<int>(server->waiting.size()));
        }
    };
    client.on_io([&] { drainEvery5ms(server); });

    constexpr std::size_t kTotal = 16 * 1024 * 1024;
    std::thread writer([&] { asio::write(*far_end, asio::buffer(pattern(kTotal, 'w'))); });
    const bool all_arrived = recorded.wait(
        pool->id(), [&](const auto& record) { return record.received.size() == kTotal; }, 120s);
    writer.join();
    const auto most_queued = client.on_io([&] {
        server->stopped = true;
        server->drain.cancel();
        recorded.on_payload = nullptr;
        return server->most_queued;
    });
    ASSERT_TRUE(all_arrived);
    EXPECT_LT(most_queued, kTotal / 4) << "the pool read on while the application was behind";
}

// The bridge answers slowly: both kinds of pool see its time in every round trip, as the route
// pings do, so a TCP and a UDP connection over the same bridge read alike.
// Over the default route and a multi-internet adapter a connection takes the faster one, its
// bridge socket bound to the adapter's address (one the machine lacks cannot be bound); a tie keeps
// the default route.
TEST_F(BridgePools, AConnectionTakesTheFasterAdapterFromItsAddress) {
    signIn({201});
    const auto measure = [&](std::vector<libmorvane::NetworkInterface> adapters, libmorvane::Ping viaDefault,
                             libmorvane::Ping viaAdapter) {
        client.on_io([&] {
            auto map = client.api()->get_nullable_network_map();
            map->set_multi_internet_interfaces(adapters);
            map->record_client_ping(libmorvane::kDefaultInterface, 201, false, viaDefault);
            map->record_client_ping(adapters.front().index, 201, false, viaAdapter);
            return 0;
        });
    };
    const auto adapterAt = [](std::int32_t index, const char* ipv4) {
        libmorvane::NetworkInterface adapter;
        adapter.index = index;
        adapter.ipv4 = asio::ip::make_address_v4(ipv4).to_bytes();
        return adapter;
    };
    const auto interfaceOf = [&](const PoolPtr& pool) {
        const auto sockets = recorded.sockets_of(pool->id());
        const auto socket = sockets.empty() ? nullptr : sockets[0].socket.lock();
        return socket ? socket->network_interface().index : -1;
    };
    measure({adapterAt(11, "127.0.0.2")}, 80, 5);
    for (const std::uint8_t protocol : {libmorvane::protocol_tcp, libmorvane::protocol_udp}) {
        const bool tcp = protocol == libmorvane::protocol_tcp;
        auto pool = create(argsFor(protocol, "127.0.0.1", tcp ? echo.tcp_port() : echo.udp_port()));
        ASSERT_TRUE(pool);
        ASSERT_EQ(start(pool, tcp ? "" : "over the adapter"), MORVANE_OK);
        if (tcp) {
            ASSERT_EQ(send(pool, "over the adapter"), MORVANE_OK);
        }
        ASSERT_TRUE(recorded.wait(pool->id(),
                                  [](const auto& record) { return record.received == "over the adapter"; }));
        EXPECT_EQ(interfaceOf(pool), 11);
        client.on_io([&] { pool->close("done"); });
    }
    measure({adapterAt(11, "127.0.0.2")}, 80, 80);
    auto tie = create(argsFor(libmorvane::protocol_udp, "127.0.0.1", echo.udp_port()));
    ASSERT_TRUE(tie);
    ASSERT_EQ(start(tie, "tie"), MORVANE_OK);
    EXPECT_EQ(interfaceOf(tie), 0);

    measure({adapterAt(12, "192.0.2.1")}, 80, 5);
    auto absent = create(argsFor(libmorvane::protocol_tcp, "127.0.0.1", echo.tcp_port()));
    ASSERT_TRUE(absent);
    ASSERT_EQ(start(absent), MORVANE_OK);
    ASSERT_TRUE(recorded.wait_for_event(absent->id(), "rejected"));
    EXPECT_NE(recorded.pool(absent->id()).rejection.find("No socket for the bridge"), std::string::npos);
    EXPECT_EQ(interfaceOf(absent), 12);
}

TEST_F(BridgePools, RoundTripsAreMeasuredWhileThePoolIsOpen) {
    signIn({201});
    ASSERT_TRUE(local.service().bridges()->shape(201, 60ms, 0));
    for (auto protocol : {libmorvane::protocol_tcp, libmorvane::protocol_udp}) {
        auto pool = create(argsFor(protocol, "127.0.0.1",
                                   protocol == libmorvane::protocol_tcp ? echo.tcp_port() : echo.udp_port()));
        ASSERT_TRUE(pool);
        ASSERT_EQ(start(pool, protocol == libmorvane::protocol_udp ? "hello" : ""), MORVANE_OK);
        EXPECT_TRUE(recorded.wait(pool->id(), [](const auto& record) { return record.pings >= 2; }))
            << "protocol " << int(protocol);
        EXPECT_GE(recorded.pool(pool->id()).lowest_ping, 60) << "protocol " << int(protocol);
        EXPECT_TRUE(testing_support::waitUntil([&] {
            const auto sockets = recorded.sockets_of(pool->id());
            return !sockets.empty() && sockets[0].round_trips >= 2;
        }));
        client.on_io([&] { pool->close("done"); });
    }
}

TEST_F(BridgePools, IdleUdpFlowEnds) {
    signIn({201});
    const auto pool = startUdpToEcho("only one");
    ASSERT_TRUE(pool && recorded.wait_for_event(pool->id(), "closed"));
    EXPECT_EQ(recorded.pool(pool->id()).received, "only one");
}

struct RefusalCase {
    std::uint8_t protocol;
    const char* address;
    bool open_port;  // the echo server's port, else a port nobody listens on
    const char* reason;
};

class RefusedConnections : public BridgePools, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedConnections, AreReportedAsRejected) {
    signIn({201});
    const auto& param = GetParam();
    std::uint16_t port = 9;
    if (param.open_port) {
        port = param.protocol == libmorvane::protocol_tcp ? echo.tcp_port() : echo.udp_port();
    } else {
        testing_support::TcpPeer closed_peer;  // a port that was just free again
        port = closed_peer.port();
    }
    auto pool = create(argsFor(param.protocol, param.address, port));
    ASSERT_TRUE(pool);
    ASSERT_EQ(start(pool, "x"), MORVANE_OK);
    ASSERT_TRUE(recorded.wait_for_event(pool->id(), "closed"));
    const auto record = recorded.pool(pool->id());
    const std::vector<std::string> expected{"rejected", "close_initiated", "closed"};
    EXPECT_EQ(record.events, expected);
    EXPECT_EQ(record.rejection, param.reason);
    EXPECT_TRUE(record.received.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bridges, RefusedConnections,
    ::testing::Values(RefusalCase{libmorvane::protocol_tcp, "192.0.2.10", true,
                                  "The destination may not be reached through the bridge"},
                      RefusalCase{libmorvane::protocol_udp, "192.0.2.10", true,
                                  "The destination may not be reached through the bridge"},
                      RefusalCase{libmorvane::protocol_tcp, "::ffff:10.1.2.3", true,
                                  "The destination may not be reached through the bridge"},
                      RefusalCase{libmorvane::protocol_tcp, "127.0.0.1", false,
                                  "The destination cannot be reached"}));

TEST_F(BridgePools, EndedSessionCannotOpenRoutes) {
    signIn({201});
    local.service().sign_in_desk().expire_tokens();
    const auto pool = startUdpToEcho("x");
    ASSERT_TRUE(pool && recorded.wait_for_event(pool->id(), "closed"));
    EXPECT_EQ(recorded.pool(pool->id()).rejection, "The bridge did not accept the session's credentials");
}

struct ChoiceCase {
    libmorvane::FinalServerSelection selection;
    const char* destination;
    libmorvane::FinalServerID expected;
};

class FinalServerChoice : public BridgePools, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FinalServerChoice, FollowsTheSelectionAndTheDestination) {
    signIn();
    const auto& param = GetParam();
    auto pool = create(argsFor(libmorvane::protocol_udp, param.destination, 27015, param.selection));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->get_fs()->id, param.expected);
    EXPECT_EQ(send(pool, "too early"), MORVANE_ERROR_NOT_STARTED);
    client.on_io([&] { pool->close("not needed"); });
    EXPECT_EQ(start(pool, "too late"), MORVANE_ERROR_CLOSED);
    EXPECT_TRUE(recorded.pool(pool->id()).events.empty()) << "a pool that never started reports nothing";
}

INSTANTIATE_TEST_SUITE_P(Selections, FinalServerChoice,
                         ::testing::Values(ChoiceCase{{303, libmorvane::fs_static}, "127.10.1.1", 303},
                                           ChoiceCase{{0, libmorvane::fs_any}, "127.10.2.5", 302},
                                           ChoiceCase{{11, libmorvane::fs_region}, "127.10.3.9", 303},
                                           ChoiceCase{{12, libmorvane::fs_region}, "127.10.1.1", 304},
                                           ChoiceCase{{libmorvane::continent::north_america,
                                                       libmorvane::fs_continent},
                                                      "127.10.5.7",
                                                      305}));

TEST_F(BridgePools, CreationRefusesWhatCannotBeRouted) {
    auto before = client.on_io([&] { return client.api()->create_bridge_pool(argsFor(4, "127.0.0.1", 1)); });
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(before)) << "before sign-in";

    signIn();
    auto unknown = argsFor(libmorvane::protocol_tcp, "127.0.0.1", 1, {999, libmorvane::fs_static});
    auto no_port = argsFor(libmorvane::protocol_tcp, "127.0.0.1", 0);
    auto no_address = argsFor(libmorvane::protocol_tcp, "127.0.0.1", 1);
    no_address.destination.family = 0;
    auto no_protocol = argsFor(3, "127.0.0.1", 1);
    for (const auto* args : {&unknown, &no_port, &no_address, &no_protocol}) {
        auto result = client.on_io([&] { return client.api()->create_bridge_pool(*args); });
        ASSERT_TRUE(std::holds_alternative<libmorvane::Error>(result));
        EXPECT_NE(std::get<libmorvane::Error>(result).message(), nullptr);
    }
}

}  // namespace
