/*
 * Plays the OAuth providers for sign-in with the authorization code flow. The authorize step picks
 * an identity, either by a consent set beforehand or by default, and sends a short-lived code to
 * the client's loopback address; the token step trades that code for an access token and registers
 * the token's hash with the sign-in desk. Pending codes and preset consents are the shared state,
 * both guarded by mutex_ and both used up when taken. The portal pages stand apart from this flow
 * and only show plain text.
 */
#include "tools/devservice/oauth_stand_in.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <boost/json.hpp>
#include <map>

#include "tools/devservice/password_hash.h"

namespace devservice {

namespace {

namespace bj = boost::json;

// Bounds the memory taken by codes that are requested and never redeemed.
constexpr std::size_t max_pending_codes = 256;
constexpr std::int64_t access_token_lifetime_seconds = 3600;

// A provider's answer to a malformed or refused request: {"error": code} as OAuth spells it.
DevResponse oauth_error(int status, const char* code) {
    return error_reply(status, code);
}

// name=value pairs of a query or form body, decoded ('+' is a blank); nothing when a pair is
// broken or a name comes twice.
std::optional<std::map<std::string, std::string>> parameters_of(const std::string& encoded) {
    std::map<std::string, std::string> parameters;
    std::size_t start = 0;
    while (start < encoded.size()) {
        // The last pair has no '&' after it, so npos is cut to the size. For "a=1&b=2" end is 3
        // and then 7, and start moves to 4 and then 8, which ends the loop.
        const auto end = std::min(encoded.find('&', start), encoded.size());
        std::string pair = encoded.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) {
            continue;
        }
        // This must come before the percent decoding, or an encoded plus would turn into a blank
        // as well: "a+b%2Bc" has to become "a b+c".
        std::replace(pair.begin(), pair.end(), '+', ' ');
        const auto equals = pair.find('=');
        const auto name = percent_decoded(pair.substr(0, equals));
        const auto value =
            percent_decoded(equals == std::string::npos ? std::string() : pair.substr(equals + 1));
        // A name without '=' is kept with an empty value. emplace does not overwrite, so a
        // repeated name shows up as false and the whole input is refused.
        if (!name || !value || !parameters.emplace(*name, *value).second) {
            return std::nullopt;
        }
    }
    return parameters;
}

// Absent and empty look the same to the caller; where the difference matters, the map itself has
// to be asked.
std::string value_of(const std::map<std::string, std::string>& parameters, const char* name) {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : std::string();
}

// The desktop client's reply handler: plain HTTP on a loopback address with an explicit port,
// path /callback, nothing after it. Any other address would hand the code to someone else.
bool is_loopback_callback(const std::string& uri) {
    const std::string scheme = "http://";
    if (uri.rfind(scheme, 0) != 0) {
        return false;
    }
    const auto path_start = uri.find('/', scheme.size());
    // The comparison runs to the end of the text, so "/callback/" and "/callback?x=1" are refused
    // too.
    if (path_start == std::string::npos || uri.compare(path_start, std::string::npos, "/callback") != 0) {
        return false;
    }
    const std::string authority = uri.substr(scheme.size(), path_start - scheme.size());
    // The last colon is the one before the port, as an IPv6 host has colons of its own:
    // "[::1]:8080" splits into "[::1]" and "8080".
    const auto colon = authority.rfind(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string host = authority.substr(0, colon);
    const std::string port = authority.substr(colon + 1);
    if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") {
        return false;
    }
    // Five digits at most keep std::stol within range; 99999 gets past this check and fails the
    // range check below.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const long number = std::stol(port);
    return number > 0 && number <= 65535;
}

bool same_secret(const std::string& expected, const std::string& given) {
    // CRYPTO_memcmp takes the same time wherever the bytes differ. It reads the same number of
    // bytes from both sides, so the sizes must be compared first.
    return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

// The '?' is right only because is_loopback_callback admits no address with a query. The caller
// must have percent-encoded the values in query.
DevResponse redirect(const std::string& redirect_uri, const std::string& query) {
    DevResponse response{302, std::string(), "text/plain"};
    response.headers.emplace_back("Location", redirect_uri + "?" + query);
    return response;
}

// A portal page as plain text: what it names comes from the data, never read as markup.
DevResponse portal_text(const std::string& title, const std::string& text) {
    return {200, title + "\n\n" + text + "\n", "text/plain; charset=utf-8"};
}

}  // namespace

OAuthStandIn::OAuthStandIn(const ServiceData& data, SignInDesk& desk, const ServiceClock& clock)
    : clients_(data.sign_in.oauth_clients), identities_(data.sso_identities), desk_(desk), clock_(clock) {}

// nullopt means that the path is not under /oauth2/ and is left to the caller; under it there is
// always a reply, if only a 404.
std::optional<DevResponse> OAuthStandIn::answer(const DevRequest& request) {
    const std::string prefix = "/oauth2/";
    if (request.path.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    // "/oauth2/google/token" gives the provider "google" and the endpoint "token". Anything
    // further stays in the endpoint, so "token/x" matches neither name and gets 404.
    const auto slash = request.path.find('/', prefix.size());
    const std::string provider = request.path.substr(prefix.size(), slash - prefix.size());
    const std::string endpoint = slash == std::string::npos ? std::string() : request.path.substr(slash + 1);
    // A provider exists here only through a client registered for it.
    const bool known = std::any_of(clients_.begin(), clients_.end(),
                                   [&](const OAuthClient& client) { return client.provider == provider; });
    if (!known || (endpoint != "authorize" && endpoint != "token")) {
        return error_reply(404, "Not found");
    }
    if (endpoint == "authorize") {
        return request.method == "GET" ? authorize(provider, request)
                                       : error_reply(405, "Method not allowed");
    }
    return request.method == "POST" ? token(provider, request) : error_reply(405, "Method not allowed");
}

std::optional<DevResponse> OAuthStandIn::portal_page(const DevRequest& request) const {
    const std::string link = "/google/link/init/";
    const bool linking = request.path.rfind(link, 0) == 0;
    if (request.path != "/login" && !linking) {
        return std::nullopt;
    }
    if (request.method != "GET") {
        return error_reply(405, "Method not allowed");
    }
    if (!linking) {
        return portal_text("Morvane portal", "Sign in to your account.");
    }
    // The token itself is never shown back: the page names the account it belongs to.
    const auto email = desk_.sso_email("google", request.path.substr(link.size()));
    // No value means that the desk knows no such token, while an empty string is an identity
    // without an e-mail address, which gets its own wording below.
    if (!email) {
        return error_reply(404, "Not found");
    }
    return portal_text("Link your Google account",
                       email->empty() ? "Your Google account has no e-mail address: sign in to link it."
                                      : "Sign in to link " + *email + " to your account.");
}

DevResponse OAuthStandIn::authorize(const std::string& provider, const DevRequest& request) {
    const auto parameters = parameters_of(request.query);
    if (!parameters) {
        return oauth_error(400, "invalid_request");
    }
    const auto client_id = value_of(*parameters, "client_id");
    const auto redirect_uri = value_of(*parameters, "redirect_uri");
    // Without a known client and its own loopback address there is nowhere safe to send an answer.
    if (client(provider, client_id) == nullptr) {
        return oauth_error(400, "invalid_client");
    }
    if (!is_loopback_callback(redirect_uri)) {
        return oauth_error(400, "invalid_redirect_uri");
    }
    // The address has passed its check by now, but faults in the request are still answered
    // directly with 400; only a refused consent or a code travels by redirect.
    if (value_of(*parameters, "response_type") != "code") {
        return oauth_error(400, "unsupported_response_type");
    }
    // The state goes back unchanged with either outcome, so that the client can match the reply to
    // its own request.
    const auto state = value_of(*parameters, "state");
    if (state.empty()) {
        return oauth_error(400, "invalid_request");
    }
    // Taking a consent uses it up, so this comes after all the checks: a malformed request leaves
    // a preset consent for the next one.
    const auto* who = take_consent(provider);
    // Null means a preset refusal, but also a provider with no identity to sign in.
    if (who == nullptr) {
        return redirect(redirect_uri, "error=access_denied&state=" + percent_encoded(state));
    }
    PendingCode pending{random_hex(16), provider,   client_id,
                        redirect_uri,   who->email, clock_.now_seconds() + code_lifetime_seconds};
    // Copied now because pending is moved into the list below, while the redirect still needs the
    // code.
    const std::string code = pending.code;
    {
        std::lock_guard lock(mutex_);
        const auto now = clock_.now_seconds();
        // Expired codes go first, so a live one is dropped only when 256 live ones are waiting.
        codes_.erase(std::remove_if(codes_.begin(), codes_.end(),
                                    [now](const PendingCode& entry) { return entry.expires_at <= now; }),
                     codes_.end());
        if (codes_.size() >= max_pending_codes) {
            // Codes are appended as they are issued, so the first is the oldest.
            codes_.erase(codes_.begin());
        }
        codes_.push_back(std::move(pending));
    }
    return redirect(redirect_uri, "code=" + code + "&state=" + percent_encoded(state));
}

DevResponse OAuthStandIn::token(const std::string& provider, const DevRequest& request) {
    // Only the start is compared, so a charset parameter after the type is accepted.
    if (request.header("content-type").rfind("application/x-www-form-urlencoded", 0) != 0) {
        return oauth_error(400, "invalid_request");
    }
    const auto parameters = parameters_of(request.body);
    if (!parameters) {
        return oauth_error(400, "invalid_request");
    }
    if (value_of(*parameters, "grant_type") != "authorization_code") {
        return oauth_error(400, "unsupported_grant_type");
    }
    const auto client_id = value_of(*parameters, "client_id");
    const auto* registered = client(provider, client_id);
    // value_of cannot tell a missing secret from an empty one, and a client registered without a
    // secret must not send the parameter at all.
    const bool sent_secret = parameters->count("client_secret") != 0;
    const bool authenticated =
        registered != nullptr &&
        (registered->client_secret.empty()
             ? !sent_secret
             : same_secret(registered->client_secret, value_of(*parameters, "client_secret")));
    if (!authenticated) {
        return oauth_error(401, "invalid_client");
    }
    // The code is used up before it is compared, so a request with the wrong redirect_uri spoils
    // it for a correct second try. A client that failed authentication above never gets this far
    // and leaves the code alone.
    const auto grant = take_code(value_of(*parameters, "code"));
    if (!grant || grant->provider != provider || grant->client_id != client_id ||
        grant->redirect_uri != value_of(*parameters, "redirect_uri")) {
        return oauth_error(400, "invalid_grant");
    }
    const std::string access_token = random_hex(32);
    // The desk gets only the hash; the token itself goes out in this one reply.
    desk_.add_sso_identity({provider, sha256_hex(access_token), grant->email});
    DevResponse response{200, bj::serialize(bj::object{{"access_token", access_token},
                                                       {"token_type", "Bearer"},
                                                       {"expires_in", access_token_lifetime_seconds}})};
    // Keeps the reply with the token out of HTTP caches.
    response.headers.emplace_back("Cache-Control", "no-store");
    return response;
}

// Both values must match, so a client_id registered with one provider is unknown to another. The
// pointer leads into clients_ and must not outlive a change to it.
const OAuthClient* OAuthStandIn::client(const std::string& provider, const std::string& client_id) const {
    const auto found = std::find_if(clients_.begin(), clients_.end(), [&](const OAuthClient& client) {
        return client.provider == provider && client.client_id == client_id;
    });
    return found != clients_.end() ? &*found : nullptr;
}

// A null email takes the provider's first identity, which makes the order of the data decide who
// signs in by default.
const SsoIdentity* OAuthStandIn::identity(const std::string& provider, const std::string* email) const {
    const auto found = std::find_if(identities_.begin(), identities_.end(), [&](const SsoIdentity& entry) {
        return entry.provider == provider && (email == nullptr || entry.email == *email);
    });
    return found != identities_.end() ? &*found : nullptr;
}

bool OAuthStandIn::set_next_consent(const std::string& provider, NextConsent consent) {
    const bool known = std::any_of(clients_.begin(), clients_.end(),
                                   [&](const OAuthClient& client) { return client.provider == provider; });
    // An unknown e-mail address is refused here, where the caller can be told, and not later in
    // the middle of a sign-in. A refusal needs no address.
    if (!known || (!consent.deny && identity(provider, &consent.email) == nullptr)) {
        return false;
    }
    std::lock_guard lock(mutex_);
    // A second call before the next sign-in replaces the first; consents do not queue up.
    next_consents_[provider] = std::move(consent);
    return true;
}

const SsoIdentity* OAuthStandIn::take_consent(const std::string& provider) {
    std::optional<NextConsent> chosen;
    {
        // The lock covers just the lookup and the removal, so two sign-ins at once cannot both use
        // the same consent.
        std::lock_guard lock(mutex_);
        if (const auto found = next_consents_.find(provider); found != next_consents_.end()) {
            chosen = std::move(found->second);
            next_consents_.erase(found);
        }
    }
    if (!chosen) {
        return identity(provider, nullptr);
    }
    return chosen->deny ? nullptr : identity(provider, &chosen->email);
}

// Finding and removing happen under one lock, so of two requests with the same code only one gets
// the grant.
std::optional<OAuthStandIn::PendingCode> OAuthStandIn::take_code(const std::string& code) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(codes_.begin(), codes_.end(),
                                    [&](const PendingCode& entry) { return entry.code == code; });
    if (code.empty() || found == codes_.end()) {
        return std::nullopt;
    }
    // Moved out before the erase, which destroys the element.
    PendingCode grant = std::move(*found);
    codes_.erase(found);
    // The code is already gone from the list, so an expired one is removed as well. As in
    // authorize, a code is no longer valid in the very second of expires_at.
    if (grant.expires_at <= clock_.now_seconds()) {
        return std::nullopt;
    }
    return grant;
}

}  // namespace devservice
