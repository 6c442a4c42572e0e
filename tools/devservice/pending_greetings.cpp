#include "tools/devservice/pending_greetings.h"

#include <utility>

namespace devservice {

namespace {

template <class Key>
void count_down(std::map<Key, std::size_t>& counts, const Key& key) {
    if (const auto found = counts.find(key); found != counts.end() && --found->second == 0) {
        counts.erase(found);
    }
}

template <class Key>
std::size_t count_of(const std::map<Key, std::size_t>& counts, const Key& key) {
    const auto found = counts.find(key);
    return found != counts.end() ? found->second : 0;
}

}  // namespace

PendingGreeting& PendingGreeting::operator=(PendingGreeting&& other) noexcept {
    if (this != &other) {
        release();
        owner_ = std::exchange(other.owner_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

void PendingGreeting::release() {
    if (owner_ != nullptr) {
        std::exchange(owner_, nullptr)->leave(id_);
    }
}

std::optional<PendingGreeting> PendingGreetings::enter(std::uint32_t bridge, const PeerIdentity& peer,
                                                       std::function<void()> evict) {
    if (per_source_ == 0) {
        return std::nullopt;
    }
    if (count_of(by_source_, peer) >= per_source_) {
        evict_oldest_of(peer);
    }
    if (count_of(by_bridge_, bridge) >= per_bridge_ && !evict_for(peer, bridge)) {
        return std::nullopt;
    }
    if (!descriptors_.take(1) && !(evict_for(peer, std::nullopt) && descriptors_.take(1))) {
        return std::nullopt;
    }
    const std::uint64_t id = next_id_++;
    waiting_.emplace(id, Waiting{bridge, peer, std::move(evict)});
    ++by_bridge_[bridge];
    ++by_source_[peer];
    return PendingGreeting(this, id);
}

bool PendingGreetings::evict_for(const PeerIdentity& newcomer, std::optional<std::uint32_t> bridge) {
    // The peer with most places among the connections that could make room.
    std::map<PeerIdentity, std::size_t> held;
    for (const auto& [id, entry] : waiting_) {
        if (!bridge || entry.bridge == *bridge) {
            ++held[entry.peer];
        }
    }
    const PeerIdentity* heaviest = nullptr;
    std::size_t most = 0;
    for (const auto& [peer, count] : held) {
        if (count > most) {
            heaviest = &peer;
            most = count;
        }
    }
    if (heaviest == nullptr || most <= held[newcomer] + 1) {
        return false;
    }
    for (auto entry = waiting_.begin(); entry != waiting_.end(); ++entry) {
        if (entry->second.peer == *heaviest && (!bridge || entry->second.bridge == *bridge)) {
            evict(entry);
            return true;
        }
    }
    return false;
}

void PendingGreetings::evict_oldest_of(const PeerIdentity& peer) {
    for (auto entry = waiting_.begin(); entry != waiting_.end(); ++entry) {
        if (entry->second.peer == peer) {
            evict(entry);
            return;
        }
    }
}

void PendingGreetings::evict(std::map<std::uint64_t, Waiting>::iterator entry) {
    auto close = std::move(entry->second.evict);
    leave(entry->first);
    if (close) {
        close();
    }
}

std::size_t PendingGreetings::pending(std::uint32_t bridge) const {
    return count_of(by_bridge_, bridge);
}

void PendingGreetings::leave(std::uint64_t id) {
    const auto found = waiting_.find(id);
    if (found == waiting_.end()) {
        return;  // pushed out earlier: its place went then
    }
    descriptors_.give_back(1);
    count_down(by_bridge_, found->second.bridge);
    count_down(by_source_, found->second.peer);
    waiting_.erase(found);
}

}  // namespace devservice
