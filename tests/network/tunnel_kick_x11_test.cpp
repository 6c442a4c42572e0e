// The connection-kill hot key for real on a virtual X server: the key grab on Qt's connection, a
// press typed by xdotool, and the reset of the connections of the process the desktop names as
// the foreground one. Root, for the resets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "network/tunnel_kick.h"
#include "platform/win/desktop_windows.h"
#include "platform/win/x11_hot_keys.h"

namespace {

// Connects to the port given and listens on a port of its own, which it prints; then waits.
const char* childScript = R"(
import socket, sys, time
out = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
listener = socket.socket(); listener.bind(("127.0.0.1", 0)); listener.listen()
print(listener.getsockname()[1], flush=True)
time.sleep(60)
)";

TEST(TunnelKickX11, APressResetsTheForegroundProcessesConnections) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs an X server (the test runs under xvfb-run)";
    }
    if (geteuid() != 0) {
        GTEST_SKIP() << "resetting another process's connections needs root (CAP_NET_ADMIN)";
    }
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/setup-deps.sh installs it)";
    }
    const auto registrar = installX11HotKeyRegistrar();
    ASSERT_TRUE(registrar);

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QProcess child;
    child.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(childScript),
                                            QString::number(server.serverPort())});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return child.canReadLine(); }, 10000));
    const auto childPort = static_cast<quint16>(child.readLine().trimmed().toUInt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
    QTcpSocket* accepted = server.nextPendingConnection();
    ASSERT_TRUE(accepted);

    auto desktop = std::make_shared<ListedDesktopWindows>();
    desktop->windows = {{5, static_cast<std::uint32_t>(child.processId()), 0, true, L"Game", std::nullopt}};
    desktop->foreground = 5;
    setDesktopWindows(desktop);

    TunnelKick kick;
    kick.setKeySequence(0x06000051, 0x06000000);
    kick.setEnabled(true);
    ASSERT_EQ(kick.description(), "Ctrl+Shift+Q");

    QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("ctrl+shift+q")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return accepted->state() != QAbstractSocket::ConnectedState; }, 5000))
        << "the child's connection to the test was not reset";
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, childPort);
    EXPECT_FALSE(probe.waitForConnected(2000)) << "the child's listening socket is still open";

    setDesktopWindows(nullptr);
    child.kill();
    child.waitForFinished();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
