#include "tools/devservice/recorder.h"

#include <iostream>
#include <limits>

namespace devservice {

namespace {

RequestLogLimits sink_limits() {
    RequestLogLimits limits;
    limits.whole_body = std::numeric_limits<std::size_t>::max();
    return limits;
}

}  // namespace

void Recorder::record(const DevRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.add({request.method, request.target, request.body, request.headers});
}

void Recorder::record_unexpected(const DevRequest& request, int status) {
    std::cerr << "[DevService] Unexpected request (" << status << "): " << request.method << ' '
              << request.target << std::endl;
    std::lock_guard lock(mutex_);
    unexpected_.add({request.method, request.target, request.body, request.headers});
}

void Recorder::record_sink(const std::string& sink, const std::string& body) {
    DevRequest request;
    request.body = body;
    record_sink(sink, request);
}

void Recorder::record_sink(const std::string& sink, const DevRequest& request) {
    std::lock_guard lock(mutex_);
    sinks_.try_emplace(sink, sink_limits())
        .first->second.add({request.method, request.target, request.body, request.headers});
}

std::vector<RecordedRequest> Recorder::sink_requests(const std::string& sink) const {
    std::lock_guard lock(mutex_);
    const auto found = sinks_.find(sink);
    return found != sinks_.end() ? found->second.entries() : std::vector<RecordedRequest>{};
}

std::vector<RecordedRequest> Recorder::requests() const {
    std::lock_guard lock(mutex_);
    return requests_.entries();
}

std::vector<RecordedRequest> Recorder::unexpected() const {
    std::lock_guard lock(mutex_);
    return unexpected_.entries();
}

std::vector<std::string> Recorder::sink_bodies(const std::string& sink) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> bodies;
    if (const auto found = sinks_.find(sink); found != sinks_.end()) {
        for (auto& entry : found->second.entries()) {
            bodies.push_back(std::move(entry.body));
        }
    }
    return bodies;
}

void Recorder::script(const std::string& method, const std::string& path, std::vector<DevResponse> replies) {
    std::lock_guard lock(mutex_);
    auto& queue = scripts_[{method, path}];
    for (auto& reply : replies) {
        queue.push_back(std::move(reply));
    }
}

std::optional<DevResponse> Recorder::take_scripted(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = scripts_.find({method, path});
    if (found == scripts_.end() || found->second.empty()) {
        return std::nullopt;
    }
    auto reply = std::move(found->second.front());
    found->second.pop_front();
    return reply;
}

void Recorder::reset() {
    std::lock_guard lock(mutex_);
    requests_.clear();
    unexpected_.clear();
    sinks_.clear();
    scripts_.clear();
}

}  // namespace devservice
