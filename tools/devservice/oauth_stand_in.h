#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/devservice/dev_types.h"
#include "tools/devservice/service_data.h"
#include "tools/devservice/sign_in_desk.h"

namespace devservice {

// The single-sign-on providers' authorisation servers, one per provider of the data's OAuth
// clients, under /oauth2/<provider>/. The consent page agrees at once on behalf of the provider's
// first identity (or the one the tests chose for the next consent) and sends the browser back to
// the client's loopback /callback with a one-time code; the code buys an access token that the
// sign-in desk then takes for that identity. The portal's account-link pages come with it.
// Thread-safe.
class OAuthStandIn {
public:
    OAuthStandIn(const ServiceData& data, SignInDesk& desk, const ServiceClock& clock);

    // GET /oauth2/<provider>/authorize and POST /oauth2/<provider>/token; nothing for a path
    // outside /oauth2/.
    std::optional<DevResponse> answer(const DevRequest& request);

    // The portal's pages that a sign-in with a provider leads to: GET /login, and GET
    // /google/link/init/<access token> for a token the desk takes (404 for any other); nothing
    // for another path.
    std::optional<DevResponse> portal_page(const DevRequest& request) const;

    // What the provider's next consent answers: the identity with this e-mail (empty: the one
    // without an e-mail), or a denial.
    struct NextConsent {
        bool deny = false;
        std::string email;
    };
    // Sets the provider's next consent, used once; false, keeping nothing, for an unknown provider
    // or identity.
    bool set_next_consent(const std::string& provider, NextConsent consent);

    static constexpr std::int64_t code_lifetime_seconds = 600;

private:
    struct PendingCode {
        std::string code;
        std::string provider;
        std::string client_id;
        std::string redirect_uri;
        std::string email;
        std::int64_t expires_at = 0;
    };

    DevResponse authorize(const std::string& provider, const DevRequest& request);
    DevResponse token(const std::string& provider, const DevRequest& request);
    const OAuthClient* client(const std::string& provider, const std::string& client_id) const;
    const SsoIdentity* identity(const std::string& provider, const std::string* email) const;
    // The consent the next authorisation of the provider gives, taken: the chosen one, else the
    // provider's first identity; null for a denial.
    const SsoIdentity* take_consent(const std::string& provider);
    // The code's grant, removed: a code buys one token at most, whatever the outcome.
    std::optional<PendingCode> take_code(const std::string& code);

    const std::vector<OAuthClient>& clients_;
    const std::vector<SsoIdentity>& identities_;
    SignInDesk& desk_;
    const ServiceClock& clock_;
    std::mutex mutex_;
    std::vector<PendingCode> codes_;
    std::map<std::string, NextConsent> next_consents_;
};

}  // namespace devservice
