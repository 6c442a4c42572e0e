#pragma once

#include <boost/json/fwd.hpp>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/devservice/bridge_types.h"
#include "tools/devservice/dev_types.h"
#include "tools/devservice/failed_sign_ins.h"
#include "tools/devservice/login_key.h"
#include "tools/devservice/service_data.h"

namespace devservice {

// Sign-in by password, encrypted password, saved token or single-sign-on
// token, with the service's error identifiers for each refusal, and the
// tokens it issues. Each token comes with a relay key that the bridges accept
// while the token is valid. Thread-safe: tests reach it while the service runs.
class SignInDesk : public RelayKeyring {
public:
    SignInDesk(const ServiceData& data, const LoginKey& key, const ServiceClock& clock);

    // The answer to a sign-in request body.
    DevResponse sign_in(const std::string& body);
    // The user of a request's "Authorization: Bearer" header, or the refusal to send.
    std::optional<std::uint32_t> authorize(const DevRequest& request, DevResponse& refusal);

    // The portal's password change: a live session's bearer token and a JSON body of exactly
    // "oldPassword" and "newPassword". The right old password gives 201, replaces the password
    // and clears the change demand; a wrong one gives 400.
    DevResponse change_password(const DevRequest& request);

    // A connection's satisfaction report: exactly "session" (the caller's own user id, a live
    // token and its session id), a string "connection_id", an integer "score" from 1 to 3 and a
    // "feedback" of at most 200 characters. The refusal to send, or nothing for a sound report.
    std::optional<DevResponse> check_csat_report(const DevRequest& request);

    // The portal's single sign-on into one of its pages: a live session's bearer token and a
    // "path" query naming a page of the portal (percent-encoded, its own query included). The
    // answer {"url": ...} is that page on the address the request came to.
    DevResponse portal_sign_on(const DevRequest& request);

    // Takes a provider's access token (its SHA-256 in the identity) as a further way in for that
    // identity's e-mail. Only the newest few are kept, so a busy provider cannot fill the memory.
    void add_sso_identity(SsoIdentity identity);
    // The e-mail of the identity that the provider's access token signs in (empty for one
    // without an e-mail); nothing for a token the desk does not take.
    std::optional<std::string> sso_email(const std::string& provider, const std::string& access_token) const;

    // Ends every issued token now.
    void expire_tokens();
    // Marks the account's password as expired; false when there is no such account.
    bool expire_password(const std::string& email);

    std::optional<libmorvane::wire::Secret> relay_secret(
        const libmorvane::wire::KeyId& key_id) const override;

private:
    struct IssuedToken {
        std::uint32_t user_id = 0;
        std::int64_t expires_at = 0;
    };

    DevResponse sign_in_with_password(const boost::json::object& request);
    DevResponse sign_in_with_token(const boost::json::object& request);
    DevResponse sign_in_with_sso(const boost::json::object& request);
    // sso_email with the lock held.
    std::optional<std::string> identity_email(const std::string& provider,
                                              const std::string& access_token) const;
    std::optional<DevResponse> check_recaptcha(const std::string& login, const boost::json::object& request);
    std::optional<DevResponse> check_status(const Account& account) const;
    Account* find_account(const std::string& email);
    const Account* account_of(std::uint32_t user_id) const;
    DevResponse accept(const Account& account);

    const SignInSettings& settings_;
    const LoginKey& key_;
    const ServiceClock& clock_;
    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    const std::vector<SsoIdentity>& sso_identities_;
    std::deque<SsoIdentity> added_sso_identities_;
    std::map<std::string, IssuedToken> tokens_;    // by the token's SHA-256
    FailedSignIns failed_sign_ins_;                // by lower-case login
    std::set<std::string> used_recaptcha_tokens_;  // each accepted token is good once
    struct RelayKey {
        std::string token_sha256;
        libmorvane::wire::Secret secret{};
    };
    std::map<libmorvane::wire::KeyId, RelayKey> relay_keys_;
};

}  // namespace devservice
