#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/devservice/dev_types.h"
#include "tools/devservice/request_log.h"

namespace devservice {

// What arrived at the service, what it did not expect, and the replies a test
// scripted in advance. Thread-safe.
class Recorder {
public:
    void record(const DevRequest& request);
    // A request the service has no answer for; tests fail when any is recorded.
    void record_unexpected(const DevRequest& request, int status);
    void record_sink(const std::string& sink, const std::string& body);
    // The body with the request's method, target and headers.
    void record_sink(const std::string& sink, const DevRequest& request);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> unexpected() const;
    std::vector<std::string> sink_bodies(const std::string& sink) const;
    std::vector<RecordedRequest> sink_requests(const std::string& sink) const;

    // Replies for the next requests of that method and path, in order; they take precedence over the data.
    void script(const std::string& method, const std::string& path, std::vector<DevResponse> replies);
    std::optional<DevResponse> take_scripted(const std::string& method, const std::string& path);

    void reset();

private:
    mutable std::mutex mutex_;
    RequestLog requests_;
    RequestLog unexpected_;
    // Sinks keep whole bodies, which tests compare, but no more of them than fits.
    std::map<std::string, RequestLog> sinks_;
    std::map<std::pair<std::string, std::string>, std::deque<DevResponse>> scripts_;
};

}  // namespace devservice
