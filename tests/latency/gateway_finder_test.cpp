#include <gtest/gtest.h>

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "latency/gateway_finder.h"
#include "tests/support/delayed_tcp_acceptor.h"

namespace {

// Loopback has no gateway: the finder connects, finds the interface of its
// local address and reports that none of it leads anywhere.
TEST(SystemGatewayFinder, LoopbackConnectionHasNoGateway) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SystemGatewayFinder finder;
    QSignalSpy found(&finder, &GatewayFinder::found);
    QSignalSpy failed(&finder, &GatewayFinder::failed);
    finder.find_default(QStringLiteral("127.0.0.1"), server.serverPort(), AllowIPv6::no);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.at(0).at(0).toString(),
              QStringLiteral("No network adapter found by unicast address 127.0.0.1"));
    EXPECT_TRUE(found.isEmpty());
}

TEST(SystemGatewayFinder, RefusedConnectionFailsWithTheSocketError) {
    // Bound and never listening for the whole test, so no other test's listener takes the port.
    const testing_support::RefusingTcpPort refusing;
    ASSERT_NE(refusing.port(), 0);
    SystemGatewayFinder finder;
    QSignalSpy failed(&finder, &GatewayFinder::failed);
    finder.find_default(QStringLiteral("127.0.0.1"), refusing.port(), AllowIPv6::no);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(failed.at(0).at(0).toString().isEmpty());
}

// The name of the interface that holds an address, so fixture tables can name it.
QString interfaceHolding(const QHostAddress& address) {
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip() == address) {
                return interface.name();
            }
        }
    }
    return {};
}

struct TableCase {
    const char* name;
    const char* ipv6Rows;  // "%1" stands for the loopback interface's name
    const char* gateway;   // empty: the search fails for want of one
};

class Ipv6RouteTableTest : public ::testing::TestWithParam<TableCase> {};

// A connection over ::1 leaves by the loopback interface; the fixture table decides its gateway.
TEST_P(Ipv6RouteTableTest, ReportsTheFirstDefaultRouteOfTheInterface) {
    const TableCase& c = GetParam();
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHostIPv6)) {
        GTEST_SKIP() << "IPv6 loopback is not available here";
    }
    const QString lo = interfaceHolding(QHostAddress::LocalHostIPv6);
    ASSERT_FALSE(lo.isEmpty());
    QTemporaryDir dir;
    QFile table(dir.filePath(QStringLiteral("ipv6_route")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(QString::fromLatin1(c.ipv6Rows).arg(lo).toLatin1());
    table.close();

    SystemGatewayFinder finder(nullptr,
                               {.ipv4 = dir.filePath(QStringLiteral("none")), .ipv6 = table.fileName()});
    QSignalSpy found(&finder, &GatewayFinder::found);
    QSignalSpy failed(&finder, &GatewayFinder::failed);
    finder.find_default(QStringLiteral("::1"), server.serverPort(), AllowIPv6::yes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() + failed.count() > 0; }, 5000));
    if (*c.gateway) {
        ASSERT_EQ(found.count(), 1) << (failed.isEmpty() ? "" : failed.at(0).at(0).toString().toStdString());
        EXPECT_EQ(found.at(0).at(0).toString(), QString::fromLatin1(c.gateway));
        EXPECT_TRUE(failed.isEmpty());
    } else {
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(0).toString(),
                  QStringLiteral("No network adapter found by unicast address ::1"));
        EXPECT_TRUE(found.isEmpty());
    }
}

// Rows as the kernel prints them: destination, prefix, source, prefix, next hop, metric, refcnt, use,
// flags, device.
INSTANTIATE_TEST_SUITE_P(
    Tables, Ipv6RouteTableTest,
    ::testing::Values(
        TableCase{"DefaultRouteWithScopedHop",
                  "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
                  "00000000000000000000000000000000 00000000 00000011 00000000 80200001       %1\n"
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "fe800000000000000000000000000001 00000400 00000004 00000000 00000003       %1\n",
                  "fe80::1"},
        TableCase{"FirstOfSeveralHops",
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "20010db8000000000000000000000001 00000400 00000004 00000000 00000003       %1\n"
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "20010db8000000000000000000000002 00000400 00000004 00000000 00000003       %1\n",
                  "2001:db8::1"},
        TableCase{"OtherInterfaceNonDefaultAndFlaglessRowsAreSkipped",
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "fd000000000000000000000000000001 00000400 00000004 00000000 00000003     eth9\n"
                  "20010db8000000000000000000000000 40 00000000000000000000000000000000 00 "
                  "fe800000000000000000000000000009 00000400 00000004 00000000 00000003       %1\n"
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "fe800000000000000000000000000008 00000400 00000004 00000000 00000001       %1\n",
                  ""},
        TableCase{"UnreachableDefaultWithoutHop",
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "00000000000000000000000000000000 ffffffff 00000001 00000000 00200202       %1\n",
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemGatewayFinder, UnreadableTableFailsWithItsPath) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("route"));
    SystemGatewayFinder finder(nullptr, {.ipv4 = missing, .ipv6 = missing});
    QSignalSpy failed(&finder, &GatewayFinder::failed);
    finder.find_default(QStringLiteral("127.0.0.1"), server.serverPort(), AllowIPv6::no);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("Cannot read the routing table ") + missing);
}

}  // namespace
