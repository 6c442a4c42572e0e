#include <QFile>
#include <QTcpSocket>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "core/settings/disk_storage.h"
#include "platform/win/shell_execute.h"
#include "relay/client_base.h"
#include "tests/relay/login_fixture.h"
#include "tests/relay/login_test_access.h"
#include "tools/devservice/error_ids.h"

namespace {

using Reason = LoginController::LoginFailureReason;

// The stored file's bytes, with what the store may still hold in its journal.
QByteArray storedBytes(DiskStorage& storage) {
    QByteArray bytes;
    const QString path = storage.database.databaseName();
    for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-journal")}) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            bytes += f.readAll();
        }
    }
    return bytes;
}

class PasswordSignIn : public LoginFixture {};

TEST_F(PasswordSignIn, ReachesLoginSuccessfulWithTheStartTimeData) {
    QSignalSpy started(controller.get(), &LoginController::loginStarted);
    ASSERT_TRUE(signIn([&] { return controller->startLogin(demoEmail, demoPassword, false); }))
        << lastFailure.toStdString();

    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(controller->isLoginInProgress());
    ASSERT_TRUE(lastData);
    EXPECT_TRUE(lastData->authError.isEmpty());
    ASSERT_TRUE(lastData->userId.has_value());
    EXPECT_EQ(*lastData->userId, 1001u);
    EXPECT_FALSE(lastData->apps.empty());
    EXPECT_FALSE(lastData->datacenters->empty());
    EXPECT_FALSE(lastData->bridge_servers.empty());
    EXPECT_FALSE(lastData->cities.empty());
    // Each city carries its country, upper case: the game pings' flags are named by it.
    for (const auto& [id, city] : lastData->cities) {
        EXPECT_EQ(city.countryCode.size(), 2) << city.name.toStdString();
        EXPECT_EQ(city.countryCode, city.countryCode.toUpper()) << city.name.toStdString();
    }
    // The ping-for-games data came after the start.
    EXPECT_TRUE(std::any_of(lastData->apps.begin(), lastData->apps.end(),
                            [](const AppInfo& app) { return !app.game_ping_regions.empty(); }));
    // Published to the application while the start ran.
    EXPECT_EQ(host.datacenters.load(), lastData->datacenters);

    const auto account = host.account();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->userId, 1001);
    EXPECT_EQ(account->email, QString::fromLatin1(demoEmail));
    EXPECT_EQ(account->fingerprint.size(), 64u);
    EXPECT_FALSE(account->authToken.isEmpty());
    EXPECT_EQ(host.servicesSessionIds, QStringList{lastData->sessionId});

    EXPECT_TRUE(log->contains("Start login"));
    EXPECT_TRUE(log->contains("Not a mobile ISP"));
    EXPECT_TRUE(log->contains("Post start completion to the GUI thread..."));
}

TEST_F(PasswordSignIn, WrongPasswordFailsAsAnUnknownAccountAndAllowsTheNextSignIn) {
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    EXPECT_FALSE(signIn([&] { return controller->startLogin(demoEmail, "not-the-password", true); }));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).value<Reason>(), Reason::TokenNotFound);
    EXPECT_EQ(failed.first().at(1).toString(), QString::fromLatin1(devservice::error_id::wrong_credentials));
    EXPECT_FALSE(controller->isLoginInProgress());
    EXPECT_TRUE(host.storage()->user.email.read().toString().isEmpty());

    EXPECT_TRUE(signIn([&] { return controller->startLogin(demoEmail, demoPassword, false); }))
        << lastFailure.toStdString();
}

TEST_F(PasswordSignIn, EmptyPasswordFailsWithNoLoginMethodAndTheHandlerMaySignInAgain) {
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    bool restarted = false;
    QObject::connect(controller.get(), &LoginController::loginFailed, controller.get(),
                     [&](Reason, const QString&) {
                         if (!restarted) {
                             restarted = controller->startLogin(demoEmail, demoPassword, false);
                         }
                     });
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    ASSERT_TRUE(controller->startLogin(demoEmail, "", false));
    for (int i = 0; i < 600 && succeeded.isEmpty() && failed.count() < 2; ++i) {
        succeeded.wait(50);
    }
    EXPECT_EQ(succeeded.count(), 1);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).value<Reason>(), Reason::InternalError);
    EXPECT_EQ(failed.first().at(1).toString(), QStringLiteral("No login method available"));
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(log->contains("[Login] No login method available"));
}

TEST_F(PasswordSignIn, SecondSignInWhileOneRunsIsRefusedWithoutSignals) {
    QSignalSpy started(controller.get(), &LoginController::loginStarted);
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    ASSERT_TRUE(controller->startLogin(demoEmail, demoPassword, false));
    EXPECT_FALSE(controller->startLogin(demoEmail, demoPassword, false));
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(waitForOutcome(succeeded, failed));
    EXPECT_EQ(succeeded.count() + failed.count(), 1);
}

TEST_F(PasswordSignIn, SessionEndingDuringTheStartStillEndsTheSignInOnce) {
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    ASSERT_TRUE(controller->startLogin(demoEmail, demoPassword, false));
    host.endSession();
    waitForOutcome(succeeded, failed);
    QSignalSpy more(controller.get(), &LoginController::loginFailed);
    more.wait(300);
    EXPECT_EQ(succeeded.count() + failed.count(), 1);
    EXPECT_EQ(more.count(), 0);
    EXPECT_FALSE(controller->isLoginInProgress());
}

TEST_F(PasswordSignIn, StartLoginWithoutASessionChangesNothing) {
    host.endSession();
    QSignalSpy started(controller.get(), &LoginController::loginStarted);
    EXPECT_FALSE(controller->startLogin(demoEmail, demoPassword, true));
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(controller->isLoginInProgress());
}

TEST_F(PasswordSignIn, NoSecretIsReadableInTheStoreOrTheLog) {
    ASSERT_TRUE(signIn([&] { return controller->startLogin(demoEmail, demoPassword, true); }));
    const QByteArray blob = host.storage()->user.auth_token_enc2.read().toByteArray();
    ASSERT_FALSE(blob.isEmpty());
    const std::string encrypted = LoginControllerTestAccess::encryptedPassword(*controller);
    ASSERT_FALSE(encrypted.empty());
    // Sign in again by token so that a token is kept as well.
    ASSERT_TRUE(host.storage()->user.jwt_token.write(host.account()->authToken));
    ASSERT_TRUE(signIn([&] { return controller->startAutoLogin(); }));
    const QString token = host.account()->authToken;
    ASSERT_FALSE(token.isEmpty());

    host.storage()->database.close();
    const QByteArray stored = storedBytes(*host.storage());
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(demoPassword));
    EXPECT_FALSE(stored.contains(token.toUtf8()));
    EXPECT_FALSE(stored.contains(QByteArray::fromStdString(encrypted)));
    for (const auto& line : log->lines()) {
        EXPECT_EQ(line.find(demoPassword), std::string::npos) << line;
        EXPECT_EQ(line.find(token.toStdString()), std::string::npos) << line;
        EXPECT_EQ(line.find(encrypted), std::string::npos) << line;
    }
}

}  // namespace

namespace {

class RecaptchaSignIn : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        setShellLauncher(browser);
    }
    void TearDown() override {
        setShellLauncher(nullptr);
        LoginFixture::TearDown();
    }
    std::shared_ptr<RecordingShellLauncher> browser = std::make_shared<RecordingShellLauncher>();
};

TEST_F(RecaptchaSignIn, DemandedCheckOpensThePageAndItsTokenRepeatsTheSignIn) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_FALSE(signIn([&] { return controller->startLogin(demoEmail, "wrong", false); }));
    }
    QSignalSpy recaptcha(controller.get(), &LoginController::recaptchaStarted);
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    ASSERT_FALSE(signIn([&] { return controller->startLogin(demoEmail, demoPassword, false); }));
    ASSERT_EQ(recaptcha.count(), 1);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).value<Reason>(), Reason::RecaptchaRequired);
    ASSERT_EQ(browser->requests().size(), 1u);
    const QUrl page(browser->requests().front().file);
    EXPECT_EQ(page.host(), QStringLiteral("localhost"));

    // The user passes the check in the browser; the pending sign-in runs again with the token.
    ASSERT_TRUE(host.startSession());
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    // The callback lies beside the page, in the folder named by the flow's nonce.
    const QByteArray callback = page.resolved(QUrl(QStringLiteral("callback"))).path().toLatin1();
    auto reply = QtConcurrent::run([port = page.port(), callback] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(5000);
        socket.write("GET " + callback + "?token=local-recaptcha-pass HTTP/1.1\r\nHost: localhost:" +
                     QByteArray::number(port) + "\r\n\r\n");
        socket.waitForBytesWritten(5000);
        socket.waitForReadyRead(5000);
        return socket.readAll();
    });
    for (int i = 0; i < 600 && succeeded.isEmpty() && failed.count() < 2; ++i) {
        succeeded.wait(50);
    }
    EXPECT_EQ(succeeded.count(), 1) << (failed.count() > 1 ? failed.last().at(1).toString().toStdString()
                                                           : "");
    reply.waitForFinished();
    EXPECT_TRUE(reply.result().startsWith("HTTP/1.1 200 OK"));
}

}  // namespace
