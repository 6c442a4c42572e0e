// Resetting connections of the system TCP table: the walk over injected
// tables, and a real reset of a loopback connection this test makes.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/win/socket_tables.h"
#include "proxy/os_tcp_table.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/owner_fake_tables.h"
#include "tests/proxy/owner_loopback.h"

using socket_tables::Protocol;
using testing_support::FakeSocketTables;
using testing_support::row;

namespace {

class TcpTableWalk : public testing::Test {
protected:
    TcpTableWalk() {
        tables.set_rows(
            Protocol::Tcp, false,
            {row("10.0.0.5", 5000, "203.0.113.7", 443, 1), row("10.0.0.5", 5001, "203.0.113.8", 443, 2),
             row("10.0.0.5", 5002, "203.0.113.9", 443, 3)});
        tables.set_rows(Protocol::Tcp, true,
                        {row("2001:db8::5", 6000, "2001:db8::7", 443, 4),
                         row("::ffff:10.0.0.5", 6001, "::ffff:198.51.100.1", 80, 5)});
        for (std::uint64_t inode = 1; inode <= 5; ++inode) {
            tables.set_owner(inode, static_cast<std::uint32_t>(100 + inode));
        }
    }
    FakeSocketTables tables;
    std::vector<TcpTableEntry> seen;
};

TEST_F(TcpTableWalk, PredicateThatKeepsEverythingClosesNothing) {
    EXPECT_TRUE(close_os_tcp_connections(
        [&](const TcpTableEntry& entry) {
            seen.push_back(entry);
            return 0;
        },
        tables));
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(tables.destroyed().empty());
    EXPECT_EQ(seen[1].process_id, 102u);
    EXPECT_EQ(seen[1].connection.local_port, 5001);
    EXPECT_EQ(seen[1].connection.protocol, 6u);
}

TEST_F(TcpTableWalk, CloseWithStopEndsEachTableAfterTheFirstMatch) {
    EXPECT_TRUE(close_os_tcp_connections(
        [&](const TcpTableEntry& entry) {
            seen.push_back(entry);
            return entry.connection.remote_port == 443 ? TcpEntryAction::close | TcpEntryAction::stop : 0;
        },
        tables));
    const auto destroyed = tables.destroyed();
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[0].local_port, 5000);
    EXPECT_EQ(destroyed[1].local_port, 6000);
    EXPECT_EQ(seen.size(), 2u);  // the rest of both tables was never read
}

TEST_F(TcpTableWalk, MappedRowsArriveWithTheUnmappedRemoteAddress) {
    close_os_tcp_connections(
        [&](const TcpTableEntry& entry) {
            seen.push_back(entry);
            return 0;
        },
        tables);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[4].connection.unmapped_remote_address.to_string(), "198.51.100.1");
    EXPECT_EQ(seen[3].connection.unmapped_remote_address.to_string(), "0.0.0.0");
}

TEST_F(TcpTableWalk, FailedResetsAreLoggedAndTheWalkGoesOn) {
    testing_support::LogCapture log;
    tables.set_destroy_error(ENOENT);
    EXPECT_TRUE(close_os_tcp_connections([](const TcpTableEntry&) { return TcpEntryAction::close; }, tables));
    EXPECT_EQ(tables.destroyed().size(), 5u);
    EXPECT_TRUE(log.has(Log::Warning, "Close TCP connection [TCP] 10.0.0.5:5001 -> 203.0.113.8:443 failed[" +
                                          std::to_string(ENOENT) + "]: " + std::strerror(ENOENT)));
    EXPECT_TRUE(
        log.has(Log::Warning, "Close TCP connection [TCP] 2001:db8::5:6000 -> 2001:db8::7:443 failed"));
}

TEST_F(TcpTableWalk, KernelWithoutResetsSaysSoOncePerProcess) {
    testing_support::LogCapture log;
    tables.set_destroy_error(EOPNOTSUPP);
    for (int run = 0; run < 2; ++run) {
        close_os_tcp_connections([](const TcpTableEntry&) { return TcpEntryAction::close; }, tables);
    }
    EXPECT_EQ(log.count("API to close TCPv6 connections not available"), 1);
    EXPECT_EQ(log.count("Close TCP connection [TCP] 2001:db8::5:6000 -> 2001:db8::7:443 failed"), 2);
}

TEST_F(TcpTableWalk, UnreadableTableFailsItsPassOnly) {
    testing_support::LogCapture log;
    tables.fail(Protocol::Tcp, false, EACCES);
    EXPECT_FALSE(close_os_tcp_connections(
        [&](const TcpTableEntry& entry) {
            seen.push_back(entry);
            return 0;
        },
        tables));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(log.has(Log::Error, "Could not get active TCPv4 connections"));
}

// The real reset: a loopback connection of this test, closed through the kernel.
class TcpTableSystem : public testing::TestWithParam<bool> {};

TEST_P(TcpTableSystem, ResetsARealLoopbackConnection) {
    const bool ipv6 = GetParam();
    testing_support::LoopbackPair pair(ipv6);
    if (pair.server < 0) {
        GTEST_SKIP() << "no loopback for this family";
    }
    const int client = pair.client;
    const std::uint16_t client_port = pair.client_port;

    testing_support::LogCapture log;
    int matched = 0;
    EXPECT_TRUE(close_os_tcp_connections([&](const TcpTableEntry& entry) {
        if (entry.connection.local_port != client_port ||
            entry.process_id != static_cast<std::uint32_t>(::getpid())) {
            return 0;
        }
        ++matched;
        return TcpEntryAction::close | TcpEntryAction::stop;
    }));
    EXPECT_EQ(matched, 1);

    const auto lines = log.lines();
    if (!lines.empty()) {
        // Without CAP_NET_ADMIN (or on a kernel built without sock_diag resets)
        // the documented failure path is what the user sees.
        EXPECT_EQ(lines.back().level, Log::Warning);
        EXPECT_NE(lines.back().text.find("Close TCP connection"), std::string::npos) << lines.back().text;
    } else {
        pollfd waiting{client, POLLIN, 0};
        ASSERT_EQ(::poll(&waiting, 1, 5000), 1);
        char byte = 0;
        EXPECT_EQ(::recv(client, &byte, 1, 0), -1);
        EXPECT_EQ(errno, ECONNABORTED);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, TcpTableSystem, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "IPv6" : "IPv4";
                         });

}  // namespace
