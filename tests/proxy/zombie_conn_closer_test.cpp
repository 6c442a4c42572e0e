// The sweeps that close bridge pools of relayed TCP connections whose
// application socket has gone, over injected system tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <boost/asio/io_context.hpp>

#include "model/connection.h"
#include "platform/libmorvane/bridge_pool.h"
#include "proxy/proxy_conn_owner.h"
#include "proxy/zombie_conn_closer.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/owner_fake_tables.h"

using socket_tables::Protocol;
using testing_support::FakeSocketTables;
using testing_support::row;
namespace ip = boost::asio::ip;

namespace {

// The process that owns the relayed sockets in these tests. A table row counts for a connection
// only once set_owner ties that row to this pid.
constexpr std::uint32_t gamePid = 4242;

// Records the reason it was closed with; does nothing else.
class RecordingPool final : public libmorvane::BridgePool {
public:
    RecordingPool() : BridgePool({}, nullptr) {}
    int start(const char*, std::size_t) override { return 0; }
    int send_payload(const char*, std::size_t) override { return 0; }
    void send_tcp_fin() override {}
    void send_tcp_rst() override {}
    void suspend_downstream(int) override {}
    void close(const char* reason) override { closed_with.push_back(reason); }
    // One entry per close call, so a size of 1 shows that the pool was closed, and closed only
    // once.
    std::vector<std::string> closed_with;
};

// The test's own references to a connection and its pool. The pool is held separately, so
// closed_with can still be read after a test has reset connection.
struct Relayed {
    std::shared_ptr<RecordingPool> pool = std::make_shared<RecordingPool>();
    std::shared_ptr<Connection> connection;
};

class ZombieCloser : public testing::Test {
protected:
    // Both TCP tables start out empty, so a relayed connection counts as a zombie unless the test
    // adds a row for it.
    ZombieCloser() : closer(nullptr, io, tables) {
        tables->set_rows(Protocol::Tcp, false, {});
        tables->set_rows(Protocol::Tcp, true, {});
    }

    // Builds a connection, hands it to the closer and returns it. Protocol 2 is what the sweeps
    // examine; the UDP test passes 4 to get a connection they leave alone.
    Relayed relayed(const char* local, std::uint16_t port, std::uint32_t pid = gamePid,
                    std::int32_t protocol = 2) {
        Relayed result;
        BridgePoolFacts facts;
        facts.protocol = protocol;
        auto owner = std::make_shared<ProxyConnOwner>();
        owner->process_id = pid;
        const auto local_address = ip::make_address(local);
        result.connection = std::make_shared<Connection>(facts, result.pool, nullptr, owner,
                                                         local_address.is_v6(), false, std::nullopt);
        // The remote address follows the family of the local one, so a connection never mixes IPv4
        // and IPv6.
        result.connection->set_endpoints(
            local_address, port, ip::make_address(local_address.is_v6() ? "2001:db8::7" : "203.0.113.7"),
            443);
        closer.add_connection(result.connection);
        return result;
    }
    // The posted closes run on the relay I/O context.
    void sweep(bool ipv6) {
        closer.sweep(ipv6);
        // poll() leaves the context stopped once it runs out of work. Without the restart, the
        // second sweep of a test would return from poll() at once and its posted closes would
        // never run.
        io->restart();
        io->poll();
    }

    std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<FakeSocketTables> tables = std::make_shared<FakeSocketTables>();
    // Declared after io and tables because members are built in this order and the constructor
    // passes both to the closer.
    ZombieConnCloser closer;
};

TEST_F(ZombieCloser, LiveSocketStaysAndMissingOneIsClosed) {
    testing_support::LogCapture log;
    closer.start();
    auto alive = relayed("10.0.0.5", 5000);
    auto zombie = relayed("10.0.0.5", 5001);
    tables->set_rows(Protocol::Tcp, false,
                     {row("10.0.0.5", 5000, "127.0.0.1", 7000, 1, 8)});  // close-wait counts too
    tables->set_owner(1, gamePid);
    sweep(false);
    EXPECT_TRUE(alive.pool->closed_with.empty());
    EXPECT_EQ(zombie.pool->closed_with, std::vector<std::string>{"Original connection does not exist"});
    EXPECT_TRUE(log.has(Log::Debug, "Closing zombie connection: 10.0.0.5:5001 -> 203.0.113.7:443"));
    // Closing one leaves the other entry of the same process in place.
    EXPECT_EQ(closer.connection_count(), 1u);
}

TEST_F(ZombieCloser, RowsOfOtherProcessesAndOfThisOneDoNotCount) {
    closer.start();
    auto a = relayed("10.0.0.5", 5000);
    auto b = relayed("10.0.0.5", 5001);
    // The row for port 5000 matches the first connection's local endpoint but belongs to process
    // 999. The row for port 5001 belongs to the test process itself. Neither keeps a connection
    // alive, so the count falls from 2 to 0.
    tables->set_rows(
        Protocol::Tcp, false,
        {row("10.0.0.5", 5000, "127.0.0.1", 7000, 1), row("127.0.0.1", 5001, "127.0.0.1", 7000, 2)});
    tables->set_owner(1, 999);
    tables->set_owner(2, static_cast<std::uint32_t>(::getpid()));
    sweep(false);
    EXPECT_EQ(a.pool->closed_with.size(), 1u);
    EXPECT_EQ(b.pool->closed_with.size(), 1u);
    EXPECT_EQ(closer.connection_count(), 0u);
}

TEST_F(ZombieCloser, EachFamilyIsExaminedOnlyByItsOwnSweep) {
    auto v4 = relayed("10.0.0.5", 5000);
    auto v6 = relayed("2001:db8::5", 6000);
    // Neither connection has a row, so the family alone decides which one is closed. The later
    // IPv4 sweep must also leave the IPv6 pool at one close.
    sweep(true);
    EXPECT_TRUE(v4.pool->closed_with.empty());
    EXPECT_EQ(v6.pool->closed_with.size(), 1u);
    sweep(false);
    EXPECT_EQ(v4.pool->closed_with.size(), 1u);
    EXPECT_EQ(v6.pool->closed_with.size(), 1u);
}

TEST_F(ZombieCloser, DualStackSocketKeepsItsIpv4ConnectionAlive) {
    auto v4 = relayed("10.0.0.5", 5000);
    // The IPv4 table stays empty, so only this IPv4-mapped row in the IPv6 table can save the
    // connection during the IPv4 sweep.
    tables->set_rows(Protocol::Tcp, true, {row("::ffff:10.0.0.5", 5000, "::ffff:127.0.0.1", 7000, 1)});
    tables->set_owner(1, gamePid);
    sweep(false);
    EXPECT_TRUE(v4.pool->closed_with.empty());
}

TEST_F(ZombieCloser, UdpAndClosedConnectionsAreLeftAlone) {
    auto udp = relayed("10.0.0.5", 5000, gamePid, 4);
    auto closed = relayed("10.0.0.5", 5001);
    // Set after relayed() has handed the connection over, so the sweep meets a connection that
    // closed while it was already known to the closer.
    closed.connection->closed = true;
    sweep(false);
    EXPECT_TRUE(udp.pool->closed_with.empty());
    EXPECT_TRUE(closed.pool->closed_with.empty());
    EXPECT_EQ(closer.connection_count(), 1u);
}

TEST_F(ZombieCloser, ReleasedConnectionsLeaveWhenAZombieIsClosed) {
    auto released = relayed("10.0.0.5", 5000);
    auto kept = relayed("10.0.0.5", 5001);
    tables->set_rows(Protocol::Tcp, false, {row("10.0.0.5", 5001, "127.0.0.1", 7000, 1)});
    tables->set_owner(1, gamePid);
    // Port 5000 has no row either, but with the connection released the sweep finds nothing to
    // close for it.
    released.connection.reset();
    sweep(false);
    EXPECT_EQ(closer.connection_count(), 2u);  // nothing closed: the table stays as it is

    // The third entry. Closing it also clears out the released one, so the count goes from 3 to 1
    // and only the connection on port 5001 remains.
    auto zombie = relayed("10.0.0.5", 5002);
    sweep(false);
    EXPECT_EQ(zombie.pool->closed_with.size(), 1u);
    EXPECT_EQ(closer.connection_count(), 1u);
    EXPECT_TRUE(kept.pool->closed_with.empty());
}

TEST_F(ZombieCloser, UnreadableTableClosesNothing) {
    testing_support::LogCapture log;
    auto connection = relayed("10.0.0.5", 5000);
    // The rows set by the fixture are empty, so a sweep that took a failed read for an empty table
    // would close this live connection.
    tables->fail(Protocol::Tcp, false, 13);
    sweep(false);
    EXPECT_TRUE(connection.pool->closed_with.empty());
    EXPECT_TRUE(log.has(Log::Error, "Cannot get TCP-table: returned 13"));
}

TEST_F(ZombieCloser, WithoutALogZombiesAreStillClosed) {
    Log::resetForTesting();
    auto zombie = relayed("10.0.0.5", 5000);
    sweep(false);
    EXPECT_EQ(zombie.pool->closed_with.size(), 1u);
}

TEST(ZombieCloserTimers, TimersSweepBothFamilies) {
    auto io = std::make_shared<boost::asio::io_context>();
    auto tables = std::make_shared<FakeSocketTables>();
    // A 10 ms interval lets the closer's own timers do the sweeping here; the test never calls
    // sweep itself.
    ZombieConnCloser closer(nullptr, io, tables, std::chrono::milliseconds(10));
    closer.start();
    auto pool = std::make_shared<RecordingPool>();
    BridgePoolFacts facts;
    facts.protocol = 2;
    auto connection = std::make_shared<Connection>(facts, pool, nullptr, std::make_shared<ProxyConnOwner>(),
                                                   true, false, std::nullopt);
    connection->set_endpoints(ip::make_address("2001:db8::5"), 6000, ip::make_address("2001:db8::7"), 443);
    closer.add_connection(connection);
    QElapsedTimer waited;
    waited.start();
    // Two loops have to be driven by hand: Qt events for the timers, then the I/O context for the
    // closes they post. The 10-second limit ends the wait if no close ever comes, and the check
    // below then fails.
    while (pool->closed_with.empty() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        io->restart();
        io->poll();
    }
    EXPECT_EQ(pool->closed_with.size(), 1u);
    EXPECT_GE(tables->reads(Protocol::Tcp, true), 1);
}

}  // namespace
