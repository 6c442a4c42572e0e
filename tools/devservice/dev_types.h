#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The plain request and reply that the service's handlers work with.
namespace devservice {

struct DevRequest {
    std::string method;  // upper case, as on the wire
    std::string target;  // path and query
    std::string path;
    std::string query;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    std::string header(const std::string& lower_case_name) const;
    // The value of one query parameter; empty when absent.
    std::string query_value(const std::string& name) const;
};

struct DevResponse {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::chrono::milliseconds delay{0};
    bool chunked = false;  // sent without a length, in chunked transfer encoding
    std::vector<std::pair<std::string, std::string>>
        headers{};  // further headers, e.g. a redirect's Location
};

// %XX sequences decoded; nothing when one is broken.
std::optional<std::string> percent_decoded(const std::string& text);
// Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
std::string percent_encoded(const std::string& text);

// A JSON reply {"error": text} with the status.
DevResponse error_reply(int status, const std::string& error);

// The service's own time, which tests move forward instead of waiting.
class ServiceClock {
public:
    std::int64_t now_seconds() const;
    void advance(std::chrono::seconds seconds) { offset_ += seconds.count(); }

private:
    std::atomic<std::int64_t> offset_{0};
};

}  // namespace devservice
