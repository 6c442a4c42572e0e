#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/devservice/password_hash.h"

// Everything the service answers from its data folder, read once at start.
namespace devservice {

struct Account {
    std::uint32_t user_id = 0;
    std::string email;
    PasswordRecord password;
    std::string sign_in_method = "password";  // or the single-sign-on provider
    std::string status = "active";
    std::int64_t affiliate_id = 0;
    std::int64_t client_id = 0;
    bool require_password_change = false;
};

// An access token of a single-sign-on provider, kept as its SHA-256.
struct SsoIdentity {
    std::string provider;
    std::string token_sha256;
    std::string email;
};

// An application registered with a single-sign-on provider; the secret is empty for a public client,
// which sends none.
struct OAuthClient {
    std::string provider;
    std::string client_id;
    std::string client_secret;
};

struct SignInSettings {
    std::int64_t token_lifetime_seconds = 30 * 24 * 3600;
    int failed_attempts_before_recaptcha = 5;
    std::set<std::string> valid_recaptcha_tokens;
    std::set<std::string> expired_recaptcha_tokens;
    boost::json::object location;
    boost::json::object isp_contract;
    std::optional<boost::json::object> initial_ping_rule;
    std::vector<OAuthClient> oauth_clients;
};

// A fixed answer of the web API, or a sink that records what clients send.
struct StaticRoute {
    std::string method;
    std::string path;  // exact path, or the start of it when prefix is set
    bool prefix = false;
    bool needs_token = false;
    std::string sink;  // records request bodies under this name when not empty
    int status = 200;
    std::string body;                            // the reply file's content
    std::map<std::string, std::string> headers;  // required headers (lower-case names) and their values
    bool allow_query = true;
    std::string shape;             // the JSON shape a sink's body must have; empty: any body
    std::set<std::string> tokens;  // the project tokens the shape accepts
    std::string token_header;      // a header (lower case) that must carry a live session token
    // "{service}" in the reply stands for "https://" and the host the request reached, so that
    // addresses of the service's own files name whatever port it listens on.
    bool fill_service = false;
};

struct Alert {
    std::int64_t timestamp = 0;
    std::string script;
};

struct ServiceData {
    std::vector<Account> accounts;
    std::vector<SsoIdentity> sso_identities;
    SignInSettings sign_in;
    boost::json::object world;  // cities, datacenters, bridges, final servers, IP groups
    boost::json::array apps;
    boost::json::array community_servers;
    std::vector<StaticRoute> routes;
    std::vector<Alert> alerts;
    std::string demo_email;
    std::string demo_password;
    boost::json::array ip_info;     // the public-address lookup's prefixes with provider and place
    boost::json::object speedtest;  // the speed-test service's client and server lists; empty without
};

// Reads the folder; throws std::runtime_error naming the file that is missing or malformed.
ServiceData load_service_data(const std::filesystem::path& folder);
boost::json::value read_json_file(const std::filesystem::path& file);
// Adds the accounts and single-sign-on identities of one accounts file.
void load_accounts_file(const std::filesystem::path& file, ServiceData& data);

}  // namespace devservice
