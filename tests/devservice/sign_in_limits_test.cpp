// The sign-in desk under password guessing: the table of failed sign-ins stays bounded, a reCAPTCHA
// token buys one attempt, and only the right password clears the count.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "platform/libmorvane/rsa_public_key.h"
#include "tests/devservice/service_fixture.h"
#include "tools/devservice/error_ids.h"
#include "tools/devservice/failed_sign_ins.h"
#include "tools/devservice/password_hash.h"
#include "tools/devservice/sign_in_desk.h"

namespace {

namespace bj = boost::json;
namespace error_id = devservice::error_id;

TEST(FailedSignIns, StayBoundedAndAreForgottenAfterTheWindow) {
    devservice::FailedSignIns table(2, {3, 10, 60});
    const std::int64_t start = 1000;
    table.failed(std::string(11, 'x'), start);
    EXPECT_EQ(table.size(), 0u) << "a login longer than any address is not kept";
    for (const char* login : {"a@x", "b@x", "c@x", "a@x"}) {
        table.failed(login, start);
    }
    EXPECT_TRUE(table.recaptcha_required("a@x", start));
    EXPECT_FALSE(table.recaptcha_required("b@x", start));

    table.failed("d@x", start);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_TRUE(table.recaptcha_required("d@x", start)) << "a full table trusts no login it does not hold";
    EXPECT_TRUE(table.recaptcha_required("a@x", start)) << "and keeps the counts it holds";
    table.succeeded("b@x");
    EXPECT_FALSE(table.recaptcha_required("d@x", start));

    EXPECT_TRUE(table.recaptcha_required("a@x", start + 59));
    EXPECT_FALSE(table.recaptcha_required("a@x", start + 60)) << "forgotten a window after the last failure";
    EXPECT_EQ(table.size(), 0u);
}

class PasswordGuessing : public ::testing::Test {
protected:
    static devservice::ServiceData makeData() {
        devservice::ServiceData made;
        devservice::Account account;
        account.user_id = 9;
        account.email = "player@morvane.test";
        account.password = devservice::make_password_record("Right0ne!", 1000);
        made.accounts.push_back(account);
        made.sign_in.failed_attempts_before_recaptcha = 2;
        made.sign_in.valid_recaptcha_tokens = {"pass-1", "pass-2"};
        return made;
    }

    // The error identifier of the refusal, or "signed in".
    std::string signIn(const std::string& login, const std::string& password, const std::string& token) {
        std::string encrypted;
        EXPECT_FALSE(publicKey->encrypt(password, encrypted).failed());
        const auto reply = desk.sign_in(bj::serialize(bj::object{{"method", "password"},
                                                                 {"login", login},
                                                                 {"encrypted_password", encrypted},
                                                                 {"recaptcha_token", token},
                                                                 {"hardware_fingerprint", "hw"},
                                                                 {"client_version", "5.20.1"}}));
        if (reply.status == 200) {
            return "signed in";
        }
        EXPECT_EQ(reply.status, 401) << reply.body;
        return std::string(bj::parse(reply.body).at("error").as_string());
    }

    static std::shared_ptr<libmorvane::RsaPublicKey> publicKeyOf(const devservice::LoginKey& key) {
        libmorvane::Error error;
        return libmorvane::RsaPublicKey::from_pem(key.public_pem(), error);
    }

    devservice::ServiceData data = makeData();
    devservice::ServiceClock clock;
    devservice::LoginKey key{testing_support::devCertDir() / "login.key"};
    std::shared_ptr<libmorvane::RsaPublicKey> publicKey = publicKeyOf(key);
    devservice::SignInDesk desk{data, key, clock};
};

TEST_F(PasswordGuessing, ATokenBuysOneAttemptAndOnlyTheRightPasswordClearsTheCount) {
    ASSERT_TRUE(publicKey);
    const std::string login = "Player@morvane.test";
    const struct {
        const char* password;
        const char* token;
        std::string outcome;
    } steps[] = {
        {"wrong", "", error_id::wrong_credentials},
        {"wrong", "", error_id::wrong_credentials},
        {"Right0ne!", "", error_id::recaptcha_required},
        {"wrong", "pass-1", error_id::wrong_credentials},
        {"Right0ne!", "pass-1", error_id::recaptcha_expired},  // good once
        {"Right0ne!", "", error_id::recaptcha_required},       // the token cleared nothing
        {"Right0ne!", "not-a-token", error_id::recaptcha_invalid},
        {"Right0ne!", "pass-2", "signed in"},
        {"wrong", "", error_id::wrong_credentials},  // counting starts afresh
        {"Right0ne!", "", "signed in"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.password) + " with token '" + step.token + "'");
        EXPECT_EQ(signIn(login, step.password, step.token), step.outcome);
    }
}

}  // namespace
