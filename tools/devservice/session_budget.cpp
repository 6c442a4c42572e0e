/*
 * Limits open sessions by a share per key and by one common count of descriptors.
 * SessionTally::open charges both and hands out a SessionSlot; when the slot ends, it calls close,
 * which undoes both charges. Nothing here locks, so the calls must stay on one thread, and a tally
 * must outlive its slots.
 */
#include "tools/devservice/session_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <utility>

namespace devservice {

namespace {

// Descriptors kept for the web port's connections, the listeners and the files the service reads.
constexpr std::size_t kReserve = 128;

}  // namespace

std::size_t DescriptorBudget::below_process_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return 65536;
    }
    // A limit of 1024 gives 896; a limit of 100 gives 25, its quarter. The subtraction is guarded
    // because the type is unsigned and would wrap.
    const auto soft = static_cast<std::size_t>(limit.rlim_cur);
    // With a tiny limit, still a quarter of it.
    return std::max(soft / 4, soft > kReserve ? soft - kReserve : std::size_t{0});
}

bool DescriptorBudget::take(std::size_t count) {
    if (used_ + count > limit_) {
        return false;
    }
    used_ += count;
    return true;
}

SessionSlot& SessionSlot::operator=(SessionSlot&& other) noexcept {
    if (this != &other) {
        // The slot's own share goes back before the other's is taken over. Clearing the other's
        // tally_ keeps one share from being returned twice.
        release();
        tally_ = std::exchange(other.tally_, nullptr);
        key_ = other.key_;
        descriptors_ = other.descriptors_;
    }
    return *this;
}

void SessionSlot::release() {
    if (tally_ != nullptr) {
        std::exchange(tally_, nullptr)->close(key_, descriptors_);
    }
}

std::optional<SessionSlot> SessionTally::open(const libmorvane::wire::KeyId& key, std::size_t descriptors) {
    auto& count = open_[key];
    // The count is tested first, so a key at its share takes no descriptors. The lookup above has
    // already made an entry, hence the erase when a key without sessions is refused.
    if (count >= per_key_ || !budget_.take(descriptors)) {
        if (count == 0) {
            open_.erase(key);
        }
        return std::nullopt;
    }
    ++count;
    return SessionSlot(this, key, descriptors);
}

std::size_t SessionTally::open_sessions(const libmorvane::wire::KeyId& key) const {
    const auto found = open_.find(key);
    return found != open_.end() ? found->second : 0;
}

void SessionTally::close(const libmorvane::wire::KeyId& key, std::size_t descriptors) {
    budget_.give_back(descriptors);
    if (const auto found = open_.find(key); found != open_.end() && --found->second == 0) {
        open_.erase(found);
    }
}

}  // namespace devservice
