#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include "core/settings/disk_storage.h"
#include "platform/win/shell_execute.h"
#include "relay/sign_in_config.h"
#include "tests/relay/login_fixture.h"
#include "tests/relay/loopback_listener.h"
#include "tests/support/held_port.h"

namespace {

// The provider's authorisation server on loopback: answers every token request with the access token.
class OAuthTokenServer : public QObject {
public:
    OAuthTokenServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    received_ += socket->readAll();
                    if (!received_.contains("\r\n\r\n") || !received_.contains("code=")) {
                        return;
                    }
                    ++tokenRequests;
                    lastRequest = received_;
                    received_.clear();
                    const QByteArray body =
                        R"({"access_token":"google-access-token","token_type":"bearer","expires_in":3600})";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    int tokenRequests = 0;
    QByteArray lastRequest;

private:
    QTcpServer server_;
    QByteArray received_;
};

class SsoSignIn : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        setShellLauncher(browser);
        SignInConfig config;
        config.google.authorizationUrl = provider.url("/authorize");
        config.google.accessTokenUrl = provider.url("/token");
        ASSERT_TRUE(replyPort.held());
        config.ssoReplyPort = replyPort.port();
        setSignInConfig(config);
    }
    void TearDown() override {
        setShellLauncher(nullptr);
        setSignInConfig(SignInConfig());
        LoginFixture::TearDown();
    }

    // The consent page the flow sent the browser to.
    QUrlQuery consent() const {
        const auto requests = browser->requests();
        return requests.empty() ? QUrlQuery() : QUrlQuery(QUrl(requests.back().file));
    }

    // The browser follows the provider's redirect back to the reply handler.
    QByteArray redirect(const QString& query) {
        const QUrl target(consent().queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded) +
                          QStringLiteral("?") + query);
        auto reply = QtConcurrent::run([target] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(target.port()));
            if (!socket.waitForConnected(5000)) {
                return QByteArray("not connected");
            }
            socket.write("GET " + target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                         " HTTP/1.1\r\nHost: localhost\r\n\r\n");
            socket.waitForBytesWritten(5000);
            QByteArray answer;
            while (socket.waitForReadyRead(500)) {
                answer += socket.readAll();
            }
            return answer;
        });
        while (!reply.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return reply.result();
    }

    QString state() const { return consent().queryItemValue(QStringLiteral("state")); }

    std::shared_ptr<RecordingShellLauncher> browser = std::make_shared<RecordingShellLauncher>();
    OAuthTokenServer provider;
    // The client binds the reply port by number once a flow starts; until then it stays held.
    testing_support::HeldPort replyPort;
};

TEST_F(SsoSignIn, GoogleSignInEndsWithTheServiceTokenSavedAndThePasswordGone) {
    ASSERT_TRUE(host.storage()->user.email.write(QStringLiteral("old@morvane.test")));
    ASSERT_TRUE(host.storage()->user.auth_token_enc2.write(QByteArray("old")));
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);

    ASSERT_TRUE(controller->startGoogleAuth());
    EXPECT_TRUE(listensOnLoopbackOnly(signInConfig().ssoReplyPort));
    ASSERT_FALSE(state().isEmpty());
    redirect(QStringLiteral("code=the-code&state=") + state());
    waitForOutcome(succeeded, failed);
    ASSERT_EQ(succeeded.count(), 1) << (failed.isEmpty() ? ""
                                                         : failed.first().at(1).toString().toStdString());
    EXPECT_EQ(provider.tokenRequests, 1);
    EXPECT_TRUE(provider.lastRequest.contains("client_secret=local-google-client-secret"));
    EXPECT_EQ(host.account()->email, QStringLiteral("googler@morvane.test"));
    EXPECT_GE(host.raised, 1);

    EXPECT_TRUE(host.storage()->user.email.read().toString().isEmpty());
    EXPECT_TRUE(host.storage()->user.auth_token_enc2.read().toByteArray().isEmpty());
    const QString savedToken = host.storage()->user.jwt_token.read().toString();
    EXPECT_FALSE(savedToken.isEmpty());
    EXPECT_NE(savedToken, host.account()->authToken);
    // The reply port is free again once the flow has delivered.
    QTcpServer again;
    EXPECT_TRUE(again.listen(QHostAddress::LocalHost, signInConfig().ssoReplyPort));
}

// Only the client's own reply socket counts: another program on the same port number elsewhere is no fault.
TEST_F(SsoSignIn, ReplyPortCheckLooksAtTheClientsOwnSocket) {
    const ForeignIpv6Listener other(signInConfig().ssoReplyPort);
    ASSERT_TRUE(other.listening());
    ASSERT_TRUE(controller->startGoogleAuth());
    EXPECT_TRUE(listensOnLoopbackOnly(signInConfig().ssoReplyPort));
    controller->stopOAuth2Flow();
}

TEST_F(SsoSignIn, CallbackWithAnotherStateIsIgnored) {
    QSignalSpy started(controller.get(), &LoginController::loginStarted);
    ASSERT_TRUE(controller->startGoogleAuth());
    redirect(QStringLiteral("code=forged-code&state=forged-state"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
    EXPECT_EQ(provider.tokenRequests, 0);
    EXPECT_EQ(started.count(), 0);
    controller->stopOAuth2Flow();
}

// The browser still gets its answer; then the error shows and the wait ends.
TEST_F(SsoSignIn, ProviderErrorIsShownAndEndsTheFlow) {
    QSignalSpy started(controller.get(), &LoginController::loginStarted);
    QSignalSpy ended(controller.get(), &LoginController::ssoFlowEnded);
    ASSERT_TRUE(controller->startGoogleAuth());
    const QByteArray answer = redirect(QStringLiteral("error=access_denied&state=") + state());
    EXPECT_TRUE(answer.startsWith("HTTP/1.0 200") || answer.startsWith("HTTP/1.1 200"))
        << answer.toStdString();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(host.snackbars, QStringList{QStringLiteral("Error: access_denied")});
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(ended.count(), 1);
    QTcpServer again;
    QCoreApplication::processEvents();
    EXPECT_TRUE(again.listen(QHostAddress::LocalHost, signInConfig().ssoReplyPort));
}

TEST_F(SsoSignIn, ReplyPortInUseIsAnErrorTheUserSees) {
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, signInConfig().ssoReplyPort));
    QSignalSpy ended(controller.get(), &LoginController::ssoFlowEnded);
    EXPECT_FALSE(controller->startGoogleAuth());
    EXPECT_EQ(ended.count(), 1);
    ASSERT_EQ(host.snackbars.size(), 1);
    EXPECT_TRUE(host.snackbars.first().contains(QString::number(signInConfig().ssoReplyPort)));
    EXPECT_TRUE(browser->requests().empty());
}

// No browser takes the consent page: once the start has returned, the flow ends with an error
// the user sees and the reply port is free; a flow started meanwhile is left alone.
TEST_F(SsoSignIn, RefusedHandOffEndsTheFlow) {
    QSignalSpy ended(controller.get(), &LoginController::ssoFlowEnded);
    browser->result = false;
    ASSERT_TRUE(controller->startGoogleAuth());
    EXPECT_EQ(ended.count(), 0);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(host.snackbars,
              QStringList{QStringLiteral("Error: No web browser could be opened for the sign-in")});
    QTcpServer again;
    EXPECT_TRUE(again.listen(QHostAddress::LocalHost, signInConfig().ssoReplyPort));
    again.close();

    ASSERT_TRUE(controller->startGoogleAuth());
    browser->result = true;
    ASSERT_TRUE(controller->startDiscordAuth());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(host.snackbars.size(), 1);
    EXPECT_TRUE(listensOnLoopbackOnly(signInConfig().ssoReplyPort));
    controller->stopOAuth2Flow();
}

TEST_F(SsoSignIn, RefusedWhileASignInRunsAndLinkPageFollowsTheProvider) {
    ASSERT_TRUE(controller->startLogin(demoEmail, demoPassword, false));
    EXPECT_FALSE(controller->startDiscordAuth());
    EXPECT_FALSE(controller->startGoogleAuth());
    EXPECT_TRUE(browser->requests().empty());
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    waitForOutcome(succeeded, failed);

    controller->startLinkSSOAccount();
    ASSERT_EQ(browser->requests().size(), 1u);
    EXPECT_EQ(browser->requests().back().file, signInConfig().portalUrl + QStringLiteral("/login"));
}

}  // namespace
