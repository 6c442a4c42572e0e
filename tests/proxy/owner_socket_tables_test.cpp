// The machine's socket tables: the text of /proc/net and the owners of real
// loopback sockets of this process.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "platform/win/socket_tables.h"
#include "tests/proxy/owner_loopback.h"

using socket_tables::ModuleAnswer;
using socket_tables::parseProcNetTable;
using socket_tables::Protocol;
using socket_tables::SocketRow;

namespace {

struct ParseCase {
    const char* name;
    bool ipv6;
    const char* line;
    bool parses;
    const char* local = "";
    std::uint16_t local_port = 0;
    const char* remote = "";
    std::uint16_t remote_port = 0;
    int state = 0;
    std::uint64_t inode = 0;
};

class ProcNetLine : public testing::TestWithParam<ParseCase> {};

TEST_P(ProcNetLine, ParsesOrSkips) {
    const ParseCase& c = GetParam();
    const std::string header =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
    const auto rows = parseProcNetTable(header + c.line + "\n", c.ipv6);
    if (!c.parses) {
        EXPECT_TRUE(rows.empty());
        return;
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].local_address.to_string(), c.local);
    EXPECT_EQ(rows[0].local_port, c.local_port);
    EXPECT_EQ(rows[0].remote_address.to_string(), c.remote);
    EXPECT_EQ(rows[0].remote_port, c.remote_port);
    EXPECT_EQ(rows[0].state, c.state);
    EXPECT_EQ(rows[0].inode, c.inode);
}

// Words are printed in this machine's byte order (little-endian here).
INSTANTIATE_TEST_SUITE_P(
    Lines, ProcNetLine,
    testing::Values(
        ParseCase{
            "listen4", false,
            "   0: 0100007F:0277 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 "
            "7173 1 000000000d352a85 100 0 0 10 0",
            true, "127.0.0.1", 631, "0.0.0.0", 0, 10, 7173},
        ParseCase{
            "established4", false,
            "  12: 0500000A:C350 0771000A:01BB 01 00000000:00000000 02:000A7C4B 00000000  1000        0 "
            "99887766 2 0000000000000000 20 4 30 10 -1",
            true, "10.0.0.5", 50000, "10.0.113.7", 443, 1, 99887766},
        ParseCase{
            "timewait4", false,
            "   3: 0100007F:9C40 0100007F:1F90 06 00000000:00000000 03:00001770 00000000     0        0 0 3 "
            "0000000000000000",
            true, "127.0.0.1", 40000, "127.0.0.1", 8080, 6, 0},
        ParseCase{
            "loopback6", true,
            "   0: 00000000000000000000000001000000:1F90 00000000000000000000000001000000:D431 01 "
            "00000000:00000000 00:00000000 00000000     0        0 4242 1 0000000000000000 20 4 0 10 -1",
            true, "::1", 8080, "::1", 54321, 1, 4242},
        ParseCase{"mapped6", true,
                  "   1: 0000000000000000FFFF00000100007F:1F90 0000000000000000FFFF00000200007F:D431 01 "
                  "00000000:00000000 00:00000000 00000000     0        0 4343 1",
                  true, "::ffff:127.0.0.1", 8080, "::ffff:127.0.0.2", 54321, 1, 4343},
        ParseCase{"global6", true,
                  "   2: B80D0120000000000000000001000000:0050 B80D0120000000000000000002000000:C000 01 "
                  "00000000:00000000 00:00000000 00000000     0        0 77 1",
                  true, "2001:db8::1", 80, "2001:db8::2", 49152, 1, 77},
        ParseCase{
            "udp4", false,
            " 2231: 00000000:1388 00000000:0000 07 00000000:00000000 00:00000000 00000000   100        0 "
            "5151 2 0000000000000000 0",
            true, "0.0.0.0", 5000, "0.0.0.0", 0, 7, 5151},
        ParseCase{"header only", false,
                  "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
                  "timeout inode",
                  false},
        ParseCase{"too few fields", false, "   0: 0100007F:0277 00000000:0000 0A 00000000:00000000", false},
        ParseCase{"bad hex", false,
                  "   0: 01G0007F:0277 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 7173",
                  false},
        ParseCase{"IPv6 address in IPv4 table", false,
                  "   0: 00000000000000000000000001000000:1F90 00000000000000000000000001000000:D431 01 "
                  "00000000:00000000 00:00000000 00000000     0        0 4242",
                  false},
        ParseCase{"IPv4 address in IPv6 table", true,
                  "   0: 0100007F:0277 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 7173",
                  false},
        ParseCase{"short port", false,
                  "   0: 0100007F:277 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 7173",
                  false},
        ParseCase{"inode not a number", false,
                  "   0: 0100007F:0277 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 71x3",
                  false},
        ParseCase{"slot without colon", false,
                  "   0 0100007F:0277 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 7173",
                  false},
        ParseCase{"empty", false, "", false}),
    [](const testing::TestParamInfo<ParseCase>& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST(ProcNetTable, KeepsKernelOrderAndSkipsBrokenLinesBetweenGoodOnes) {
    const auto rows = parseProcNetTable(
        "  sl  local_address rem_address   st\n"
        "   0: 0100007F:0001 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 11\n"
        "garbage\n"
        "   1: 0100007F:0002 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 22\n",
        false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].local_port, 1);
    EXPECT_EQ(rows[1].local_port, 2);
}

// This process's loopback connection and the client's row in the system's table.
class SystemTables : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (pair.server < 0) {
            GTEST_SKIP() << "no loopback " << (GetParam() ? "IPv6" : "IPv4") << " on this machine";
        }
        std::vector<SocketRow> rows;
        ASSERT_EQ(tables->read(Protocol::Tcp, GetParam(), rows), 0);
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const SocketRow& row) {
            return row.local_port == pair.client_port && row.remote_port == pair.listen_port;
        });
        ASSERT_NE(found, rows.end());
        client_row = *found;
    }

    testing_support::LoopbackPair pair{GetParam()};
    std::shared_ptr<socket_tables::SocketTables> tables = socket_tables::makeProcSocketTables();
    SocketRow client_row;
};

TEST_P(SystemTables, FindTheOwnerOfThisProcesssLoopbackSocket) {
    EXPECT_EQ(client_row.state, 1);
    EXPECT_TRUE(client_row.local_address.is_loopback());
    EXPECT_EQ(tables->owner_of(client_row.inode), static_cast<std::uint32_t>(::getpid()));
    EXPECT_EQ(tables->owner_of(0), 0u);

    std::wstring name;
    ASSERT_EQ(tables->module_name(::getpid(), name), ModuleAnswer::Found);
    EXPECT_EQ(QString::fromStdWString(name), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

TEST_P(SystemTables, DestroyResetsOnlyAConnectionThatExists) {
    const int answer = tables->destroy_tcp(client_row);
    if (answer == EPERM || answer == EOPNOTSUPP) {
        GTEST_SKIP() << "resetting sockets needs CAP_NET_ADMIN and a kernel with SOCK_DESTROY";
    }
    ASSERT_EQ(answer, 0);
    char byte = 0;
    EXPECT_EQ(::recv(pair.client, &byte, 1, MSG_DONTWAIT), -1);
    EXPECT_EQ(errno, ECONNABORTED);
    EXPECT_EQ(tables->destroy_tcp(client_row), ENOENT);
}

INSTANTIATE_TEST_SUITE_P(Families, SystemTables, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "IPv6" : "IPv4";
                         });

TEST(SystemTablesErrors, MissingTableDirectoryGivesItsError) {
    auto tables = socket_tables::makeProcSocketTables("/proc", "/nonexistent-morvane-net");
    std::vector<SocketRow> rows;
    EXPECT_EQ(tables->read(Protocol::Udp, false, rows), ENOENT);
    std::wstring name;
    EXPECT_EQ(tables->module_name(0, name), ModuleAnswer::NotFound);
}

}  // namespace
