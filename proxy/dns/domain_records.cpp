#include "proxy/dns/domain_records.h"

#include <boost/container_hash/hash.hpp>
#include <chrono>
#include <cstring>

namespace domain_name_server {

std::size_t SniffedRecord::Ipv6Hash::operator()(const Ipv6Bytes& bytes) const noexcept {
    return boost::hash_range(bytes.begin(), bytes.end());
}

void SniffedRecord::add_ipv4(std::uint32_t network_order) {
    std::unique_lock lock(ipv4_lock_);
    ipv4_addresses_.insert(network_order);
}

void SniffedRecord::add_ipv6(const Ipv6Bytes& bytes) {
    std::unique_lock lock(ipv6_lock_);
    ipv6_addresses_.insert(bytes);
}

namespace {

std::uint32_t to_network_order(const boost::asio::ip::address_v4& address) {
    const auto bytes = address.to_bytes();
    std::uint32_t network_order = 0;
    std::memcpy(&network_order, bytes.data(), bytes.size());
    return network_order;
}

}  // namespace

void SniffedRecord::add(const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        add_ipv4(to_network_order(address.to_v4()));
    } else {
        add_ipv6(address.to_v6().to_bytes());
    }
}

bool SniffedRecord::contains_ipv4(std::uint32_t network_order) const {
    std::shared_lock lock(ipv4_lock_);
    return ipv4_addresses_.contains(network_order);
}

bool SniffedRecord::contains_ipv6(const Ipv6Bytes& bytes) const {
    std::shared_lock lock(ipv6_lock_);
    return ipv6_addresses_.contains(bytes);
}

bool SniffedRecord::contains(const boost::asio::ip::address& address) const {
    return address.is_v4() ? contains_ipv4(to_network_order(address.to_v4()))
                           : contains_ipv6(address.to_v6().to_bytes());
}

std::size_t SniffedRecord::ipv4_count() const {
    std::shared_lock lock(ipv4_lock_);
    return ipv4_addresses_.size();
}

std::size_t SniffedRecord::ipv6_count() const {
    std::shared_lock lock(ipv6_lock_);
    return ipv6_addresses_.size();
}

void SimpleRecord::set_address(std::uint32_t network_order, std::int64_t now) {
    std::lock_guard lock(mutex_);
    address_ = network_order;
    expires_at_ = now + Validity;
    resolved_ = true;
}

void SimpleRecord::set_address(std::uint32_t network_order) {
    set_address(network_order, system_time_100ns());
}

SimpleRecord::State SimpleRecord::state() const {
    std::lock_guard lock(mutex_);
    return State{resolved_, address_, expires_at_};
}

std::int64_t system_time_100ns() {
    using Units = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Units>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace domain_name_server
