#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include "latency/gateway_finder.h"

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
    quint16 closedPort = 0;
    {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        closedPort = server.serverPort();
    }
    SystemGatewayFinder finder;
    QSignalSpy failed(&finder, &GatewayFinder::failed);
    finder.find_default(QStringLiteral("127.0.0.1"), closedPort, AllowIPv6::no);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(failed.at(0).at(0).toString().isEmpty());
}

}  // namespace
