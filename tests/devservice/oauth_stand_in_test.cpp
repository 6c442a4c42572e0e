#include <gtest/gtest.h>
#include "morvane_test_paths.h"

#include <boost/json.hpp>
#include <map>
#include <string>

#include "tests/devservice/service_fixture.h"
#include "tools/devservice/dev_types.h"
#include "tools/devservice/error_ids.h"
#include "tools/devservice/oauth_stand_in.h"
#include "tools/devservice/sign_in_desk.h"

namespace {

namespace bj = boost::json;
using Parameters = std::map<std::string, std::string>;

// Used both for the consent and for the exchange, which must name the same address for the code to
// be accepted.
const std::string callback = "http://127.0.0.1:17860/callback";

// Serves as query string and as form body. Names and values are escaped, so the '&' inside a state
// does not split it in two; the map puts the parameters in name order.
std::string encoded(const Parameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        text += (text.empty() ? "" : "&") + devservice::percent_encoded(name) + "=" +
                devservice::percent_encoded(value);
    }
    return text;
}

// The query of a redirect's Location, decoded.
Parameters queryOf(const std::string& location) {
    Parameters parameters;
    const auto mark = location.find('?');
    std::string query = mark == std::string::npos ? std::string() : location.substr(mark + 1);
    std::size_t start = 0;
    while (start < query.size()) {
        // For the last pair find gives npos, which min turns into the end of the text; start then
        // passes the end and the loop stops.
        const auto end = std::min(query.find('&', start), query.size());
        const auto pair = query.substr(start, end - start);
        const auto equals = pair.find('=');
        // A value with a bad percent escape becomes a visible marker, so a comparison fails with
        // something readable. Names are taken as they are.
        parameters[pair.substr(0, equals)] =
            devservice::percent_decoded(pair.substr(equals + 1)).value_or("(broken)");
        start = end + 1;
    }
    return parameters;
}

// Compares names exactly, letter case included, and gives an empty text for a header that is
// absent. The refusal tests rely on that to see that there is no Location.
std::string header(const devservice::DevResponse& response, const std::string& name) {
    for (const auto& [key, value] : response.headers) {
        if (key == name)
            return value;
    }
    return {};
}

// The providers' stand-ins over the data folder's clients and identities, and the desk that
// takes their tokens.
class OAuthStandIn : public ::testing::Test {
protected:
    // Static, as it fills the first member while the fixture is still being built. Each test loads
    // its own copy.
    static devservice::ServiceData loadData() {
        return devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR);
    }

    devservice::DevResponse authorize(const std::string& provider, const Parameters& parameters) {
        devservice::DevRequest request;
        request.method = "GET";
        request.path = "/oauth2/" + provider + "/authorize";
        request.query = encoded(parameters);
        request.target = request.path + "?" + request.query;
        // The dereference needs an answer to be there: a path under "/oauth2/" gets one even for
        // an unknown provider, as the test of foreign paths shows.
        return *standIn.answer(request);
    }
    // The default state is full of characters that need escaping, so a round trip that drops or
    // doubles the encoding shows up.
    static Parameters consent(const std::string& client_id = "morvane-desktop",
                              const std::string& state = "st&te +/=") {
        return {{"response_type", "code"},
                {"client_id", client_id},
                {"redirect_uri", callback},
                {"scope", "email profile"},
                {"state", state}};
    }
    // The code of a consent that went through.
    std::string codeFor(const std::string& provider, const std::string& client_id = "morvane-desktop") {
        // The check does not stop the caller. A refused consent yields an empty code, and the
        // exchange that follows fails as well.
        const auto reply = authorize(provider, consent(client_id));
        EXPECT_EQ(reply.status, 302) << reply.body;
        return queryOf(header(reply, "Location"))["code"];
    }

    devservice::DevResponse token(const std::string& provider, const Parameters& form,
                                  const std::string& contentType = "application/x-www-form-urlencoded") {
        devservice::DevRequest request;
        request.method = "POST";
        request.path = request.target = "/oauth2/" + provider + "/token";
        request.headers["content-type"] = contentType;
        request.body = encoded(form);
        return *standIn.answer(request);
    }
    // The default secret belongs to Google's "morvane-desktop" client; other combinations have to
    // pass their own.
    static Parameters exchange(const std::string& code, const std::string& client_id = "morvane-desktop",
                               const std::string& secret = "local-google-client-secret") {
        Parameters form{{"grant_type", "authorization_code"},
                        {"code", code},
                        {"redirect_uri", callback},
                        {"client_id", client_id}};
        // An empty secret leaves the field out of the form altogether, which is how a public
        // client such as Discord's asks.
        if (!secret.empty())
            form["client_secret"] = secret;
        return form;
    }

    // The desk's answer to a sign-in with the provider's access token.
    devservice::DevResponse signIn(const std::string& provider, const std::string& accessToken) {
        return desk.sign_in(bj::serialize(bj::object{{"method", "sso"},
                                                     {"provider", provider},
                                                     {"access_token", accessToken},
                                                     {"hardware_fingerprint", "hw"},
                                                     {"client_version", "5.20.1"}}));
    }

    devservice::ServiceData data = loadData();
    devservice::ServiceClock clock;
    devservice::LoginKey key{testing_support::devCertDir() / "login.key"};
    devservice::SignInDesk desk{data, key, clock};
    devservice::OAuthStandIn standIn{data, desk, clock};
};

// The whole way for both kinds of client, Google's with a secret and Discord's without. The same
// code is offered twice, and the second exchange must fail.
TEST_F(OAuthStandIn, ConsentCodeBuysOneAccessTokenThatSignsTheIdentityIn) {
    const struct {
        const char* provider;
        const char* secret;
        const char* email;
    } providers[] = {
        {"google", "local-google-client-secret", "google.player@morvane.test"},
        {"discord", "", "discord.player@morvane.test"},
    };
    for (const auto& provider : providers) {
        SCOPED_TRACE(provider.provider);
        const auto consented = authorize(provider.provider, consent());
        ASSERT_EQ(consented.status, 302) << consented.body;
        const auto location = header(consented, "Location");
        // A find that must match at position 0, so the redirect goes to the client's address with
        // nothing in front of it.
        EXPECT_EQ(location.rfind(callback + "?", 0), 0u) << location;
        auto back = queryOf(location);
        EXPECT_EQ(back["state"], "st&te +/=");
        // Stops here if the code is missing or of another length, since every later step depends
        // on it.
        ASSERT_EQ(back["code"].size(), 32u);

        const auto granted =
            token(provider.provider, exchange(back["code"], "morvane-desktop", provider.secret));
        ASSERT_EQ(granted.status, 200) << granted.body;
        EXPECT_EQ(header(granted, "Cache-Control"), "no-store");
        const auto answer = bj::parse(granted.body).as_object();
        EXPECT_EQ(answer.at("token_type").as_string(), "Bearer");
        const std::string accessToken(answer.at("access_token").as_string());

        const auto signedIn = signIn(provider.provider, accessToken);
        ASSERT_EQ(signedIn.status, 200) << signedIn.body;
        EXPECT_EQ(bj::parse(signedIn.body).at("user").at("email").as_string(), provider.email);
        // The token is the provider's: another provider does not know it.
        EXPECT_EQ(
            signIn(provider.provider == std::string("google") ? "discord" : "google", accessToken).status,
            401);

        // Exactly the form that was granted before, so the used code is the one thing that can
        // cause the refusal.
        const auto again =
            token(provider.provider, exchange(back["code"], "morvane-desktop", provider.secret));
        EXPECT_EQ(again.status, 400);
        EXPECT_NE(again.body.find("invalid_grant"), std::string::npos) << again.body;
    }
}

TEST_F(OAuthStandIn, ConsentRefusesWhatCouldHandTheCodeElsewhere) {
    // Both helpers start from a consent that goes through, so each row below is refused for its
    // one change.
    const auto with = [](const char* name, const char* value) {
        auto parameters = consent();
        parameters[name] = value;
        return parameters;
    };
    const auto without = [](const char* name) {
        auto parameters = consent();
        parameters.erase(name);
        return parameters;
    };
    // The address rows cover the parts of a redirect address one by one: scheme, user info, host,
    // port, path and query. "127.0.0.1.evil.example" fails a comparison of whole hosts but would
    // pass one of prefixes.
    const struct {
        const char* what;
        Parameters parameters;
        const char* error;
    } cases[] = {
        {"unknown client", with("client_id", "someone-else"), "invalid_client"},
        {"no client", without("client_id"), "invalid_client"},
        {"another host", with("redirect_uri", "http://evil.example:17860/callback"), "invalid_redirect_uri"},
        {"host with a loopback prefix", with("redirect_uri", "http://127.0.0.1.evil.example:80/callback"),
         "invalid_redirect_uri"},
        {"user info before the host", with("redirect_uri", "http://evil@127.0.0.1:17860/callback"),
         "invalid_redirect_uri"},
        {"https", with("redirect_uri", "https://127.0.0.1:17860/callback"), "invalid_redirect_uri"},
        {"another path", with("redirect_uri", "http://127.0.0.1:17860/callback/more"),
         "invalid_redirect_uri"},
        {"a query of its own", with("redirect_uri", "http://127.0.0.1:17860/callback?x=1"),
         "invalid_redirect_uri"},
        {"no port", with("redirect_uri", "http://127.0.0.1/callback"), "invalid_redirect_uri"},
        {"port out of range", with("redirect_uri", "http://127.0.0.1:65536/callback"),
         "invalid_redirect_uri"},
        {"no address", without("redirect_uri"), "invalid_redirect_uri"},
        {"implicit grant", with("response_type", "token"), "unsupported_response_type"},
        {"no state", without("state"), "invalid_request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = authorize("google", c.parameters);
        EXPECT_EQ(reply.status, 400);
        EXPECT_NE(reply.body.find(c.error), std::string::npos) << reply.body;
        // The refusal is shown as a plain 400. A redirect would send the browser to the very
        // address that is in doubt.
        EXPECT_TRUE(header(reply, "Location").empty());
    }
    // The other loopback spellings are the client's too.
    for (const char* uri : {"http://localhost:1/callback", "http://[::1]:65535/callback"}) {
        EXPECT_EQ(authorize("google", with("redirect_uri", uri)).status, 302) << uri;
    }
}

TEST_F(OAuthStandIn, TokenRequestNeedsTheCodesClientAndSecret) {
    // The codes are fetched while the array is being filled, so several are outstanding at once
    // and each row spends its own. A wrong client or secret gives 401; a code that does not belong
    // to the request gives 400.
    const struct {
        const char* what;
        Parameters form;
        const char* contentType;
        int status;
        const char* error;
    } cases[] = {
        {"wrong secret", exchange(codeFor("google"), "morvane-desktop", "guess"), nullptr, 401,
         "invalid_client"},
        {"no secret", exchange(codeFor("google"), "morvane-desktop", ""), nullptr, 401, "invalid_client"},
        {"the staging client's secret",
         exchange(codeFor("google"), "morvane-desktop", "local-google-client-secret-staging"), nullptr, 401,
         "invalid_client"},
        {"unknown client", exchange(codeFor("google"), "someone-else"), nullptr, 401, "invalid_client"},
        {"code of another client", exchange(codeFor("google", "morvane-desktop-staging")), nullptr, 400,
         "invalid_grant"},
        {"code of another provider", exchange(codeFor("discord")), nullptr, 400, "invalid_grant"},
        {"made-up code", exchange("0123456789abcdef0123456789abcdef"), nullptr, 400, "invalid_grant"},
        {"JSON body", exchange(codeFor("google")), "application/json", 400, "invalid_request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A row without a content type uses the form type that token sets by default.
        const auto reply = c.contentType ? token("google", c.form, c.contentType) : token("google", c.form);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_NE(reply.body.find(c.error), std::string::npos) << reply.body;
        // Nothing says what the secret should have been.
        EXPECT_EQ(reply.body.find("local-google-client-secret"), std::string::npos);
    }

    // Only the port differs, 17861 for 17860, and that is enough: the address must equal the one
    // the consent was given for.
    auto otherAddress = exchange(codeFor("google"));
    otherAddress["redirect_uri"] = "http://127.0.0.1:17861/callback";
    EXPECT_EQ(token("google", otherAddress).status, 400);
    auto implicit = exchange(codeFor("google"));
    implicit["grant_type"] = "password";
    EXPECT_EQ(token("google", implicit).status, 400);
    // A public client sends no secret.
    EXPECT_EQ(token("discord", exchange(codeFor("discord"), "morvane-desktop", "anything")).status, 401);
}

TEST_F(OAuthStandIn, CodeExpiresAfterItsLifetime) {
    const auto code = codeFor("google");
    // Advanced by exactly the lifetime and not a second more, so a code is already expired at that
    // age.
    clock.advance(std::chrono::seconds(devservice::OAuthStandIn::code_lifetime_seconds));
    EXPECT_EQ(token("google", exchange(code)).status, 400);
}

// Tells two refusals apart. A path outside "/oauth2/" gives no answer at all, which leaves it to
// others, while an unknown path below it is answered with 404.
TEST_F(OAuthStandIn, PathsOutsideTheProvidersAreNotItsOwn) {
    devservice::DevRequest request;
    request.method = "GET";
    request.path = "/v1/alerts";
    EXPECT_FALSE(standIn.answer(request));
    for (const char* path :
         {"/oauth2/apple/authorize", "/oauth2/google/revoke", "/oauth2/google", "/oauth2/"}) {
        request.path = path;
        EXPECT_EQ(standIn.answer(request)->status, 404) << path;
    }
    // On known paths the method is checked: authorize takes GET and token takes POST, and the
    // other way round gives 405.
    request.method = "POST";
    request.path = "/oauth2/google/authorize";
    EXPECT_EQ(standIn.answer(request)->status, 405);
    request.method = "GET";
    request.path = "/oauth2/google/token";
    EXPECT_EQ(standIn.answer(request)->status, 405);
}

// The tests' choice of the next consent: each answers one authorisation, then the provider's
// first identity consents again; the identities without an e-mail and with a password account's
// e-mail are refused at the sign-in as the service refuses them.
TEST_F(OAuthStandIn, NextConsentAnswersOnceWithTheChosenIdentityOrADenial) {
    using Next = devservice::OAuthStandIn::NextConsent;
    // In Next the first value asks for a denial and the second names the identity by its e-mail.
    // An empty e-mail with false picks the identity that has none.
    const struct {
        const char* name;
        const char* provider;
        Next next;
        std::string refusal;  // empty: signs in
        const char* email;
    } cases[] = {
        {"no e-mail", "google", {false, ""}, devservice::error_id::social_account_email_required, ""},
        {"a password account's e-mail",
         "google",
         {false, "demo@morvane.test"},
         std::string(devservice::error_id::social_account_email_linked) + ";password_signin;",
         ""},
        {"the first identity by name",
         "discord",
         {false, "discord.player@morvane.test"},
         "",
         "discord.player@morvane.test"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Set before the consent, which uses the choice up; the chosen identity then travels with
        // the code and the access token to the desk.
        ASSERT_TRUE(standIn.set_next_consent(row.provider, row.next));
        const auto code = codeFor(row.provider);
        const auto granted =
            token(row.provider,
                  exchange(code, "morvane-desktop",
                           row.provider == std::string("google") ? "local-google-client-secret" : ""));
        // The provider grants a token even to identities the service will not take; the refusal
        // comes from the desk, one step later.
        ASSERT_EQ(granted.status, 200) << granted.body;
        const std::string accessToken(bj::parse(granted.body).at("access_token").as_string());
        const auto signedIn = signIn(row.provider, accessToken);
        if (row.refusal.empty()) {
            ASSERT_EQ(signedIn.status, 200) << signedIn.body;
            EXPECT_EQ(bj::parse(signedIn.body).at("user").at("email").as_string(), row.email);
        } else {
            EXPECT_NE(signedIn.status, 200);
            EXPECT_NE(signedIn.body.find(row.refusal), std::string::npos) << signedIn.body;
        }
    }

    // A denial is still a 302 to the client's address, with "error" in place of "code", so the
    // client learns of it by the usual way back.
    ASSERT_TRUE(standIn.set_next_consent("discord", {true, ""}));
    const auto denied = authorize("discord", consent());
    ASSERT_EQ(denied.status, 302);
    EXPECT_EQ(queryOf(header(denied, "Location"))["error"], "access_denied");
    EXPECT_EQ(queryOf(header(denied, "Location")).count("code"), 0u);
    // Used once: the first identity consents again.
    EXPECT_EQ(queryOf(header(authorize("discord", consent()), "Location")).count("code"), 1u);

    // A choice with an unknown e-mail or provider is rejected and leaves nothing behind: the
    // consent after it gives a code as usual.
    EXPECT_FALSE(standIn.set_next_consent("google", {false, "nobody@morvane.test"}));
    EXPECT_FALSE(standIn.set_next_consent("github", {true, ""}));
    EXPECT_EQ(queryOf(header(authorize("google", consent()), "Location")).count("code"), 1u);
}

// The portal's pages behind the sign-in form's link: the sign-in page, and the Google link page
// for a token the desk takes, which names the account and never shows the token back.
TEST_F(OAuthStandIn, PortalLinkPagesNameTheAccountOfAKnownToken) {
    // Gives back the optional itself, not its content, as the last checks need to see that some
    // paths get no page.
    const auto page = [this](const std::string& method, const std::string& path) {
        devservice::DevRequest request;
        request.method = method;
        request.path = request.target = path;
        return standIn.portal_page(request);
    };
    const auto signInPage = page("GET", "/login");
    ASSERT_TRUE(signInPage);
    EXPECT_EQ(signInPage->status, 200);
    EXPECT_EQ(signInPage->content_type.rfind("text/plain", 0), 0u);

    const auto code = codeFor("google");
    // The link page needs a token the desk knows, so a complete consent and exchange come first.
    const std::string accessToken(
        bj::parse(token("google", exchange(code)).body).at("access_token").as_string());
    const auto linkPage = page("GET", "/google/link/init/" + accessToken);
    ASSERT_TRUE(linkPage);
    EXPECT_EQ(linkPage->status, 200);
    EXPECT_NE(linkPage->body.find("google.player@morvane.test"), std::string::npos) << linkPage->body;
    // The token is part of the requested path, so a page that echoed its address would fail here.
    EXPECT_EQ(linkPage->body.find(accessToken), std::string::npos);

    // An unknown token and an empty one are both answered with 404, so the path counts as the
    // portal's even when the token does not.
    EXPECT_EQ(page("GET", "/google/link/init/not-a-token")->status, 404);
    EXPECT_EQ(page("GET", "/google/link/init/")->status, 404);
    EXPECT_EQ(page("POST", "/login")->status, 405);
    // "/login" must match as a whole, not as a prefix, and of the two providers only Google has a
    // link page.
    EXPECT_FALSE(page("GET", "/loginx"));
    EXPECT_FALSE(page("GET", "/discord/link/init/" + accessToken));
}

TEST(OAuthStandInWithoutIdentities, ConsentIsDeniedThroughTheRedirect) {
    auto data = devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR);
    data.sso_identities.clear();
    devservice::ServiceClock clock;
    devservice::LoginKey key{testing_support::devCertDir() / "login.key"};
    devservice::SignInDesk desk{data, key, clock};
    devservice::OAuthStandIn standIn{data, desk, clock};
    devservice::DevRequest request;
    request.method = "GET";
    request.path = "/oauth2/google/authorize";
    // Written out by hand so that the state is a plain "abc" and the Location can be compared as
    // one exact text.
    request.query =
        "response_type=code&client_id=morvane-desktop&redirect_uri=" + devservice::percent_encoded(callback) +
        "&state=abc";
    const auto reply = *standIn.answer(request);
    ASSERT_EQ(reply.status, 302);
    // With a single header, front() below can only be the Location.
    ASSERT_EQ(reply.headers.size(), 1u);
    EXPECT_EQ(reply.headers.front().second, callback + "?error=access_denied&state=abc");
}

}  // namespace
