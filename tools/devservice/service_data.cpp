/*
 * Fills a ServiceData from the JSON files of one folder. The files go through read_text and
 * read_json_file, then as_object or array_of, and what they hold is copied into the result, so no
 * parsed document has to outlive its loader. Unreadable files, bad JSON and a wrong type at the
 * root throw an error with the file's path, while a missing array counts as empty. Only
 * ip_info.json and speedtest.json may be absent.
 */
#include "tools/devservice/service_data.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/devservice/json_fields.h"

namespace devservice {

namespace {

namespace bj = boost::json;

// An empty file gives an empty string and no error here; for JSON the parser then reports it.
// Binary mode keeps reply files byte for byte.
std::string read_text(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The result refers into value, so the caller must keep the parsed document alive while it uses
// the reference.
const bj::object& as_object(const bj::value& value, const std::filesystem::path& file) {
    if (!value.is_object()) {
        throw std::runtime_error(file.string() + ": expected a JSON object");
    }
    return value.get_object();
}

const bj::array& array_of(const bj::object& object, const char* key) {
    // Static, so that the reference returned for a missing or mistyped array stays valid after the
    // call.
    static const bj::array empty;
    const auto* value = object.if_contains(key);
    return value != nullptr && value->is_array() ? value->get_array() : empty;
}

// Elements that are not strings are skipped, and duplicates merge into one.
std::set<std::string> text_set(const bj::object& object, const char* key) {
    std::set<std::string> texts;
    for (const auto& element : array_of(object, key)) {
        if (element.is_string()) {
            texts.emplace(element.get_string());
        }
    }
    return texts;
}

}  // namespace

// Appends to what data already holds, so several files can be loaded one after another; new
// entries are not compared with earlier ones. If an entry throws, those before it stay in data.
void load_accounts_file(const std::filesystem::path& file, ServiceData& data) {
    const auto document = read_json_file(file);
    const auto& root = as_object(document, file);
    for (const auto& element : array_of(root, "accounts")) {
        const auto& entry = as_object(element, file);
        Account account;
        account.user_id = static_cast<std::uint32_t>(integer_of(entry, "user_id"));
        account.email = text_of(entry, "email");
        // Without a password member the record keeps its default state. That is enough for an
        // account of a single-sign-on provider, since the desk tests the sign-in method before it
        // looks at the password.
        if (const auto* password = entry.if_contains("password")) {
            account.password = password_record_from_json(*password);
        }
        account.sign_in_method = text_of(entry, "sign_in_method", "password");
        account.status = text_of(entry, "status", "active");
        account.affiliate_id = integer_of(entry, "affiliate_id");
        account.client_id = integer_of(entry, "client_id");
        const auto* change = entry.if_contains("require_password_change");
        // Only a JSON true sets the flag; the text "true" or the number 1 leaves it false.
        account.require_password_change = change != nullptr && change->is_bool() && change->get_bool();
        data.accounts.push_back(std::move(account));
    }
    for (const auto& element : array_of(root, "sso_identities")) {
        const auto& entry = as_object(element, file);
        data.sso_identities.push_back(
            {text_of(entry, "provider"), text_of(entry, "token_sha256"), text_of(entry, "email")});
    }
}

namespace {

void load_sign_in(const std::filesystem::path& folder, ServiceData& data) {
    const auto file = folder / "sign_in.json";
    const auto document = read_json_file(file);
    const auto& root = as_object(document, file);
    auto& settings = data.sign_in;
    // The current values are passed as fallbacks, so a setting missing from the file keeps the
    // default from SignInSettings: 2592000 seconds for a token, five failed attempts before a
    // reCAPTCHA.
    settings.token_lifetime_seconds =
        integer_of(root, "token_lifetime_seconds", settings.token_lifetime_seconds);
    settings.failed_attempts_before_recaptcha = static_cast<int>(
        integer_of(root, "failed_attempts_before_recaptcha", settings.failed_attempts_before_recaptcha));
    // This object and the three below are optional; a member of another type is passed over like a
    // missing one.
    if (const auto* recaptcha = root.if_contains("recaptcha"); recaptcha && recaptcha->is_object()) {
        settings.valid_recaptcha_tokens = text_set(recaptcha->get_object(), "valid_tokens");
        settings.expired_recaptcha_tokens = text_set(recaptcha->get_object(), "expired_tokens");
    }
    if (const auto* location = root.if_contains("location"); location && location->is_object()) {
        settings.location = location->get_object();
    }
    if (const auto* contract = root.if_contains("isp_contract"); contract && contract->is_object()) {
        settings.isp_contract = contract->get_object();
    }
    if (const auto* rule = root.if_contains("initial_ping_rule"); rule && rule->is_object()) {
        settings.initial_ping_rule = rule->get_object();
    }
    for (const auto& element : array_of(root, "oauth_clients")) {
        const auto& entry = as_object(element, file);
        OAuthClient client{text_of(entry, "provider"), text_of(entry, "client_id"),
                           text_of(entry, "client_secret")};
        // An empty client_secret is let through because it marks a public client, but an entry
        // without the other two stops the load.
        if (client.provider.empty() || client.client_id.empty()) {
            throw std::runtime_error(file.string() + ": an OAuth client needs a provider and a client_id");
        }
        settings.oauth_clients.push_back(std::move(client));
    }
}

// Header names as requests carry them.
std::string lower_case(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void load_routes(const std::filesystem::path& folder, ServiceData& data) {
    const auto file = folder / "routes.json";
    const auto document = read_json_file(file);
    for (const auto& element : array_of(as_object(document, file), "routes")) {
        const auto& entry = as_object(element, file);
        StaticRoute route;
        route.method = text_of(entry, "method", "GET");
        // The presence of a prefix member, not its value, makes this a prefix route; a path given
        // beside it is then ignored.
        route.prefix = entry.contains("prefix");
        route.path = text_of(entry, route.prefix ? "prefix" : "path");
        const auto* token = entry.if_contains("needs_token");
        route.needs_token = token != nullptr && token->is_bool() && token->get_bool();
        route.sink = text_of(entry, "sink");
        route.status = static_cast<int>(integer_of(entry, "status", 200));
        if (const auto* headers = entry.if_contains("headers"); headers && headers->is_object()) {
            for (const auto& [name, value] : headers->get_object()) {
                // A value that is not a string becomes an empty one and does not fail the load. Of
                // two names that differ only in case, the later one wins.
                route.headers[lower_case(name)] =
                    value.is_string() ? std::string(value.get_string()) : std::string();
            }
        }
        const auto* query = entry.if_contains("allow_query");
        // Unlike the other flags this one is on by default: only a JSON false turns it off.
        route.allow_query = query == nullptr || !query->is_bool() || query->get_bool();
        route.shape = text_of(entry, "shape");
        route.tokens = text_set(entry, "tokens");
        route.token_header = lower_case(text_of(entry, "token_header"));
        const auto* fill = entry.if_contains("fill_service");
        route.fill_service = fill != nullptr && fill->is_bool() && fill->get_bool();
        const auto reply = text_of(entry, "reply");
        // A reply file is read now, relative to the data folder, so a missing one stops the load
        // and not a later request. With neither member the body is an empty JSON object.
        route.body = reply.empty() ? text_of(entry, "reply_body", "{}") : read_text(folder / reply);
        data.routes.push_back(std::move(route));
    }
}

void load_alerts(const std::filesystem::path& folder, ServiceData& data) {
    const auto file = folder / "alerts.json";
    const auto document = read_json_file(file);
    for (const auto& element : array_of(as_object(document, file), "alerts")) {
        const auto& entry = as_object(element, file);
        data.alerts.push_back({integer_of(entry, "timestamp"), text_of(entry, "script")});
    }
}

}  // namespace

bj::value read_json_file(const std::filesystem::path& file) {
    boost::system::error_code ec;
    // The overload with an error code does not throw on bad JSON, which lets the exception below
    // start with the file's name.
    auto value = bj::parse(read_text(file), ec);
    if (ec) {
        throw std::runtime_error(file.string() + ": " + ec.message());
    }
    return value;
}

ServiceData load_service_data(const std::filesystem::path& folder) {
    ServiceData data;
    load_accounts_file(folder / "accounts.json", data);
    load_sign_in(folder, data);
    load_routes(folder, data);
    load_alerts(folder, data);
    const auto world_file = folder / "world.json";
    auto world = read_json_file(world_file);
    data.world = as_object(world, world_file);
    const auto apps_file = folder / "apps.json";
    // array_of returns a reference into a temporary document that lives until the end of this
    // statement, and the assignment copies the array before that. Keeping the reference in a
    // variable would leave it dangling.
    data.apps = array_of(as_object(read_json_file(apps_file), apps_file), "apps");
    const auto servers_file = folder / "community_servers.json";
    data.community_servers =
        array_of(as_object(read_json_file(servers_file), servers_file), "community_servers");
    const auto demo_file = folder / "demo_account.json";
    const auto demo = read_json_file(demo_file);
    data.demo_email = text_of(as_object(demo, demo_file), "email");
    data.demo_password = text_of(as_object(demo, demo_file), "password");
    // Skipped when absent, but a file that exists and does not hold an array still fails the load.
    if (const auto ip_info_file = folder / "ip_info.json"; std::filesystem::exists(ip_info_file)) {
        const auto table = read_json_file(ip_info_file);
        if (!table.is_array()) {
            throw std::runtime_error(ip_info_file.string() + " is not a JSON array");
        }
        data.ip_info = table.get_array();
    }
    // An absent file leaves the object empty, which stands for a service without speed-test data.
    if (const auto speedtest_file = folder / "speedtest.json"; std::filesystem::exists(speedtest_file)) {
        data.speedtest = as_object(read_json_file(speedtest_file), speedtest_file);
    }
    return data;
}

}  // namespace devservice
