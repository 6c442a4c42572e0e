#include "proxy/dns/dns_sniffer_queries.h"

#include <boost/container_hash/hash.hpp>

#include "proxy/connection_info.h"

namespace {

std::array<std::uint8_t, 16> as_ipv6_bytes(const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        return boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, address.to_v4()).to_bytes();
    }
    return address.to_v6().to_bytes();
}

bool same_bytes(const std::string& stored, std::span<const std::uint8_t> bytes) {
    return stored.size() == bytes.size() &&
           std::equal(bytes.begin(), bytes.end(), stored.begin(),
                      [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

}  // namespace

std::size_t DnsQueryTracker::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t seed = 0;
    boost::hash_combine(seed, boost::hash_range(key.local_address.begin(), key.local_address.end()));
    boost::hash_combine(seed, boost::hash_range(key.remote_address.begin(), key.remote_address.end()));
    boost::hash_combine(seed, key.local_port);
    boost::hash_combine(seed, key.remote_port);
    boost::hash_combine(seed, key.id);
    return seed;
}

DnsQueryTracker::DnsQueryTracker(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })) {}

DnsQueryTracker::Key DnsQueryTracker::key_of(const ConnectionInfo& connection, std::uint16_t id) {
    Key key;
    key.local_address = as_ipv6_bytes(connection.local_address);
    key.remote_address = as_ipv6_bytes(connection.remote_address);
    key.local_port = connection.local_port;
    key.remote_port = connection.remote_port;
    key.id = id;
    return key;
}

void DnsQueryTracker::remember(const ConnectionInfo& connection, std::uint16_t id,
                               std::span<const std::uint8_t> question) {
    Pending pending{key_of(connection, id), std::string(question.begin(), question.end()), clock_()};
    std::lock_guard lock(mutex_);
    drop_expired(pending.sent);
    while (order_.size() >= MaxPending) {
        forget(order_.begin());
    }
    order_.push_back(std::move(pending));
    const auto added = std::prev(order_.end());
    index_.emplace(added->key, added);
}

bool DnsQueryTracker::take(const ConnectionInfo& connection, std::uint16_t id,
                           std::span<const std::uint8_t> question) {
    const Key key = key_of(connection, id);
    std::lock_guard lock(mutex_);
    drop_expired(clock_());
    const auto [first, last] = index_.equal_range(key);
    for (auto entry = first; entry != last; ++entry) {
        if (same_bytes(entry->second->question, question)) {
            forget(entry->second);
            return true;
        }
    }
    return false;
}

std::size_t DnsQueryTracker::size() const {
    std::lock_guard lock(mutex_);
    return order_.size();
}

void DnsQueryTracker::forget(Order::iterator pending) {
    const auto [first, last] = index_.equal_range(pending->key);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == pending) {
            index_.erase(entry);
            break;
        }
    }
    order_.erase(pending);
}

void DnsQueryTracker::drop_expired(std::chrono::steady_clock::time_point now) {
    while (!order_.empty() && now - order_.front().sent > Lifetime) {
        forget(order_.begin());
    }
}
