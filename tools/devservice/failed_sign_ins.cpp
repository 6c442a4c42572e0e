#include "tools/devservice/failed_sign_ins.h"

#include <iterator>

namespace devservice {

bool FailedSignIns::recaptcha_required(const std::string& login, std::int64_t now) {
    forget_expired(now);
    const auto found = entries_.find(login);
    if (found == entries_.end()) {
        return entries_.size() >= limits_.entries;
    }
    return found->second.failures >= before_recaptcha_;
}

void FailedSignIns::failed(const std::string& login, std::int64_t now) {
    if (login.size() > limits_.login_length) {
        return;
    }
    forget_expired(now);
    auto found = entries_.find(login);
    if (found == entries_.end()) {
        if (entries_.size() >= limits_.entries) {
            return;
        }
        found = entries_.emplace(login, Entry{}).first;
    }
    ++found->second.failures;
    found->second.last_failure = now;
}

void FailedSignIns::forget_expired(std::int64_t now) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        entry = expired(entry->second, now) ? entries_.erase(entry) : std::next(entry);
    }
}

}  // namespace devservice
