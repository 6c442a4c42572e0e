/*
 * Translates between the sign-in options and the service's JSON in both directions, keeping no
 * state of its own. For a request, the login method's members are written first, because without a
 * method there is nothing to send, and the description of the client and its machine follows. For
 * an answer, only a valid user id is required; other members may be missing and then leave their
 * fields empty. Failures come back as values: an Error inside the request, or an empty optional
 * for the answer.
 */
#include "platform/libmorvane/login_exchange.h"

#include <boost/json.hpp>

#include "platform/libmorvane/json_fields.h"

namespace libmorvane::detail {

namespace {

// Joins several lambdas into one callable, so std::visit picks the one matching the type held by
// the variant. An alternative that no lambda accepts fails to compile, which shows where a new
// login method has to be handled.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14 builds the fuzz targets).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The login method's members of the body; false when there is no method.
bool add_login_method(const LoginMethod& method, const RsaPublicKey& key, LoginRequest& request,
                      boost::json::object& body) {
    // The three provider logins share one shape and differ only in the provider's name.
    auto sso = [&body](const char* provider, const std::string& token) {
        body["method"] = "sso";
        body["provider"] = provider;
        body["access_token"] = token;
        return true;
    };
    return std::visit(Overloaded{
                          [](const std::monostate&) { return false; },
                          [&](const login::Password& password) {
                              EncryptedPassword encrypted;
                              // A failed encryption does not stop the body from being built; it
                              // shows only in request.error, which must be checked before the body
                              // is used.
                              request.error = key.encrypt(password.text, encrypted.text);
                              body["method"] = "password";
                              body["encrypted_password"] = encrypted.text;
                              // Moved last, since the body takes its copy of the text from the
                              // same object just before.
                              request.encrypted_password = std::move(encrypted);
                              return true;
                          },
                          [&](const login::EncryptedPassword& password) {
                              body["method"] = "password";
                              body["encrypted_password"] = password.text;
                              return true;
                          },
                          [&](const login::GoogleAccessToken& token) { return sso("google", token.token); },
                          [&](const login::AppleAccessToken& token) { return sso("apple", token.token); },
                          [&](const login::DiscordAccessToken& token) { return sso("discord", token.token); },
                          [&](const login::SavedToken& token) {
                              body["method"] = "token";
                              body["token"] = token.token;
                              return true;
                          },
                      },
                      method);
}

// No "ping_rule" object gives no rule at all, whereas an object lacking some members gives a rule
// with just those fields empty, so the two cases stay distinguishable.
std::optional<PingRule> read_ping_rule(const boost::json::object& reply) {
    const auto* rule = json::object_at(reply, "ping_rule");
    if (rule == nullptr) {
        return std::nullopt;
    }
    // A number outside the 32-bit range counts as absent. A plain cast would turn 4294967297 into
    // 1 and pass it off as a real limit.
    auto narrow = [](std::optional<std::int64_t> value) -> std::optional<std::int32_t> {
        if (!value || *value < INT32_MIN || *value > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*value);
    };
    PingRule result;
    result.useIcmp = json::bool_at(*rule, "useIcmp");
    result.useTcp = json::bool_at(*rule, "useTcp");
    result.useUdp = json::bool_at(*rule, "useUdp");
    result.useIpv4 = json::bool_at(*rule, "useIpv4");
    result.useIpv6 = json::bool_at(*rule, "useIpv6");
    result.pingOnlyBridgesInFsContinent = json::bool_at(*rule, "pingOnlyBridgesInFsContinent");
    result.rateLimit = narrow(json::integer_at(*rule, "rateLimit"));
    result.threadsMin = narrow(json::integer_at(*rule, "threadsMin"));
    result.threadsMax = narrow(json::integer_at(*rule, "threadsMax"));
    return result;
}

}  // namespace

LoginRequest make_login_request(const StartupOptions& options, const RsaPublicKey& key) {
    LoginRequest request;
    boost::json::object body;
    // The early return leaves the body text empty, as serializing happens only at the end.
    if (!add_login_method(options.login_method, key, request, body)) {
        request.error = Error::from_static("No login method given");
        return request;
    }
    body["login"] = options.login;
    body["hardware_fingerprint"] = options.hardware_fingerprint;
    body["processor_id"] = options.processor_id;
    body["language"] = options.language;
    body["client_version"] = options.client_version;
    body["os"] = options.operating_system;
    body["antivirus"] = options.antivirus;
    body["firewall"] = options.firewall;
    body["user_agent"] = options.user_agent;
    body["recaptcha_token"] = options.recaptcha_token;
    body["virtual_machine"] = options.virtual_machine;
    body["mobile_isp"] = options.mobile_isp;
    request.body = boost::json::serialize(body);
    return request;
}

// Gives nothing when the text is not JSON, its root is not an object, or "user" has no integral
// "id" between 0 and 4294967295.
std::optional<LoginAnswer> read_login_answer(const std::string& body) {
    boost::system::error_code ec;
    // With an error code the parser reports malformed text through ec, where the other overload
    // would throw.
    const auto document = boost::json::parse(body, ec);
    if (ec || !document.is_object()) {
        return std::nullopt;
    }
    const auto& reply = document.get_object();
    const auto* user = json::object_at(reply, "user");
    // An id is present only if the user object is, so the check below also covers the later use of
    // *user.
    const auto user_id = user != nullptr ? json::integer_at(*user, "id") : std::nullopt;
    if (!user_id || *user_id < 0 || *user_id > UINT32_MAX) {
        return std::nullopt;
    }
    LoginAnswer answer;
    auto& response = answer.response;
    response.user_id = static_cast<std::uint32_t>(*user_id);
    response.email = json::string_at(*user, "email");
    response.session_id = json::string_at(reply, "session_id");
    // Without a location the continent keeps its initial value, none.
    if (const auto* location = json::object_at(reply, "location")) {
        response.ip_address = json::string_at(*location, "ip");
        response.region = json::string_at(*location, "region");
        response.country_code = json::string_at(*location, "country_code");
        response.country_name = json::string_at(*location, "country_name");
        response.city = json::string_at(*location, "city");
        response.asn = json::string_at(*location, "asn");
        response.internet_provider = json::string_at(*location, "isp");
        answer.continent = continent::from_service_name(json::string_at(*location, "continent"));
    }
    if (const auto* contract = json::object_at(reply, "isp_contract")) {
        response.isp_contract_name = json::string_at(*contract, "name");
        response.isp_contract_image_url = json::string_at(*contract, "image_url");
    }
    response.ping_rule = read_ping_rule(reply);
    // The text is kept as received, so members not read here remain available to whoever holds the
    // response.
    response.login_reply = body;
    answer.token = json::string_at(reply, "token");
    return answer;
}

}  // namespace libmorvane::detail
