#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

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
    return exchangeServed(
        port, "GET " + path + " HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) + "\r\n\r\n");
}

class RecaptchaPage : public ::testing::Test {
protected:
    void SetUp() override {
        setShellLauncher(browser);
        SignInConfig config;
        config.recaptchaSiteKeyProduction = QStringLiteral("site-key-for-test");
        // Any free port: parallel runs would meet on the fixed one.
        config.recaptchaPagePort = 0;
        setSignInConfig(config);
    }
    void TearDown() override {
        flow.stop();
        setShellLauncher(nullptr);
        setSignInConfig(SignInConfig());
    }

    // The folder of the page last opened in the browser, nonce and slashes: "/<nonce>/".
    QByteArray folder() const {
        const QString path = QUrl(browser->requests().back().file).path();
        return path.left(path.lastIndexOf(QLatin1Char('/')) + 1).toLatin1();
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
    const QString opened = browser->requests().front().file;
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^http://localhost:%1/[0-9a-f]{32}/recaptcha\\.html$").arg(port))
            .match(opened)
            .hasMatch())
        << opened.toStdString();

    const QByteArray page = get(port, folder() + "recaptcha.html?hl=en");
    EXPECT_TRUE(page.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "))
        << page.left(80).constData();
    EXPECT_TRUE(page.contains("http://localhost:" + QByteArray::number(port) + folder() + "callback"));
    EXPECT_TRUE(page.contains("site-key-for-test"));
    for (const char* placeholder : {"{{PORT}}", "{{NONCE}}", "{{SITEKEY}}"}) {
        EXPECT_FALSE(page.contains(placeholder)) << placeholder;
    }

    EXPECT_TRUE(listensOnLoopbackOnly(port));
}

// The page's port is the configured one, which ./run.sh forwards from outside the client's
// namespace; where something holds it, the page still opens, on another.
TEST_F(RecaptchaPage, TakesTheConfiguredPortOrAnotherWhenItIsHeld) {
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    SignInConfig config = signInConfig();
    config.recaptchaPagePort = holder.serverPort();
    setSignInConfig(config);

    ASSERT_TRUE(flow.start());
    EXPECT_NE(flow.port(), 0);
    EXPECT_NE(flow.port(), config.recaptchaPagePort);
    EXPECT_TRUE(
        browser->requests().back().file.startsWith(QStringLiteral("http://localhost:%1/").arg(flow.port())));
    flow.stop();

    holder.close();
    ASSERT_TRUE(flow.start());
    EXPECT_EQ(flow.port(), config.recaptchaPagePort);
    EXPECT_TRUE(browser->requests().back().file.startsWith(
        QStringLiteral("http://localhost:%1/").arg(config.recaptchaPagePort)));
    EXPECT_TRUE(get(flow.port(), folder() + "recaptcha.html").startsWith("HTTP/1.1 200 OK"));
}

TEST_F(RecaptchaPage, OnlyTheFirstCallbackIsAnswered) {
    QSignalSpy finished(&flow, &RecaptchaFlow::finished);
    QSignalSpy failed(&flow, &RecaptchaFlow::errorOccurred);
    ASSERT_TRUE(flow.start());
    const QByteArray first = get(flow.port(), folder() + "callback?token=abc%20def");
    EXPECT_TRUE(first.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html"));
    EXPECT_TRUE(first.contains("Authentication Successful"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().at(0).toString(), QStringLiteral("abc def"));

    EXPECT_EQ(get(flow.port(), folder() + "callback?token=other"), QByteArray("HTTP/1.1 200 OK\r\n\r\n"));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(RecaptchaPage, CallbackWithoutTokenIsAnError) {
    QSignalSpy failed(&flow, &RecaptchaFlow::errorOccurred);
    ASSERT_TRUE(flow.start());
    EXPECT_TRUE(get(flow.port(), folder() + "callback").contains("Authentication Successful"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toString(), QStringLiteral("Token not found"));
}

TEST_F(RecaptchaPage, OtherRequests) {
    ASSERT_TRUE(flow.start());
    EXPECT_EQ(get(flow.port(), folder() + "elsewhere"), QByteArray("HTTP/1.1 404 Not Found\r\n\r\n"));
    EXPECT_TRUE(exchangeServed(flow.port(), "NOBLANK\r\n\r\n").isEmpty());
    // A new start serves again and answers a callback again, under a nonce of its own.
    const QByteArray before = folder();
    QSignalSpy finished(&flow, &RecaptchaFlow::finished);
    ASSERT_TRUE(flow.start());
    EXPECT_NE(folder(), before);
    EXPECT_EQ(get(flow.port(), before + "callback?token=t"), QByteArray("HTTP/1.1 404 Not Found\r\n\r\n"));
    EXPECT_EQ(finished.count(), 0);
    get(flow.port(), folder() + "callback?token=t");
    EXPECT_EQ(finished.count(), 1);
}

// Any local process or web page can reach the port: only a request to the server's own loopback name
// that knows this flow's nonce is served, and a refused one leaves the callback for the real page.
TEST_F(RecaptchaPage, CallbackNeedsTheOwnHostAndTheNonce) {
    QSignalSpy finished(&flow, &RecaptchaFlow::finished);
    ASSERT_TRUE(flow.start());
    const QByteArray port = QByteArray::number(flow.port());
    const QByteArray callback = folder() + "callback?token=t";
    const QByteArray otherNonce = "/" + QByteArray(32, '0') + "/callback?token=t";
    const struct {
        const char* name;
        QByteArray path;
        QByteArray headers;
        QByteArray reply;
    } refused[] = {
        {"another site's name", callback, "Host: evil.example:" + port + "\r\n", "HTTP/1.1 400 Bad Request"},
        {"no Host", callback, "", "HTTP/1.1 400 Bad Request"},
        {"another port", callback, "Host: localhost:1\r\n", "HTTP/1.1 400 Bad Request"},
        {"two Hosts", callback, "Host: localhost:" + port + "\r\nHost: evil.example\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"no nonce", "/callback?token=t", "Host: localhost:" + port + "\r\n", "HTTP/1.1 404 Not Found"},
        {"another nonce", otherNonce, "Host: localhost:" + port + "\r\n", "HTTP/1.1 404 Not Found"},
        {"nonce cut short", folder().left(20) + "/callback?token=t", "Host: localhost:" + port + "\r\n",
         "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : refused) {
        EXPECT_TRUE(exchangeServed(flow.port(), "GET " + c.path + " HTTP/1.1\r\n" + c.headers + "\r\n")
                        .startsWith(c.reply))
            << c.name;
    }
    EXPECT_EQ(finished.count(), 0);
    const QByteArray served =
        exchangeServed(flow.port(), "GET " + callback + " HTTP/1.1\r\nhost: 127.0.0.1:" + port + "\r\n\r\n");
    EXPECT_TRUE(served.contains("Authentication Successful"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().at(0).toString(), QStringLiteral("t"));
}

// Connections that send nothing are closed when their wait is over; past the limit the oldest silent
// ones make room at once, so a peer that only holds the places never keeps the browser's request out;
// and a request that arrives in pieces is still served.
TEST_F(RecaptchaPage, SilentConnectionsAreClosed) {
    flow.setConnectionLimits(std::chrono::milliseconds(3000), 3);
    ASSERT_TRUE(flow.start());
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 5; ++i) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress::LocalHost, flow.port());
        ASSERT_TRUE(silent.back()->waitForConnected(2000));
    }
    const auto connected = [&](int from, int to) {
        return std::count_if(silent.begin() + from, silent.begin() + to, [](const auto& socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        });
    };
    const auto waitFor = [](auto done) {
        for (int i = 0; i < 800 && !done(); ++i) {
            QTest::qWait(10);
        }
        return done();
    };
    EXPECT_TRUE(waitFor([&] { return connected(0, 2) == 0; }));
    EXPECT_EQ(connected(2, 5), 3);
    const QByteArray held = get(flow.port(), folder() + "recaptcha.html");
    EXPECT_TRUE(held.startsWith("HTTP/1.1 200 OK")) << "the held places kept the browser out";
    EXPECT_TRUE(waitFor([&] { return connected(2, 3) == 0; })) << "the oldest silent one made room";
    EXPECT_TRUE(waitFor([&] { return connected(3, 5) == 0; })) << "the others' wait ran out";

    const QByteArray request =
        "GET " + folder() + "recaptcha.html HTTP/1.1\r\nHost: localhost:" + QByteArray::number(flow.port()) +
        "\r\n\r\n";
    QTcpSocket piecemeal;
    piecemeal.connectToHost(QHostAddress::LocalHost, flow.port());
    ASSERT_TRUE(piecemeal.waitForConnected(2000));
    piecemeal.write(request.left(10));
    piecemeal.flush();
    QTest::qWait(100);
    piecemeal.write(request.mid(10));
    EXPECT_TRUE(waitFor([&] { return piecemeal.bytesAvailable() > 0; }));
    EXPECT_TRUE(piecemeal.readAll().startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html"));
}

TEST_F(RecaptchaPage, ControllerReportsTheFlowsOutcomes) {
    LoginController controller;
    QSignalSpy started(&controller, &LoginController::recaptchaStarted);
    QSignalSpy failed(&controller, &LoginController::loginFailed);
    auto* controllerFlow = controller.findChild<RecaptchaFlow*>();
    ASSERT_TRUE(controllerFlow);
    ASSERT_TRUE(controller.startRecaptcha());
    EXPECT_EQ(started.count(), 1);
    get(controllerFlow->port(), folder() + "callback");
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).value<LoginController::LoginFailureReason>(),
              LoginController::LoginFailureReason::Other);
    EXPECT_EQ(failed.first().at(1).toString(), QStringLiteral("Token not found"));

    // A token with no session to repeat the sign-in in fails the repeat.
    ASSERT_TRUE(controller.startRecaptcha());
    get(controllerFlow->port(), folder() + "callback?token=t");
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.last().at(1).toString(), QStringLiteral("Login failed after Recaptcha."));
    controller.stopRecaptcha();
}

}  // namespace
