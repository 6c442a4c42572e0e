/*
 * Calls the sign-in desk directly with hand-built requests and checks the status it returns,
 * without a server or a socket. A test first signs in to get a token, then presents it to change
 * the password, report a satisfaction score or open a portal page. The desk keeps state between
 * calls, so a changed password counts for the requests after it. Each test gets a new fixture and
 * starts from the temporary password again.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "tests/devservice/service_fixture.h"
#include "tools/devservice/password_hash.h"
#include "tools/devservice/sign_in_desk.h"

namespace {

namespace bj = boost::json;

// The portal side of the sign-in desk: one account with a temporary password, signed in
// through a single-sign-on identity so that the test holds a live token.
class PasswordChange : public ::testing::Test {
protected:
    // The desk takes its accounts when it is made, so the data is complete before it.
    static devservice::ServiceData makeData() {
        devservice::ServiceData made;
        devservice::Account account;
        account.user_id = 7;
        account.email = "temp@morvane.test";
        account.password = devservice::make_password_record("Temp0rary!", 1000);
        account.sign_in_method = "google";
        account.require_password_change = true;
        made.accounts.push_back(account);
        // The identity is stored as the SHA-256 of the access token, while signIn sends the token
        // itself; both must come from the same text for the sign-in to find this account.
        made.sso_identities.push_back({"google", devservice::sha256_hex("access"), account.email});
        return made;
    }

    // Signs in without the password, so it works the same before and after a change. It also
    // records whether the desk demands a new password.
    std::string signIn() {
        const auto reply = desk.sign_in(bj::serialize(bj::object{{"method", "sso"},
                                                                 {"provider", "google"},
                                                                 {"access_token", "access"},
                                                                 {"hardware_fingerprint", "hw"},
                                                                 {"client_version", "5.20.1"}}));
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(reply.status, 200) << reply.body;
        const auto document = bj::parse(reply.body).as_object();
        requiresChange = document.at("requirePasswordChange").as_bool();
        return std::string(document.at("token").as_string());
    }

    int change(const std::string& token, const std::string& body) {
        devservice::DevRequest request;
        request.method = "POST";
        request.path = request.target = "/auth/change-password";
        // An empty token leaves the header out altogether, which is how the tables express a
        // request with no session.
        if (!token.empty()) {
            request.headers["authorization"] = "Bearer " + token;
        }
        request.body = body;
        return desk.change_password(request).status;
    }

    static std::string pair(const std::string& old_password, const std::string& new_password) {
        return bj::serialize(bj::object{{"oldPassword", old_password}, {"newPassword", new_password}});
    }

    // The order matters: the desk is initialised from the data, key and clock, so they have to be
    // declared before it.
    devservice::ServiceData data = makeData();
    devservice::ServiceClock clock;
    devservice::LoginKey key{testing_support::devCertDir() / "login.key"};
    devservice::SignInDesk desk{data, key, clock};
    bool requiresChange = false;
};

TEST_F(PasswordChange, RefusesWhatIsNotExactlyALiveSessionsPair) {
    const auto token = signIn();
    // Each row breaks one thing. A missing or unknown session gives 401; with a live one, a wrong
    // password or a malformed body gives 400. The wrong old password differs from the real one
    // just in the case of its first letter.
    const struct {
        const char* what;
        std::string token;
        std::string body;
        int status;
    } cases[] = {
        {"no session", "", pair("Temp0rary!", "N3w!Password"), 401},
        {"unknown token", "not-a-token", pair("Temp0rary!", "N3w!Password"), 401},
        {"wrong old password", token, pair("temp0rary!", "N3w!Password"), 400},
        {"extra member", token, R"({"oldPassword":"Temp0rary!","newPassword":"N3w!Password","x":1})", 400},
        {"number instead of text", token, R"({"oldPassword":"Temp0rary!","newPassword":5})", 400},
        {"empty new password", token, pair("Temp0rary!", ""), 400},
        {"not JSON", token, "oldPassword=Temp0rary!", 400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(change(c.token, c.body), c.status) << c.what;
    }
    // Uses the original password, so it succeeds only if none of the refused requests replaced it.
    EXPECT_EQ(change(token, pair("Temp0rary!", "N3w!Password")), 201) << "the refusals changed nothing";
}

TEST_F(PasswordChange, ReplacesThePasswordAndClearsTheDemand) {
    const auto token = signIn();
    // The flag starts out false, so this shows that the sign-in reply set it.
    ASSERT_TRUE(requiresChange);
    EXPECT_EQ(change(token, pair("Temp0rary!", "N3w!Password")), 201);
    EXPECT_EQ(change(token, pair("Temp0rary!", "Other!1a")), 400) << "the old password is gone";
    // The same token is used throughout: a password change does not end the session that made it.
    EXPECT_EQ(change(token, pair("N3w!Password", "Other!1a")), 201);
    // The demand is part of the sign-in reply, so a second sign-in is needed to see that it was
    // cleared.
    signIn();
    EXPECT_FALSE(requiresChange);
}

TEST_F(PasswordChange, SatisfactionReportIsTheCallersOwnAndWithinBounds) {
    const auto token = signIn();
    // The score is taken as a JSON value so that a test can send a number or a text.
    const auto report = [&](bj::object session, bj::value score, const std::string& feedback) {
        devservice::DevRequest request;
        request.method = "POST";
        request.path = request.target = "/event.v1.EventService/ConnectionCsatReport";
        request.body = bj::serialize(bj::object{{"session", std::move(session)},
                                                {"connection_id", "c-1"},
                                                {"score", std::move(score)},
                                                {"feedback", feedback}});
        const auto refusal = desk.check_csat_report(request);
        // The check returns something only when it refuses, so 200 here is the test's own mark for
        // an accepted report.
        return refusal ? refusal->status : 200;
    };
    const auto session = [&](const std::string& user, const std::string& with_token) {
        return bj::object{
            {"user_id", user}, {"authentication_token", with_token}, {"authentication_session_id", "s"}};
    };
    // 200 characters but 400 bytes in UTF-8. That this is accepted, and one more character
    // refused, shows that the limit counts characters.
    std::string two_hundred;
    for (int i = 0; i < 200; ++i) {
        two_hundred += "\u00e9";  // two bytes, one character
    }
    EXPECT_EQ(report(session("7", token), 3, two_hundred), 200);
    EXPECT_EQ(report(session("7", token), 1, ""), 200);
    EXPECT_EQ(report(session("7", token), 4, ""), 400) << "score above 3";
    EXPECT_EQ(report(session("7", token), 0, ""), 400) << "score below 1";
    EXPECT_EQ(report(session("7", token), "2", ""), 400) << "score as text";
    EXPECT_EQ(report(session("7", token), 2, two_hundred + "x"), 400) << "feedback over 200";
    // The token is live but belongs to user 7, hence 403; the unknown token in the next check
    // gives 401.
    EXPECT_EQ(report(session("8", token), 2, ""), 403) << "someone else's user id";
    EXPECT_EQ(report(session("7", "not-a-token"), 2, ""), 401);
    EXPECT_EQ(report(bj::object{{"user_id", "7"}}, 2, ""), 400) << "incomplete session";
}

}  // namespace

namespace {

TEST_F(PasswordChange, PortalSignOnOpensOnlyPagesOfThePortalForALiveSession) {
    const auto token = signIn();
    const auto signOn = [&](const std::string& bearer, const std::string& path, const std::string& host) {
        devservice::DevRequest request;
        request.method = "POST";
        request.path = "/auth/sso";
        // The path goes in as given, so callers must escape it themselves; this is what lets a
        // case send a broken escape.
        request.query = "path=" + path;
        request.target = request.path + "?" + request.query;
        if (!bearer.empty()) {
            request.headers["authorization"] = "Bearer " + bearer;
        }
        request.headers["host"] = host;
        return desk.portal_sign_on(request);
    };
    // The escapes stand for a question mark, equals signs and an ampersand. Decoded, they become
    // the page's own query instead of further parameters of the sign-on request.
    const auto reply =
        signOn(token, "knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral", "127.0.0.1:18443");
    ASSERT_EQ(reply.status, 200) << reply.body;
    // The address is built from the request's Host header and the decoded path, which is why the
    // table below spoils both.
    EXPECT_EQ(bj::parse(reply.body).at("url").as_string(),
              "https://127.0.0.1:18443/knowledgebase?utm_source=Software_V5&utm_medium=General");

    // The escaped rows decode to a path starting with two slashes, which a browser reads as
    // another host, and to one that begins with a scheme. The broken escape has one hex digit
    // where two are needed.
    const struct {
        const char* what;
        std::string bearer;
        std::string path;
        std::string host;
        int status;
    } refusals[] = {
        {"no session", "", "knowledgebase", "127.0.0.1:18443", 401},
        {"unknown token", "not-a-token", "knowledgebase", "127.0.0.1:18443", 401},
        {"no path", token, "", "127.0.0.1:18443", 400},
        {"another host", token, "%2F%2Fevil.example%2F", "127.0.0.1:18443", 400},
        {"another scheme", token, "javascript%3Aalert(1)%3A%2F%2F", "127.0.0.1:18443", 400},
        {"broken escape", token, "page%2", "127.0.0.1:18443", 400},
        {"host with a path", token, "knowledgebase", "evil.example/x", 400},
    };
    for (const auto& r : refusals) {
        EXPECT_EQ(signOn(r.bearer, r.path, r.host).status, r.status) << r.what;
    }
}

}  // namespace
