#include "platform/libmorvane/stop_flag.h"

#include <utility>
#include <vector>

namespace libmorvane::detail {

void StopState::stop() {
    std::map<std::uint64_t, std::function<void()>> cancellers;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        cancellers.swap(cancellers_);
    }
    for (auto& [key, canceller] : cancellers) {
        canceller();
    }
}

std::uint64_t StopState::add_canceller(std::function<void()> canceller) {
    {
        std::lock_guard lock(mutex_);
        if (!stopped_) {
            const auto key = next_key_++;
            cancellers_.emplace(key, std::move(canceller));
            return key;
        }
    }
    canceller();
    return 0;
}

void StopState::remove_canceller(std::uint64_t key) {
    std::lock_guard lock(mutex_);
    cancellers_.erase(key);
}

}  // namespace libmorvane::detail
