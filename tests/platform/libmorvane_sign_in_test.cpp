#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <boost/json.hpp>
#include <fstream>

#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/start_events.h"
#include "tools/devservice/error_ids.h"
#include "tools/devservice/password_hash.h"

namespace {

namespace ids = devservice::error_id;
using libmorvane::LoginMethod;
namespace login = libmorvane::login;

constexpr const char* kPassword = "s3cret-Passw0rd";

boost::json::object account(int id, const char* email, const char* status, const char* method = "password") {
    return {
        {"user_id", id},
        {"email", email},
        {"password", devservice::password_record_to_json(devservice::make_password_record(kPassword, 1000))},
        {"sign_in_method", method},
        {"status", status}};
}

boost::json::object identity(const char* provider, const char* token, const char* email) {
    return {{"provider", provider}, {"token_sha256", devservice::sha256_hex(token)}, {"email", email}};
}

// Accounts in every state the service refuses, written where the service reads them.
std::filesystem::path writeAccounts(const QTemporaryDir& folder) {
    const boost::json::object accounts{
        {"accounts",
         {account(2001, "player@morvane.test", "active"),
          account(2002, "unapproved@morvane.test", "email_not_approved"),
          account(2003, "unconfirmed@morvane.test", "email_confirmation_required"),
          account(2004, "moved@morvane.test", "auth_server_changed"),
          account(2005, "expired@morvane.test", "password_expired"),
          account(2006, "gamer@morvane.test", "active", "discord"),
          account(2007, "googler@morvane.test", "active", "google")}},
        {"sso_identities",
         {identity("discord", "discord-token", "gamer@morvane.test"),
          identity("google", "google-token", "googler@morvane.test"),
          identity("google", "google-no-email", ""),
          identity("google", "google-of-password-user", "player@morvane.test")}}};
    const std::filesystem::path file = folder.filePath("accounts.json").toStdString();
    std::ofstream(file) << boost::json::serialize(accounts);
    return file;
}

class SignIn : public ::testing::Test {
protected:
    void TearDown() override { testing_support::expectNoUnexpectedRequests(local.service().recorder()); }

    libmorvane::Error signIn(const std::string& email, LoginMethod method,
                             const std::string& recaptcha = {}) {
        auto options = testing_support::signInOptions(email, std::move(method));
        options.recaptcha_token = recaptcha;
        testing_support::ApiOnThread client;
        auto error = client.start(events.install(options));
        token = client.on_io([&] { return client.api()->authentication_token; });
        continent = client.on_io([&] { return client.api()->user_continent; });
        return error;
    }

    QTemporaryDir folder;
    testing_support::LibraryWithLocalService local{writeAccounts(folder)};
    testing_support::StartEvents events;
    std::string token;
    MORVANE_CONTINENT continent = 0;
};

struct Accepted {
    const char* email;
    LoginMethod method;
    const char* recaptcha;
    std::uint32_t user_id;
};

class AcceptedSignIn : public SignIn, public ::testing::WithParamInterface<Accepted> {};

TEST_P(AcceptedSignIn, DeliversTheAccountAndASessionToken) {
    const auto& accepted = GetParam();
    const auto error = signIn(accepted.email, accepted.method, accepted.recaptcha);
    ASSERT_FALSE(error.failed()) << error.message();
    ASSERT_TRUE(events.auth);
    EXPECT_TRUE(events.auth->error_id.empty());
    EXPECT_EQ(events.auth->user_id, accepted.user_id);
    EXPECT_FALSE(events.auth->session_id.empty());
    EXPECT_EQ(events.auth->country_code, "DE");
    EXPECT_EQ(events.auth->city, "Frankfurt am Main");
    ASSERT_TRUE(events.auth->ping_rule);
    EXPECT_EQ(events.auth->ping_rule->threadsMax, 8);
    EXPECT_EQ(continent, libmorvane::continent::europe);
    ASSERT_FALSE(token.empty());
    const auto reply = boost::json::parse(events.auth->login_reply).as_object();
    EXPECT_EQ(reply.at("token").as_string(), token);
    EXPECT_EQ(reply.at("user").at("id").to_number<std::uint32_t>(), accepted.user_id);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, AcceptedSignIn,
    ::testing::Values(Accepted{"player@morvane.test", login::Password{kPassword}, "", 2001},
                      Accepted{"Player@Morvane.test", login::Password{kPassword}, "", 2001},
                      Accepted{"player@morvane.test", login::Password{kPassword}, "local-recaptcha-pass",
                               2001},
                      Accepted{"", login::DiscordAccessToken{"discord-token"}, "", 2006},
                      Accepted{"", login::GoogleAccessToken{"google-token"}, "", 2007}));

struct Refused {
    const char* email;
    LoginMethod method;
    const char* recaptcha;
    std::string error_id;
};

class RefusedSignIn : public SignIn, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedSignIn, EndsWithTheServiceIdentifierAndNoData) {
    const auto& refused = GetParam();
    const auto error = signIn(refused.email, refused.method, refused.recaptcha);
    ASSERT_TRUE(error.failed());
    EXPECT_EQ(std::string(error.message()), refused.error_id);
    ASSERT_TRUE(events.auth);
    EXPECT_EQ(events.auth->error_id, refused.error_id);
    EXPECT_TRUE(events.apps.empty());
    EXPECT_TRUE(events.cities.empty());
    EXPECT_TRUE(token.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RefusedSignIn,
    ::testing::Values(
        Refused{"player@morvane.test", login::Password{"wrong"}, "", ids::wrong_credentials},
        Refused{"nobody@morvane.test", login::Password{kPassword}, "", ids::wrong_credentials},
        Refused{"gamer@morvane.test", login::Password{kPassword}, "", ids::wrong_credentials},
        Refused{"player@morvane.test", login::EncryptedPassword{"bm90IGVuY3J5cHRlZA=="}, "",
                ids::wrong_credentials},
        Refused{"unapproved@morvane.test", login::Password{kPassword}, "", ids::email_not_approved},
        Refused{"unconfirmed@morvane.test", login::Password{kPassword}, "", ids::email_confirmation_required},
        Refused{"moved@morvane.test", login::Password{kPassword}, "", ids::auth_server_changed},
        Refused{"expired@morvane.test", login::Password{kPassword}, "", ids::password_expired},
        Refused{"player@morvane.test", login::Password{kPassword}, "made-up", ids::recaptcha_invalid},
        Refused{"player@morvane.test", login::Password{kPassword}, "local-recaptcha-expired",
                ids::recaptcha_expired},
        Refused{"", login::SavedToken{"never-issued"}, "", ids::token_not_found},
        Refused{"", login::DiscordAccessToken{"unknown"}, "", ids::invalid_access_token},
        Refused{"", login::GoogleAccessToken{"google-no-email"}, "", ids::social_account_email_required},
        Refused{"", login::GoogleAccessToken{"google-of-password-user"}, "",
                std::string(ids::social_account_email_linked) + ";password_signin;"}));

TEST_F(SignIn, TypedPasswordTravelsEncryptedAndSignsInAgainInThatForm) {
    ASSERT_FALSE(signIn("player@morvane.test", login::Password{kPassword}).failed());
    ASSERT_TRUE(events.encrypted_password);
    ASSERT_TRUE(events.key);
    const auto requests = local.service().recorder().requests();
    for (const auto& request : requests) {
        EXPECT_EQ(request.body.find(kPassword), std::string::npos) << request.target;
    }

    testing_support::StartEvents again;
    testing_support::ApiOnThread client;
    const auto options = testing_support::signInOptions("player@morvane.test",
                                                        login::EncryptedPassword{*events.encrypted_password});
    const auto error = client.start(again.install(options));
    EXPECT_FALSE(error.failed()) << error.message();
    EXPECT_FALSE(again.encrypted_password) << "a stored password is not encrypted again";
}

TEST_F(SignIn, SavedTokenSignsInOnceAndIsReplaced) {
    ASSERT_FALSE(signIn("player@morvane.test", login::Password{kPassword}).failed());
    const auto saved = token;

    ASSERT_FALSE(signIn("", login::SavedToken{saved}).failed());
    EXPECT_EQ(events.auth->user_id, 2001u);
    EXPECT_EQ(events.auth->email, "player@morvane.test");
    EXPECT_NE(token, saved);

    const auto reused = signIn("", login::SavedToken{saved});
    ASSERT_TRUE(reused.failed());
    EXPECT_STREQ(reused.message(), ids::token_not_found);
}

TEST_F(SignIn, ExpiredTokenIsRefused) {
    ASSERT_FALSE(signIn("player@morvane.test", login::Password{kPassword}).failed());
    const auto saved = token;
    local.service().advance_clock(
        std::chrono::seconds(local.service().data().sign_in.token_lifetime_seconds));

    const auto error = signIn("", login::SavedToken{saved});
    ASSERT_TRUE(error.failed());
    EXPECT_STREQ(error.message(), ids::token_expired);
    EXPECT_EQ(events.auth->error_id, ids::token_expired);
}

TEST_F(SignIn, RepeatedFailuresDemandARecaptchaUntilOneIsSolved) {
    const int allowed = local.service().data().sign_in.failed_attempts_before_recaptcha;
    for (int i = 0; i < allowed; ++i) {
        EXPECT_STREQ(signIn("player@morvane.test", login::Password{"guess"}).message(),
                     ids::wrong_credentials);
    }
    EXPECT_STREQ(signIn("player@morvane.test", login::Password{kPassword}).message(),
                 ids::recaptcha_required);
    EXPECT_FALSE(signIn("player@morvane.test", login::Password{kPassword}, "local-recaptcha-pass").failed());
    EXPECT_FALSE(signIn("player@morvane.test", login::Password{kPassword}).failed());
}

TEST_F(SignIn, NoLoginMethodSendsNoSignIn) {
    const auto error = signIn("player@morvane.test", std::monostate{});
    ASSERT_TRUE(error.failed());
    EXPECT_STREQ(error.message(), "No login method given");
    EXPECT_FALSE(events.auth);
    for (const auto& request : local.service().recorder().requests()) {
        EXPECT_NE(request.target, "/v1/auth/login");
    }
}

}  // namespace

TEST_F(SignIn, FailedStartMayBeRetriedOnTheSameLibraryButASuccessfulOneNot) {
    testing_support::ApiOnThread client;
    const auto wrong = client.start(
        events.install(testing_support::signInOptions("player@morvane.test", login::Password{"mistyped"})));
    ASSERT_TRUE(wrong.failed());
    EXPECT_STREQ(wrong.message(), ids::wrong_credentials);

    testing_support::StartEvents retry;
    const auto right = client.start(
        retry.install(testing_support::signInOptions("player@morvane.test", login::Password{kPassword})));
    EXPECT_FALSE(right.failed()) << right.message();

    testing_support::StartEvents again;
    const auto third = client.start(
        again.install(testing_support::signInOptions("player@morvane.test", login::Password{kPassword})));
    ASSERT_TRUE(third.failed());
    EXPECT_STREQ(third.message(), "The library has already been started");
}
