/*
 * Signs clients in by password, token or single sign-on, and later checks the tokens it gave out.
 * The three ways in end in accept, which stores a token's hash with its expiry and a relay key
 * tied to that hash; authorize and relay_secret look these up afterwards. Accounts, tokens and
 * relay keys are shared under mutex_. The public entry points take the lock, and the helpers below
 * them expect it to be held, so a helper must not call an entry point that locks.
 */
#include "tools/devservice/sign_in_desk.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>

#include "tools/devservice/error_ids.h"
#include "tools/devservice/json_fields.h"

namespace devservice {

namespace {

namespace bj = boost::json;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

DevResponse refuse_sign_in(const std::string& error_id) {
    return error_reply(401, error_id);
}

}  // namespace

// The desk works on its own copy of the accounts, so changed passwords and statuses leave the
// loaded ServiceData as it was.
SignInDesk::SignInDesk(const ServiceData& data, const LoginKey& key, const ServiceClock& clock)
    : settings_(data.sign_in),
      key_(key),
      clock_(clock),
      accounts_(data.accounts),
      sso_identities_(data.sso_identities),
      failed_sign_ins_(data.sign_in.failed_attempts_before_recaptcha, FailedSignIns::Limits{}) {}

DevResponse SignInDesk::sign_in(const std::string& body) {
    boost::system::error_code ec;
    const auto document = bj::parse(body, ec);
    if (ec || !document.is_object()) {
        return error_reply(400, "The sign-in request is not a JSON object");
    }
    const auto& request = document.get_object();
    // Tested before the method, so a request without the client's identity gets a 400 whichever
    // way it wants to sign in.
    if (text_of(request, "hardware_fingerprint").empty() || text_of(request, "client_version").empty()) {
        return error_reply(400, "The sign-in request lacks the client's identity");
    }
    const auto method = text_of(request, "method");
    // Held until the reply is built, since the three methods read and change the shared tables
    // without locking. The parsing above needs no shared state and stays outside.
    std::lock_guard lock(mutex_);
    if (method == "password") {
        return sign_in_with_password(request);
    }
    if (method == "token") {
        return sign_in_with_token(request);
    }
    if (method == "sso") {
        return sign_in_with_sso(request);
    }
    return error_reply(400, "Unknown sign-in method");
}

DevResponse SignInDesk::sign_in_with_password(const bj::object& request) {
    const auto login = lower(text_of(request, "login"));
    // No account has a login that long; it is not worth a table entry either.
    if (login.size() > failed_sign_ins_.limits().login_length) {
        return refuse_sign_in(error_id::wrong_credentials);
    }
    // Comes before the password is looked at, so while a reCAPTCHA is owed even the right password
    // is refused.
    if (auto refusal = check_recaptcha(login, request)) {
        return *refusal;
    }
    const auto password = key_.decrypt(text_of(request, "encrypted_password"));
    Account* account = find_account(login);
    // An unreadable password, an unknown login, a single-sign-on account and a wrong password give
    // the same answer and count alike as failures, so the reply does not tell which it was. The
    // null test must stay ahead of the uses of account.
    if (!password || account == nullptr || account->sign_in_method != "password" ||
        !verify_password(account->password, *password)) {
        failed_sign_ins_.failed(login, clock_.now_seconds());
        return refuse_sign_in(error_id::wrong_credentials);
    }
    // Only the right password starts the count afresh, so a reCAPTCHA buys one guess, not many.
    failed_sign_ins_.succeeded(login);
    // Checked only after the password has matched, so the account's status is told only to someone
    // who knows it.
    if (auto refusal = check_status(*account)) {
        return *refusal;
    }
    return accept(*account);
}

// Returns nothing when the sign-in may go on. A token that is sent is judged even if none was
// required, so a bad one refuses a sign-in that would have passed without it.
std::optional<DevResponse> SignInDesk::check_recaptcha(const std::string& login, const bj::object& request) {
    const auto token = text_of(request, "recaptcha_token");
    if (token.empty()) {
        if (failed_sign_ins_.recaptcha_required(login, clock_.now_seconds())) {
            return refuse_sign_in(error_id::recaptcha_required);
        }
        return std::nullopt;
    }
    // A token shown once more is refused as the check's own service does: too old or a duplicate.
    if (settings_.expired_recaptcha_tokens.count(token) != 0 || used_recaptcha_tokens_.count(token) != 0) {
        return refuse_sign_in(error_id::recaptcha_expired);
    }
    // A used token is still in the valid set, so this test has to follow the one for used tokens.
    if (settings_.valid_recaptcha_tokens.count(token) == 0) {
        return refuse_sign_in(error_id::recaptcha_invalid);
    }
    // Spent here, before the password is checked: a wrong password costs the token too, and the
    // next try that needs a reCAPTCHA needs a new one.
    used_recaptcha_tokens_.insert(token);
    return std::nullopt;
}

// A token signs in once: it is removed here, and accept issues a new one with a full lifetime.
DevResponse SignInDesk::sign_in_with_token(const bj::object& request) {
    const auto found = tokens_.find(sha256_hex(text_of(request, "token")));
    if (found == tokens_.end()) {
        return refuse_sign_in(error_id::token_not_found);
    }
    // Copied because the erase below ends the iterator's life. Erasing before the expiry test
    // means an expired token is reported as expired once and as not found after that.
    const auto issued = found->second;
    tokens_.erase(found);
    if (issued.expires_at <= clock_.now_seconds()) {
        return refuse_sign_in(error_id::token_expired);
    }
    const auto account = std::find_if(accounts_.begin(), accounts_.end(), [&](const Account& candidate) {
        return candidate.user_id == issued.user_id;
    });
    if (account == accounts_.end()) {
        return refuse_sign_in(error_id::token_not_found);
    }
    if (auto refusal = check_status(*account)) {
        return *refusal;
    }
    return accept(*account);
}

// The locking form of identity_email for callers outside the desk; sign_in_with_sso already holds
// the mutex and calls identity_email directly.
std::optional<std::string> SignInDesk::sso_email(const std::string& provider,
                                                 const std::string& access_token) const {
    std::lock_guard lock(mutex_);
    return identity_email(provider, access_token);
}

// Compares hashes, since the tokens themselves are not kept. Identities from the data files are
// searched before added ones, so a file entry wins over an added one with the same provider and
// token. The email found may be empty, which sign_in_with_sso refuses with an error of its own.
std::optional<std::string> SignInDesk::identity_email(const std::string& provider,
                                                      const std::string& access_token) const {
    const auto token_hash = sha256_hex(access_token);
    const auto matches = [&](const SsoIdentity& entry) {
        return entry.provider == provider && entry.token_sha256 == token_hash;
    };
    if (const auto known = std::find_if(sso_identities_.begin(), sso_identities_.end(), matches);
        known != sso_identities_.end()) {
        return known->email;
    }
    if (const auto added = std::find_if(added_sso_identities_.begin(), added_sso_identities_.end(), matches);
        added != added_sso_identities_.end()) {
        return added->email;
    }
    return std::nullopt;
}

DevResponse SignInDesk::sign_in_with_sso(const bj::object& request) {
    const auto provider = text_of(request, "provider");
    const auto email = identity_email(provider, text_of(request, "access_token"));
    if (!email) {
        return refuse_sign_in(error_id::invalid_access_token);
    }
    if (email->empty()) {
        return refuse_sign_in(error_id::social_account_email_required);
    }
    Account* account = find_account(lower(*email));
    // An identity whose email has no account gets the same answer as an unknown access token.
    if (account == nullptr) {
        return refuse_sign_in(error_id::invalid_access_token);
    }
    // The reply names the way in that does work: for an account with the method "password" the
    // error id is followed by ";password_signin;".
    if (account->sign_in_method != provider) {
        return refuse_sign_in(std::string(error_id::social_account_email_linked) + ";" +
                              account->sign_in_method + "_signin;");
    }
    if (auto refusal = check_status(*account)) {
        return *refusal;
    }
    return accept(*account);
}

// Returns nothing for an active account and a refusal for any other status. A status without an
// error id of its own is put into the text, so "locked" gives "Account locked."
std::optional<DevResponse> SignInDesk::check_status(const Account& account) const {
    if (account.status == "active") {
        return std::nullopt;
    }
    if (account.status == "email_not_approved") {
        return refuse_sign_in(error_id::email_not_approved);
    }
    if (account.status == "email_confirmation_required") {
        return refuse_sign_in(error_id::email_confirmation_required);
    }
    if (account.status == "auth_server_changed") {
        return refuse_sign_in(error_id::auth_server_changed);
    }
    if (account.status == "password_expired") {
        return refuse_sign_in(error_id::password_expired);
    }
    return refuse_sign_in("Account " + account.status + ".");
}

Account* SignInDesk::find_account(const std::string& email) {
    const auto found = std::find_if(accounts_.begin(), accounts_.end(),
                                    [&](const Account& account) { return lower(account.email) == email; });
    return found != accounts_.end() ? &*found : nullptr;
}

// The token leaves the desk only in this reply; what stays is its hash, so a lookup hashes what
// the client sends. Callers check the account's status first, as nothing is refused here.
DevResponse SignInDesk::accept(const Account& account) {
    const auto token = random_hex(32);
    // With the default lifetime, a token issued at second 1000 gets expires_at 2593000 and is
    // refused from that second on, as the checks use <=.
    tokens_[sha256_hex(token)] = {account.user_id, clock_.now_seconds() + settings_.token_lifetime_seconds};
    const auto relay = libmorvane::wire::derive_credential(token);
    // The relay key is derived from the token and stored with the token's hash, not with an expiry
    // of its own, so it stops working as soon as the token is used up or expires.
    relay_keys_[relay.key_id] = {sha256_hex(token), relay.secret};
    bj::object reply{
        {"token", token},
        {"session_id", random_hex(16)},
        {"requirePasswordChange", account.require_password_change},
        {"user",
         {{"id", account.user_id},
          {"email", account.email},
          {"affiliateId", account.affiliate_id},
          {"clientId", account.client_id}}},
        {"location", settings_.location},
        {"isp_contract", settings_.isp_contract},
    };
    // Without a rule in the settings the reply has no ping_rule member at all, not an empty one.
    if (settings_.initial_ping_rule) {
        reply["ping_rule"] = *settings_.initial_ping_rule;
    }
    return {200, bj::serialize(reply)};
}

// Returns the token's user, or nothing with refusal filled in; refusal is left alone on success.
// Unlike a sign-in by token this does not use the token up. It takes the mutex, so callers must
// not hold it.
std::optional<std::uint32_t> SignInDesk::authorize(const DevRequest& request, DevResponse& refusal) {
    const auto header = request.header("authorization");
    const std::string scheme = "Bearer ";
    std::lock_guard lock(mutex_);
    // The scheme must match exactly, with its capital and one space; a missing or different header
    // is answered like an unknown token.
    const auto found =
        header.rfind(scheme, 0) == 0 ? tokens_.find(sha256_hex(header.substr(scheme.size()))) : tokens_.end();
    if (found == tokens_.end()) {
        refusal = refuse_sign_in(error_id::token_not_found);
        return std::nullopt;
    }
    if (found->second.expires_at <= clock_.now_seconds()) {
        refusal = refuse_sign_in(error_id::token_expired);
        return std::nullopt;
    }
    const auto user_id = found->second.user_id;
    // Checked on every request, so a status changed after the sign-in, as by expire_password,
    // stops tokens that are still within their lifetime.
    if (const auto* account = account_of(user_id)) {
        if (auto status_refusal = check_status(*account)) {
            refusal = *status_refusal;
            return std::nullopt;
        }
    }
    return user_id;
}

const Account* SignInDesk::account_of(std::uint32_t user_id) const {
    const auto account = std::find_if(accounts_.begin(), accounts_.end(),
                                      [&](const Account& candidate) { return candidate.user_id == user_id; });
    return account != accounts_.end() ? &*account : nullptr;
}

// Follows the key to its token's hash, then to the issued token and its account, and gives the
// secret only while all of these still hold.
std::optional<libmorvane::wire::Secret> SignInDesk::relay_secret(
    const libmorvane::wire::KeyId& key_id) const {
    std::lock_guard lock(mutex_);
    const auto key = relay_keys_.find(key_id);
    // An unknown key gives the end of tokens_ as well, so the one test below covers both lookups
    // and key is not read past its map's end.
    const auto token = key != relay_keys_.end() ? tokens_.find(key->second.token_sha256) : tokens_.end();
    if (token == tokens_.end() || token->second.expires_at <= clock_.now_seconds()) {
        return std::nullopt;
    }
    const auto* account = account_of(token->second.user_id);
    if (account != nullptr && check_status(*account)) {
        return std::nullopt;
    }
    return key->second.secret;
}

// Keeps the newest 256 added identities: the 257th pushes out the oldest. Those from the data
// files are not counted.
void SignInDesk::add_sso_identity(SsoIdentity identity) {
    constexpr std::size_t kept = 256;
    std::lock_guard lock(mutex_);
    added_sso_identities_.push_back(std::move(identity));
    while (added_sso_identities_.size() > kept) {
        added_sso_identities_.pop_front();
    }
}

void SignInDesk::expire_tokens() {
    std::lock_guard lock(mutex_);
    for (auto& [hash, issued] : tokens_) {
        // The tokens stay in the table with an expiry of now, so clients are told that their token
        // expired; erasing them would report it as not found.
        issued.expires_at = clock_.now_seconds();
    }
}

DevResponse SignInDesk::portal_sign_on(const DevRequest& request) {
    DevResponse refusal;
    if (!authorize(request, refusal)) {
        return refusal;
    }
    // The tests below run on the decoded text, so an encoded "://" or backslash is seen too. The
    // first character must be a letter or digit, which also refuses a leading slash.
    const auto page = percent_decoded(request.query_value("path"));
    // A page of the portal only: a relative path, never another host or scheme.
    const bool relative = page && !page->empty() && std::isalnum(static_cast<unsigned char>(page->front())) &&
                          page->find("://") == std::string::npos && page->find('\\') == std::string::npos &&
                          page->find_first_of(" \t\r\n") == std::string::npos;
    const std::string host = request.header("host");
    if (!relative || host.empty() || host.find_first_of("/\\@ ") != std::string::npos) {
        return error_reply(400, "The portal path must name a page of the portal");
    }
    return {200, bj::serialize(bj::object{{"url", "https://" + host + "/" + *page}})};
}

DevResponse SignInDesk::change_password(const DevRequest& request) {
    DevResponse refusal;
    // Runs before the lock below because authorize takes the same mutex itself.
    const auto user_id = authorize(request, refusal);
    if (!user_id) {
        return refusal;
    }
    boost::system::error_code ec;
    const auto document = bj::parse(request.body, ec);
    const auto* body = !ec ? document.if_object() : nullptr;
    const auto is_text = [&](const char* key) {
        const auto* value = body->if_contains(key);
        return value != nullptr && value->is_string();
    };
    // The null test comes first, as is_text reads through body. Two members in all, with both
    // names present, leave no room for a third.
    if (body == nullptr || body->size() != 2 || !is_text("oldPassword") || !is_text("newPassword")) {
        return error_reply(400, "The body must hold exactly oldPassword and newPassword");
    }
    const std::string new_password = text_of(*body, "newPassword");
    if (new_password.empty()) {
        return error_reply(400, "The new password is empty");
    }
    std::lock_guard lock(mutex_);
    // Looked up again under this lock, since authorize has released its own and returned only the
    // user id.
    const auto account = std::find_if(accounts_.begin(), accounts_.end(), [&](const Account& candidate) {
        return candidate.user_id == *user_id;
    });
    if (account == accounts_.end() || !verify_password(account->password, text_of(*body, "oldPassword"))) {
        return error_reply(400, "The old password does not match");
    }
    account->password = make_password_record(new_password);
    // The user has now chosen a password, so the next sign-in no longer asks for a change.
    account->require_password_change = false;
    return {201, "{}"};
}

// Returns nothing when the report is acceptable. The session is judged before the score and
// feedback, so a report with a dead token and a bad score gets the 401.
std::optional<DevResponse> SignInDesk::check_csat_report(const DevRequest& request) {
    boost::system::error_code ec;
    const auto document = bj::parse(request.body, ec);
    const auto* report = !ec ? document.if_object() : nullptr;
    if (report == nullptr || report->size() != 4) {
        return error_reply(400, "The report must hold exactly session, connection_id, score and feedback");
    }
    const auto* session = report->if_contains("session");
    const auto* members = session != nullptr ? session->if_object() : nullptr;
    // Accepts a null object, so the lookups below can run before members is tested.
    const auto text_member = [](const bj::object* object, const char* key) -> const bj::string* {
        const auto* value = object != nullptr ? object->if_contains(key) : nullptr;
        return value != nullptr ? value->if_string() : nullptr;
    };
    const auto* user = text_member(members, "user_id");
    const auto* token = text_member(members, "authentication_token");
    const auto* session_id = text_member(members, "authentication_session_id");
    if (members == nullptr || members->size() != 3 || user == nullptr || token == nullptr ||
        session_id == nullptr || session_id->empty()) {
        return error_reply(400,
                           "The session must be user_id, authentication_token and authentication_session_id");
    }
    // The token arrives in the body, so it is wrapped in a request with an authorization header to
    // pass the same checks as any other call. The refusal is dropped for a reply of the report's
    // own.
    DevRequest probe;
    probe.headers["authorization"] = "Bearer " + std::string(*token);
    DevResponse refusal;
    const auto owner = authorize(probe, refusal);
    if (!owner) {
        return error_reply(401, "The session's token is not live");
    }
    // Compared as text: for user 7 only "7" matches, not "07" or a JSON number.
    if (std::string(*user) != std::to_string(*owner)) {
        return error_reply(403, "The session belongs to another user");
    }
    const auto* score = report->if_contains("score");
    const auto* feedback = text_member(report, "feedback");
    if (text_member(report, "connection_id") == nullptr || score == nullptr || !score->is_number() ||
        feedback == nullptr) {
        return error_reply(400,
                           "The report needs a string connection_id, a number score and a string feedback");
    }
    // Read as a double so that both 2 and 2.0 pass, while 2.5 fails the comparison below.
    const double value = score->to_number<double>();
    if (value != 1 && value != 2 && value != 3) {
        return error_reply(400, "The score must be 1, 2 or 3");
    }
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    const auto characters = std::count_if(feedback->begin(), feedback->end(), [](char c) {
        // The two bytes of "é", C3 and A9, count as one character: C3 masked gives C0 and is
        // counted, A9 masked gives 80 and is not.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // Exactly 200 characters pass, and so does an empty feedback.
    if (characters > 200) {
        return error_reply(400, "The feedback is longer than 200 characters");
    }
    return std::nullopt;
}

// Returns false when no account has the address. Otherwise check_status refuses the account from
// now on, for new sign-ins as well as for tokens and relay keys already given out.
bool SignInDesk::expire_password(const std::string& email) {
    std::lock_guard lock(mutex_);
    Account* account = find_account(lower(email));
    if (account == nullptr) {
        return false;
    }
    account->status = "password_expired";
    return true;
}

}  // namespace devservice
