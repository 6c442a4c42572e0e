#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/win/shell_execute.h"
#include "relay/login_controller.h"
#include "relay/recaptcha_flow.h"
#include "relay/sign_in_config.h"
#include "tests/relay/loopback_listener.h"

namespace {

// Sends one request to the page server and gives what came back before it went quiet.
QByteArray exchange(quint16 port, const QByteArray& request) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) {
        return "not connected";
    }
    socket.write(request);
    QByteArray reply;
    while (socket.waitForReadyRead(300)) {
        reply += socket.readAll();
    }
    return reply;
}

// The browser's side runs on a pool thread while this thread serves the page.
QByteArray exchangeServed(quint16 port, const QByteArray& request) {
    auto reply = QtConcurrent::run([port, request] { return exchange(port, request); });
    while (!reply.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
    return reply.result();
}

QByteArray get(quint16 port, const QByteArray& path) {
    return exchangeServed(port, "GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
}

class RecaptchaPage : public ::testing::Test {
protected:
    void SetUp() override {
        setShellLauncher(browser);
        SignInConfig config;
        config.recaptchaSiteKeyProduction = QStringLiteral("site-key-for-test");
        setSignInConfig(config);
    }
    void TearDown() override {
        flow.stop();
        setShellLauncher(nullptr);
        setSignInConfig(SignInConfig());
    }

    std::shared_ptr<RecordingShellLauncher> browser = std::make_shared<RecordingShellLauncher>();
    QObject parent;
    RecaptchaFlow flow{&parent};
};

TEST_F(RecaptchaPage, ServesTheCheckPageWithPortAndSiteKeyOnLoopbackOnly) {
    ASSERT_TRUE(flow.start());
    const quint16 port = flow.port();
    ASSERT_NE(port, 0);
    ASSERT_EQ(browser->requests().size(), 1u);
    EXPECT_EQ(browser->requests().front().file,
              QStringLiteral("http://localhost:%1/recaptcha.html").arg(port));

    const QByteArray page = get(port, "/recaptcha.html?hl=en");
    EXPECT_TRUE(page.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "))
        << page.left(80).constData();
    EXPECT_TRUE(page.contains("http://localhost:" + QByteArray::number(port) + "/callback"));
    EXPECT_TRUE(page.contains("site-key-for-test"));
    EXPECT_FALSE(page.contains("{{PORT}}"));
    EXPECT_FALSE(page.contains("{{SITEKEY}}"));

    EXPECT_TRUE(listensOnLoopbackOnly(port));
}

TEST_F(RecaptchaPage, OnlyTheFirstCallbackIsAnswered) {
    QSignalSpy finished(&flow, &RecaptchaFlow::finished);
    QSignalSpy failed(&flow, &RecaptchaFlow::errorOccurred);
    ASSERT_TRUE(flow.start());
    const QByteArray first = get(flow.port(), "/callback?token=abc%20def");
    EXPECT_TRUE(first.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html"));
    EXPECT_TRUE(first.contains("Authentication Successful"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().at(0).toString(), QStringLiteral("abc def"));

    EXPECT_EQ(get(flow.port(), "/callback?token=other"), QByteArray("HTTP/1.1 200 OK\r\n\r\n"));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(RecaptchaPage, CallbackWithoutTokenIsAnError) {
    QSignalSpy failed(&flow, &RecaptchaFlow::errorOccurred);
    ASSERT_TRUE(flow.start());
    EXPECT_TRUE(get(flow.port(), "/callback").contains("Authentication Successful"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toString(), QStringLiteral("Token not found"));
}

TEST_F(RecaptchaPage, OtherRequests) {
    ASSERT_TRUE(flow.start());
    EXPECT_EQ(get(flow.port(), "/elsewhere"), QByteArray("HTTP/1.1 404 Not Found\r\n\r\n"));
    EXPECT_TRUE(exchangeServed(flow.port(), "NOBLANK\r\n\r\n").isEmpty());
    // A new start serves again and answers a callback again.
    QSignalSpy finished(&flow, &RecaptchaFlow::finished);
    ASSERT_TRUE(flow.start());
    get(flow.port(), "/callback?token=t");
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(RecaptchaPage, ControllerReportsTheFlowsOutcomes) {
    LoginController controller;
    QSignalSpy started(&controller, &LoginController::recaptchaStarted);
    QSignalSpy failed(&controller, &LoginController::loginFailed);
    auto* controllerFlow = controller.findChild<RecaptchaFlow*>();
    ASSERT_TRUE(controllerFlow);
    ASSERT_TRUE(controller.startRecaptcha());
    EXPECT_EQ(started.count(), 1);
    get(controllerFlow->port(), "/callback");
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).value<LoginController::LoginFailureReason>(),
              LoginController::LoginFailureReason::Other);
    EXPECT_EQ(failed.first().at(1).toString(), QStringLiteral("Token not found"));

    // A token with no session to repeat the sign-in in fails the repeat.
    ASSERT_TRUE(controller.startRecaptcha());
    get(controllerFlow->port(), "/callback?token=t");
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.last().at(1).toString(), QStringLiteral("Login failed after Recaptcha."));
    controller.stopRecaptcha();
}

}  // namespace
