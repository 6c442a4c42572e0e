#include "core/settings/disk_storage.h"
#include "relay/client_base.h"
#include "tests/relay/login_fixture.h"
#include "tests/relay/login_test_access.h"

namespace {

// The three saved values as a row of the state table: what is present.
struct Saved {
    bool email;
    bool password;
    bool token;
    bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Saved& s) {
    return out << "{email " << s.email << ", password " << s.password << ", token " << s.token << "}";
}

class SavedCredentials : public LoginFixture {
protected:
    DiskStorage& store() { return *host.storage(); }
    Saved saved() {
        return {!store().user.email.read().toString().isEmpty(),
                !store().user.auth_token_enc2.read().toByteArray().isEmpty(),
                !store().user.jwt_token.read().toString().isEmpty()};
    }
    void signInWithPassword(bool save) {
        ASSERT_TRUE(signIn([&] { return controller->startLogin(demoEmail, demoPassword, save); }))
            << lastFailure.toStdString();
    }
};

TEST_F(SavedCredentials, PasswordSignInWithSaveKeepsTheProtectedPasswordForTheNextAutomaticSignIn) {
    signInWithPassword(true);
    EXPECT_EQ(saved(), (Saved{true, true, false}));
    EXPECT_TRUE(controller->hasSavedCredentials());
    const std::string encrypted = LoginControllerTestAccess::encryptedPassword(*controller);
    ASSERT_FALSE(encrypted.empty());
    EXPECT_FALSE(
        store().user.auth_token_enc2.read().toByteArray().contains(QByteArray::fromStdString(encrypted)));

    // Next launch: a new controller signs in from the saved values alone.
    controller = std::make_unique<LoginController>();
    ASSERT_TRUE(signIn([&] { return controller->startAutoLogin(); })) << lastFailure.toStdString();
    EXPECT_EQ(host.account()->email, QString::fromLatin1(demoEmail));
    EXPECT_EQ(saved(), (Saved{true, true, false}));
}

TEST_F(SavedCredentials, PasswordSignInWithoutSaveErasesEverything) {
    signInWithPassword(true);
    signInWithPassword(false);
    EXPECT_EQ(saved(), (Saved{false, false, false}));
    EXPECT_FALSE(controller->hasSavedCredentials());
    EXPECT_FALSE(controller->startAutoLogin());
    EXPECT_TRUE(log->contains("cannot autologin: email not set"));
}

TEST_F(SavedCredentials, LegacyPlainTokenSignsInAndIsStoredProtectedAfterwards) {
    signInWithPassword(false);
    const QString plainToken = host.account()->authToken;
    ASSERT_TRUE(store().user.jwt_token.write(plainToken));
    EXPECT_TRUE(controller->hasSavedCredentials());

    ASSERT_TRUE(signIn([&] { return controller->startAutoLogin(); })) << lastFailure.toStdString();
    const QString stored = store().user.jwt_token.read().toString();
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_NE(stored, plainToken);
    EXPECT_NE(stored, host.account()->authToken);
    EXPECT_EQ(saved(), (Saved{false, false, true}));

    // The protected token is the reply's new one and signs in once more.
    ASSERT_TRUE(signIn([&] { return controller->startAutoLogin(); })) << lastFailure.toStdString();
}

TEST_F(SavedCredentials, FailedSignInLeavesTheSavedValues) {
    signInWithPassword(true);
    EXPECT_FALSE(signIn([&] { return controller->startLogin(demoEmail, "wrong", false); }));
    EXPECT_EQ(saved(), (Saved{true, true, false}));
}

TEST_F(SavedCredentials, UnreadablePasswordBlobStopsTheAutomaticSignInWithOneError) {
    ASSERT_TRUE(store().user.email.write(QString::fromLatin1(demoEmail)));
    ASSERT_TRUE(store().user.auth_token_enc2.write(QByteArray("MVP1 sealed by another user's key......")));
    EXPECT_FALSE(controller->startAutoLogin());
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(log->contains("cannot autologin: password not set"));
}

TEST_F(SavedCredentials, HalfOfTheCredentialsIsNotEnough) {
    ASSERT_TRUE(store().user.email.write(QString::fromLatin1(demoEmail)));
    EXPECT_FALSE(controller->hasSavedCredentials());
    (void)store().user.email.erase();
    ASSERT_TRUE(store().user.auth_token_enc2.write(QByteArray("x")));
    EXPECT_FALSE(controller->hasSavedCredentials());
}

TEST_F(SavedCredentials, UpdateAndLogoutFollowTheStateTable) {
    // Without a key from a start: the e-mail is written, the token erased, and the old
    // password's blob erased too, since the service no longer takes that password.
    ASSERT_TRUE(store().user.auth_token_enc2.write(QByteArray("old")));
    ASSERT_TRUE(store().user.jwt_token.write(QStringLiteral("old-token")));
    controller->updateCredentials(QStringLiteral("new@morvane.test"), QStringLiteral("pw"), true);
    EXPECT_EQ(store().user.email.read().toString(), QStringLiteral("new@morvane.test"));
    EXPECT_EQ(saved(), (Saved{true, false, false}));
    EXPECT_FALSE(controller->hasSavedCredentials());
    EXPECT_TRUE(log->contains("Cannot update the credentials: key is undefined"));

    // After a start delivered the key, the new password replaces the blob.
    signInWithPassword(false);
    ASSERT_TRUE(store().user.auth_token_enc2.write(QByteArray("old")));
    controller->updateCredentials(QString::fromLatin1(demoEmail), QString::fromLatin1(demoPassword), true);
    EXPECT_NE(store().user.auth_token_enc2.read().toByteArray(), QByteArray("old"));
    EXPECT_EQ(saved(), (Saved{true, true, false}));

    controller->logout(false);
    EXPECT_EQ(saved(), (Saved{true, true, false}));
    controller->logout(true);
    EXPECT_EQ(saved(), (Saved{false, false, false}));

    ASSERT_TRUE(store().user.email.write(QString::fromLatin1(demoEmail)));
    controller->updateCredentials(QString::fromLatin1(demoEmail), QStringLiteral("pw"), false);
    EXPECT_EQ(saved(), (Saved{false, false, false}));
}

TEST_F(SavedCredentials, AutomaticSignInWhileOneRunsChangesNothing) {
    signInWithPassword(true);
    ASSERT_TRUE(host.startSession());
    ASSERT_TRUE(controller->startLogin(demoEmail, demoPassword, true));
    EXPECT_FALSE(controller->startAutoLogin());
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    waitForOutcome(succeeded, failed);
    EXPECT_EQ(saved(), (Saved{true, true, false}));
}

}  // namespace
