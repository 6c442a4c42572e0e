#pragma once

#include <cstdint>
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
// first identity and sends the browser back to the client's loopback /callback with a one-time
// code; the code buys an access token that the sign-in desk then takes for that identity.
// Thread-safe.
class OAuthStandIn {
public:
    OAuthStandIn(const ServiceData& data, SignInDesk& desk, const ServiceClock& clock);

    // GET /oauth2/<provider>/authorize and POST /oauth2/<provider>/token; nothing for a path
    // outside /oauth2/.
    std::optional<DevResponse> answer(const DevRequest& request);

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
    const SsoIdentity* identity(const std::string& provider) const;
    // The code's grant, removed: a code buys one token at most, whatever the outcome.
    std::optional<PendingCode> take_code(const std::string& code);

    const std::vector<OAuthClient>& clients_;
    const std::vector<SsoIdentity>& identities_;
    SignInDesk& desk_;
    const ServiceClock& clock_;
    std::mutex mutex_;
    std::vector<PendingCode> codes_;
};

}  // namespace devservice
