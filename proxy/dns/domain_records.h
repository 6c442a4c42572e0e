#pragma once

#include <array>
#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_set>

namespace domain_name_server {

// Every IPv4 and IPv6 address that DNS answers gave for names matching one
// template. Addresses are only ever added. The sniffer writes, the packet path reads;
// each family has its own lock.
class SniffedRecord {
public:
    using Ipv6Bytes = std::array<std::uint8_t, 16>;

    SniffedRecord() = default;
    SniffedRecord(const SniffedRecord&) = delete;
    SniffedRecord& operator=(const SniffedRecord&) = delete;

    // network_order: the 4 bytes as they lie in a packet.
    void add_ipv4(std::uint32_t network_order);
    void add_ipv6(const Ipv6Bytes& bytes);
    // The scope id of an IPv6 address is not kept.
    void add(const boost::asio::ip::address& address);

    bool contains_ipv4(std::uint32_t network_order) const;
    bool contains_ipv6(const Ipv6Bytes& bytes) const;
    // An IPv6 address is looked up without its scope id.
    bool contains(const boost::asio::ip::address& address) const;

    std::size_t ipv4_count() const;
    std::size_t ipv6_count() const;

private:
    struct Ipv6Hash {
        std::size_t operator()(const Ipv6Bytes& bytes) const noexcept;
    };

    mutable std::shared_mutex ipv4_lock_;
    std::unordered_set<std::uint32_t> ipv4_addresses_;
    mutable std::shared_mutex ipv6_lock_;
    std::unordered_set<Ipv6Bytes, Ipv6Hash> ipv6_addresses_;
};

// One domain name kept resolved to an IPv4 address by the resolver thread.
class SimpleRecord {
public:
    // How long a resolved address counts as fresh, in 100 ns units (3 hours).
    static constexpr std::int64_t Validity = 108'000'000'000;

    // What the record holds at one moment, read together.
    struct State {
        bool resolved = false;
        std::uint32_t address = 0;    // network order; meaningless unless resolved
        std::int64_t expires_at = 0;  // 100 ns units since 1970-01-01 UTC; meaningless unless resolved
    };

    explicit SimpleRecord(std::string name) : name_(std::move(name)) {}
    SimpleRecord(const SimpleRecord&) = delete;
    SimpleRecord& operator=(const SimpleRecord&) = delete;

    const std::string& name() const { return name_; }

    // Stores the address (network order), fresh for Validity from now (same units).
    void set_address(std::uint32_t network_order, std::int64_t now);
    // The same with the system clock.
    void set_address(std::uint32_t network_order);
    State state() const;

private:
    mutable std::mutex mutex_;
    std::uint32_t address_ = 0;
    std::int64_t expires_at_ = 0;
    bool resolved_ = false;
    const std::string name_;
};

// The system time in 100 ns units since 1970-01-01 00:00 UTC.
std::int64_t system_time_100ns();

}  // namespace domain_name_server
