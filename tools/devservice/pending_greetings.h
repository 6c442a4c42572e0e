#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

#include "tools/devservice/session_budget.h"

namespace devservice {

class PendingGreetings;

// One accepted connection's place until its greeting is read: given back when it goes, however it goes.
class PendingGreeting {
public:
    PendingGreeting() = default;
    PendingGreeting(PendingGreetings* owner, std::uint32_t bridge, const boost::asio::ip::address& source)
        : owner_(owner), bridge_(bridge), source_(source) {}
    PendingGreeting(PendingGreeting&& other) noexcept { *this = std::move(other); }
    PendingGreeting& operator=(PendingGreeting&& other) noexcept;
    PendingGreeting(const PendingGreeting&) = delete;
    PendingGreeting& operator=(const PendingGreeting&) = delete;
    ~PendingGreeting() { release(); }

    void release();

private:
    PendingGreetings* owner_ = nullptr;
    std::uint32_t bridge_ = 0;
    boost::asio::ip::address source_;
};

// The connections that the bridges accepted and that have not greeted yet. Until its greeting nobody
// knows whose a connection is, so these count against a share per bridge and per source address (over
// all bridges), and each holds a descriptor of the bridges' budget: connections that never greet cannot
// take the descriptors that the web port and the signed-in sessions need. Used on the bridges' thread.
class PendingGreetings {
public:
    PendingGreetings(std::size_t per_bridge, std::size_t per_source, DescriptorBudget& descriptors)
        : per_bridge_(per_bridge), per_source_(per_source), descriptors_(descriptors) {}

    // A place for one more connection to the bridge from the address; empty when either has its share
    // already or no descriptor is left.
    std::optional<PendingGreeting> enter(std::uint32_t bridge, const boost::asio::ip::address& source);
    std::size_t pending(std::uint32_t bridge) const;

private:
    friend class PendingGreeting;
    void leave(std::uint32_t bridge, const boost::asio::ip::address& source);

    const std::size_t per_bridge_;
    const std::size_t per_source_;
    DescriptorBudget& descriptors_;
    std::map<std::uint32_t, std::size_t> by_bridge_;
    std::map<boost::asio::ip::address, std::size_t> by_source_;
};

}  // namespace devservice
