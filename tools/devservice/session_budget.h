#pragma once

#include <cstddef>
#include <map>
#include <optional>

#include "platform/libmorvane/relay_wire.h"

namespace devservice {

// The descriptors that all bridges' sessions may hold together, below the process's limit so that the web
// port and the files stay usable however many sessions clients ask for. Used on the bridges' thread.
class DescriptorBudget {
public:
    explicit DescriptorBudget(std::size_t limit) : limit_(limit) {}
    // The process's soft descriptor limit less a reserve for the rest of the service.
    static std::size_t below_process_limit();

    bool take(std::size_t count);
    void give_back(std::size_t count) { used_ -= count; }
    std::size_t used() const { return used_; }

private:
    const std::size_t limit_;
    std::size_t used_ = 0;
};

class SessionTally;

// One open session's share: released when the session ends, however it ends.
class SessionSlot {
public:
    SessionSlot() = default;
    SessionSlot(SessionTally* tally, const libmorvane::wire::KeyId& key, std::size_t descriptors)
        : tally_(tally), key_(key), descriptors_(descriptors) {}
    SessionSlot(SessionSlot&& other) noexcept { *this = std::move(other); }
    SessionSlot& operator=(SessionSlot&& other) noexcept;
    SessionSlot(const SessionSlot&) = delete;
    SessionSlot& operator=(const SessionSlot&) = delete;
    ~SessionSlot() { release(); }

private:
    void release();

    SessionTally* tally_ = nullptr;
    libmorvane::wire::KeyId key_{};
    std::size_t descriptors_ = 0;
};

// The open sessions of one bridge per signed-in session (its relay key), so that one account cannot take
// all of a bridge, and their descriptors against the budget of all bridges. Used on the bridges' thread.
class SessionTally {
public:
    SessionTally(std::size_t per_key, DescriptorBudget& budget) : per_key_(per_key), budget_(budget) {}

    // A slot for one more session of the key holding that many descriptors; empty when the key has its
    // share already or the descriptors are not there.
    std::optional<SessionSlot> open(const libmorvane::wire::KeyId& key, std::size_t descriptors);
    std::size_t open_sessions(const libmorvane::wire::KeyId& key) const;

private:
    friend class SessionSlot;
    void close(const libmorvane::wire::KeyId& key, std::size_t descriptors);

    const std::size_t per_key_;
    DescriptorBudget& budget_;
    std::map<libmorvane::wire::KeyId, std::size_t> open_;
};

}  // namespace devservice
