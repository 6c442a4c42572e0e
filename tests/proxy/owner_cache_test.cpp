// Which process owns a captured connection, from injected tables and from the
// real tables of this machine.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/win/socket_tables.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/owner_fake_tables.h"

using socket_tables::ModuleAnswer;
using socket_tables::Protocol;
using testing_support::FakeSocketTables;
using testing_support::row;
namespace ip = boost::asio::ip;

namespace {

constexpr std::uint32_t gamePid = 4242;

ConnectionInfo connection(std::uint32_t protocol, const char* local, std::uint16_t local_port,
                          const char* remote, std::uint16_t remote_port) {
    return ConnectionInfo::from_endpoints(protocol, local_port, remote_port, ip::make_address(local),
                                          ip::make_address(remote));
}

class OwnerCache : public testing::Test {
protected:
    OwnerCache() : tables(std::make_shared<FakeSocketTables>()), cache(tables, [this] { return now; }) {
        tables->set_owner(10, gamePid);
        tables->set_module(gamePid, ModuleAnswer::Found, L"Game.EXE");
    }
    void advance(std::chrono::milliseconds by) { now += by; }

    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    std::shared_ptr<FakeSocketTables> tables;
    ProxyConnOwnerCache cache;
};

struct FreshnessCase {
    const char* name;
    std::uint32_t protocol;
    std::chrono::milliseconds still_fresh;
    std::chrono::milliseconds stale;
};

class OwnerFreshness : public OwnerCache, public testing::WithParamInterface<FreshnessCase> {};

TEST_P(OwnerFreshness, TableIsReadAgainOnlyAfterTheWindow) {
    const auto& c = GetParam();
    const Protocol protocol = c.protocol == 6 ? Protocol::Tcp : Protocol::Udp;
    tables->set_rows(protocol, false, {row("10.0.0.5", 5000, "203.0.113.7", 443, 10)});
    const auto key = connection(c.protocol, "10.0.0.5", 5000, "203.0.113.7", 443);

    const auto first = cache.lookup(key);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->process_id, gamePid);
    advance(c.still_fresh);
    EXPECT_EQ(cache.lookup(key), first);
    EXPECT_EQ(tables->reads(protocol, false), 1);

    advance(c.stale - c.still_fresh);
    const auto second = cache.lookup(key);
    EXPECT_NE(second, first);
    EXPECT_EQ(tables->reads(protocol, false), 2);
    EXPECT_EQ(cache.lookup(key), second);
    EXPECT_EQ(cache.owner_count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Protocols, OwnerFreshness,
    testing::Values(FreshnessCase{"TCP", 6, std::chrono::milliseconds(999), std::chrono::seconds(1)},
                    FreshnessCase{"UDP", 17, std::chrono::milliseconds(2999), std::chrono::seconds(3)}),
    [](const auto& info) { return std::string(info.param.name); });

struct UdpBindCase {
    const char* name;
    const char* bound;
    const char* local;
    bool found;
};

class OwnerUdpBinding : public OwnerCache, public testing::WithParamInterface<UdpBindCase> {};

TEST_P(OwnerUdpBinding, MatchesTheBoundAddressOrAny) {
    const auto& c = GetParam();
    const bool ipv6 = ip::make_address(c.local).is_v6();
    tables->set_rows(Protocol::Udp, ipv6, {row(c.bound, 5000, ipv6 ? "::" : "0.0.0.0", 0, 10, 7)});
    const auto owner =
        cache.lookup(connection(17, c.local, 5000, ipv6 ? "2001:db8::9" : "198.51.100.9", 3478));
    EXPECT_EQ(owner != nullptr, c.found);
}

INSTANTIATE_TEST_SUITE_P(Bindings, OwnerUdpBinding,
                         testing::Values(UdpBindCase{"any4", "0.0.0.0", "10.0.0.5", true},
                                         UdpBindCase{"any4_other_address", "0.0.0.0", "192.168.1.20", true},
                                         UdpBindCase{"same4", "10.0.0.5", "10.0.0.5", true},
                                         UdpBindCase{"other4", "10.0.0.5", "10.0.0.6", false},
                                         UdpBindCase{"any6", "::", "2001:db8::5", true},
                                         UdpBindCase{"other6", "2001:db8::1", "2001:db8::5", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnerCache, TcpNeedsAllFourFieldsAndIgnoresOtherRows) {
    tables->set_rows(
        Protocol::Tcp, false,
        {row("10.0.0.5", 5000, "203.0.113.7", 444, 11), row("10.0.0.6", 5000, "203.0.113.7", 443, 12),
         row("10.0.0.5", 5000, "203.0.113.7", 443, 10)});
    tables->set_owner(11, 1);
    tables->set_owner(12, 2);
    const auto owner = cache.lookup(connection(6, "10.0.0.5", 5000, "203.0.113.7", 443));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->process_id, gamePid);
    EXPECT_EQ(owner->process_file_name, L"game.exe");
}

TEST_F(OwnerCache, DualStackSocketIsFoundInTheIpv6Table) {
    tables->set_rows(Protocol::Tcp, true, {row("::ffff:10.0.0.5", 5000, "::ffff:203.0.113.7", 443, 10)});
    const auto owner = cache.lookup(connection(6, "10.0.0.5", 5000, "203.0.113.7", 443));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->process_id, gamePid);
}

TEST_F(OwnerCache, EachCacheGivesItsOwnAnswerToOneThread) {
    // A thread's last answer is kept to spare the lock, but never across caches.
    tables->set_rows(Protocol::Tcp, false, {row("10.0.0.5", 5000, "203.0.113.7", 443, 10)});
    auto other_tables = std::make_shared<FakeSocketTables>();
    other_tables->set_owner(10, gamePid + 1);
    other_tables->set_module(gamePid + 1, ModuleAnswer::Found, L"Other.EXE");
    other_tables->set_rows(Protocol::Tcp, false, {row("10.0.0.5", 5000, "203.0.113.7", 443, 10)});
    ProxyConnOwnerCache other(other_tables, [this] { return now; });
    const auto key = connection(6, "10.0.0.5", 5000, "203.0.113.7", 443);
    for (int round = 0; round < 2; ++round) {
        const auto mine = cache.lookup(key);
        const auto theirs = other.lookup(key);
        ASSERT_TRUE(mine && theirs);
        EXPECT_EQ(mine->process_id, gamePid);
        EXPECT_EQ(theirs->process_id, gamePid + 1);
    }
    EXPECT_EQ(tables->reads(Protocol::Tcp, false), 1);
    EXPECT_EQ(other_tables->reads(Protocol::Tcp, false), 1);
}

TEST_F(OwnerCache, GoneConnectionIsEmptyAndAskedAgain) {
    const auto key = connection(6, "10.0.0.5", 5000, "203.0.113.7", 443);
    EXPECT_EQ(cache.lookup(key), nullptr);
    EXPECT_EQ(cache.lookup(key), nullptr);
    EXPECT_EQ(tables->reads(Protocol::Tcp, false), 2);
}

TEST_F(OwnerCache, OwnProcessHasNoName) {
    tables->set_rows(Protocol::Tcp, false, {row("127.0.0.1", 5000, "127.0.0.1", 80, 20)});
    tables->set_owner(20, static_cast<std::uint32_t>(::getpid()));
    tables->set_module(static_cast<std::uint32_t>(::getpid()), ModuleAnswer::Found, L"me");
    const auto owner = cache.lookup(connection(6, "127.0.0.1", 5000, "127.0.0.1", 80));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->process_id, static_cast<std::uint32_t>(::getpid()));
    EXPECT_TRUE(owner->process_file_name.empty());
}

TEST_F(OwnerCache, DeniedProcessKeepsTheNameFromHistory) {
    testing_support::LogCapture log;
    tables->set_rows(Protocol::Tcp, false, {row("10.0.0.5", 5000, "203.0.113.7", 443, 10)});
    const auto key = connection(6, "10.0.0.5", 5000, "203.0.113.7", 443);
    ASSERT_EQ(cache.lookup(key)->process_file_name, L"game.exe");

    tables->set_module(gamePid, ModuleAnswer::AccessDenied);
    advance(std::chrono::seconds(1));
    const auto owner = cache.lookup(key);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->process_file_name, L"game.exe");
    // The history keeps the name as the system gave it.
    EXPECT_TRUE(log.has(Log::Debug,
                        "[Proxy] Access to process 4242 is denied, used module name from history: Game.EXE"));
}

TEST_F(OwnerCache, DeniedUnknownProcessFallsBackToTheProcessName) {
    // A process id no system hands out: the process-name lookup has nothing either.
    constexpr std::uint32_t nowhere = 0x7ffffff0;
    tables->set_rows(Protocol::Tcp, false, {row("10.0.0.5", 5000, "203.0.113.7", 443, 30)});
    tables->set_owner(30, nowhere);
    tables->set_module(nowhere, ModuleAnswer::AccessDenied);
    const auto owner = cache.lookup(connection(6, "10.0.0.5", 5000, "203.0.113.7", 443));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->process_id, nowhere);
    EXPECT_TRUE(owner->process_file_name.empty());
    EXPECT_EQ(cache.process_name(nowhere), L"");
}

TEST_F(OwnerCache, FailuresAreLoggedAndEmpty) {
    testing_support::LogCapture log;
    tables->fail(Protocol::Udp, false, 5);
    EXPECT_EQ(cache.lookup(connection(17, "10.0.0.5", 5000, "203.0.113.7", 443)), nullptr);
    EXPECT_TRUE(log.has(Log::Error, "[Proxy] Cannot get system TCP/UDP-table: returned 5"));

    EXPECT_EQ(cache.lookup(connection(1, "10.0.0.5", 0, "203.0.113.7", 0)), nullptr);
    EXPECT_TRUE(log.has(Log::Error, "[Proxy] Undefined transport layer protocol"));

    auto mixed = connection(6, "10.0.0.5", 5000, "203.0.113.7", 443);
    mixed.local_address = ip::make_address("2001:db8::1");
    EXPECT_THROW(cache.lookup(mixed), ip::bad_address_cast);
}

TEST(OwnerCacheBounds, TableStaysWithinItsLimit) {
    auto tables = std::make_shared<FakeSocketTables>();
    auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
    ProxyConnOwnerCache cache(
        tables, [&] { return now; }, 4);
    std::vector<socket_tables::SocketRow> rows;
    for (std::uint16_t port = 1000; port < 1010; ++port) {
        rows.push_back(row("10.0.0.5", port, "203.0.113.7", 443, port));
        tables->set_owner(port, gamePid);
    }
    tables->set_rows(Protocol::Tcp, false, rows);
    for (std::uint16_t port = 1000; port < 1010; ++port) {
        EXPECT_TRUE(cache.lookup(connection(6, "10.0.0.5", port, "203.0.113.7", 443)));
        EXPECT_LE(cache.owner_count(), 4u);
        now += std::chrono::milliseconds(400);
    }
}

TEST(OwnerCacheThreads, ConcurrentLookupsAgree) {
    auto tables = std::make_shared<FakeSocketTables>();
    std::vector<socket_tables::SocketRow> rows;
    for (std::uint16_t port = 1000; port < 1064; ++port) {
        rows.push_back(row("10.0.0.5", port, "203.0.113.7", 443, port));
        tables->set_owner(port, port);
    }
    tables->set_rows(Protocol::Udp, false, rows);
    ProxyConnOwnerCache cache(tables, {}, 16);
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                const std::uint16_t port = static_cast<std::uint16_t>(1000 + round % 64);
                const auto owner = cache.lookup(connection(17, "10.0.0.5", port, "203.0.113.7", 443));
                if (!owner || owner->process_id != port) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_LE(cache.owner_count(), 16u);
}

// A real loopback connection whose client end a child process holds.
TEST(OwnerCacheSystem, FindsTheChildProcessOwningARealLoopbackSocket) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const pid_t child = ::fork();
    if (child == 0) {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    sockaddr_in peer{};
    socklen_t peer_length = sizeof(peer);
    const int server = ::accept(listener, reinterpret_cast<sockaddr*>(&peer), &peer_length);
    ASSERT_GE(server, 0);

    ProxyConnOwnerCache cache;
    // The child's view: its own port is the local end.
    const auto owner =
        cache.lookup(connection(6, "127.0.0.1", ntohs(peer.sin_port), "127.0.0.1", ntohs(address.sin_port)));
    // And this process's accepted end.
    const auto own =
        cache.lookup(connection(6, "127.0.0.1", ntohs(address.sin_port), "127.0.0.1", ntohs(peer.sin_port)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(server);
    ::close(listener);

    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->process_id, static_cast<std::uint32_t>(child));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->process_id, static_cast<std::uint32_t>(::getpid()));
    EXPECT_TRUE(own->process_file_name.empty());
    // The forked child runs this test's executable.
    EXPECT_EQ(owner->process_file_name, cache.process_name(::getpid()));
}

}  // namespace
