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
        bridge_ = other.bridge_;
        source_ = other.source_;
    }
    return *this;
}

void PendingGreeting::release() {
    if (owner_ != nullptr) {
        std::exchange(owner_, nullptr)->leave(bridge_, source_);
    }
}

std::optional<PendingGreeting> PendingGreetings::enter(std::uint32_t bridge,
                                                       const boost::asio::ip::address& source) {
    if (count_of(by_bridge_, bridge) >= per_bridge_ || count_of(by_source_, source) >= per_source_ ||
        !descriptors_.take(1)) {
        return std::nullopt;
    }
    ++by_bridge_[bridge];
    ++by_source_[source];
    return PendingGreeting(this, bridge, source);
}

std::size_t PendingGreetings::pending(std::uint32_t bridge) const {
    return count_of(by_bridge_, bridge);
}

void PendingGreetings::leave(std::uint32_t bridge, const boost::asio::ip::address& source) {
    descriptors_.give_back(1);
    count_down(by_bridge_, bridge);
    count_down(by_source_, source);
}

}  // namespace devservice
