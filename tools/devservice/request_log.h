#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace devservice {

struct RecordedRequest {
    std::string method;
    std::string target;
    std::string body;                              // whole, or only its first bytes when body_sha256 is set
    std::map<std::string, std::string> headers{};  // names in lower case
    std::size_t body_size = 0;                     // of the body as it arrived
    std::string body_sha256{};                     // hex digest of a body too large to keep; empty otherwise
};

struct RequestLogLimits {
    std::size_t entries = 2000;
    std::size_t bytes = 16 * 1024 * 1024;
    std::size_t whole_body = 8 * 1024;  // larger bodies keep their length, digest and first prefix bytes
    std::size_t prefix = 1024;
};

// What a test may read back of the requests that arrived, in order, bounded in entries and bytes so that a
// client sending large bodies again and again cannot grow the service: the oldest entries go first. Not
// thread-safe on its own.
class RequestLog {
public:
    explicit RequestLog(RequestLogLimits limits = {}) : limits_(limits) {}

    void add(RecordedRequest request);
    std::vector<RecordedRequest> entries() const { return {entries_.begin(), entries_.end()}; }
    // The bytes the entries hold, as the limit counts them.
    std::size_t bytes() const { return bytes_; }
    void clear();

private:
    static std::size_t cost(const RecordedRequest& request);

    RequestLogLimits limits_;
    std::deque<RecordedRequest> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace devservice
