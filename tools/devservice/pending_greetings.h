#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "tools/devservice/peer_identity.h"
#include "tools/devservice/session_budget.h"

namespace devservice {

class PendingGreetings;

// One accepted connection's place until its greeting is read: given back when it goes, however it goes.
class PendingGreeting {
public:
    PendingGreeting() = default;
    PendingGreeting(PendingGreetings* owner, std::uint64_t id) : owner_(owner), id_(id) {}
    PendingGreeting(PendingGreeting&& other) noexcept { *this = std::move(other); }
    PendingGreeting& operator=(PendingGreeting&& other) noexcept;
    PendingGreeting(const PendingGreeting&) = delete;
    PendingGreeting& operator=(const PendingGreeting&) = delete;
    ~PendingGreeting() { release(); }

    void release();

private:
    PendingGreetings* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

// The connections that the bridges accepted and that have not greeted yet. Until its greeting nobody
// knows whose a connection is, so these count against a share per bridge and per peer (over all
// bridges; a local peer is its user, see PeerIdentity), and each holds a descriptor of the bridges'
// budget: connections that never greet cannot take the descriptors that the web port and the
// signed-in sessions need. A newcomer always finds room unless others hold it fairly: past its peer's
// share the peer's own oldest waiting connection is pushed out for it (a client greets at once, so
// what waited longest is what never greets); when the bridge's share or the budget is taken, a
// newcomer from a peer that holds fewer places than the peer holding most pushes that one's oldest
// out. Used on the bridges' thread.
class PendingGreetings {
public:
    PendingGreetings(std::size_t per_bridge, std::size_t per_source, DescriptorBudget& descriptors)
        : per_bridge_(per_bridge), per_source_(per_source), descriptors_(descriptors) {}

    // A place for one more connection to the bridge from the peer, making room as above; empty when the
    // bridge or the budget is full with no peer holding more than this one. evict closes the connection
    // when a newcomer takes its place; its place is given back then.
    std::optional<PendingGreeting> enter(std::uint32_t bridge, const PeerIdentity& peer,
                                         std::function<void()> evict = {});
    std::size_t pending(std::uint32_t bridge) const;

private:
    friend class PendingGreeting;
    struct Waiting {
        std::uint32_t bridge;
        PeerIdentity peer;
        std::function<void()> evict;
    };

    void leave(std::uint64_t id);
    // Pushes out the oldest connection of the peer with most places (on the bridge, or on any bridge
    // without one) when that peer holds more than the newcomer's; false when none may go.
    bool evict_for(const PeerIdentity& newcomer, std::optional<std::uint32_t> bridge);
    // Pushes out the peer's own oldest waiting connection.
    void evict_oldest_of(const PeerIdentity& peer);
    void evict(std::map<std::uint64_t, Waiting>::iterator entry);

    const std::size_t per_bridge_;
    const std::size_t per_source_;
    DescriptorBudget& descriptors_;
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, Waiting> waiting_;  // oldest first
    std::map<std::uint32_t, std::size_t> by_bridge_;
    std::map<PeerIdentity, std::size_t> by_source_;
};

}  // namespace devservice
