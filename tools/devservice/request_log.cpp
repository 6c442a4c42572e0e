#include "tools/devservice/request_log.h"

#include "tools/devservice/password_hash.h"

namespace devservice {

std::size_t RequestLog::cost(const RecordedRequest& request) {
    std::size_t total = request.method.size() + request.target.size() + request.body.size();
    for (const auto& [name, value] : request.headers) {
        total += name.size() + value.size();
    }
    return total;
}

void RequestLog::add(RecordedRequest request) {
    request.body_size = request.body.size();
    if (request.body.size() > limits_.whole_body) {
        request.body_sha256 = sha256_hex(request.body);
        request.body.resize(limits_.prefix);
        request.body.shrink_to_fit();
    }
    bytes_ += cost(request);
    entries_.push_back(std::move(request));
    while (!entries_.empty() && (entries_.size() > limits_.entries || bytes_ > limits_.bytes)) {
        bytes_ -= cost(entries_.front());
        entries_.pop_front();
    }
}

void RequestLog::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace devservice
