#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <utility>

#include "platform/libmorvane/relay_wire.h"
#include "tools/devservice/bridge_types.h"
#include "tools/devservice/dev_types.h"

namespace devservice {

// A bridge's gate: a greeting passes only when it is addressed to this bridge,
// signed with the key of a live session, recent, and not seen before. Used on
// the bridges' thread.
class GreetingCheck {
public:
    GreetingCheck(std::uint32_t bridge_id, const RelayKeyring& keyring, const ServiceClock& clock,
                  const BridgeLimits& limits)
        : bridge_id_(bridge_id), keyring_(keyring), clock_(clock), limits_(limits) {}

    // Empty when the greeting is admitted; its nonce then counts as used.
    std::optional<libmorvane::wire::Refusal> admit(const libmorvane::wire::Greeting& greeting);

private:
    bool seen(const libmorvane::wire::Nonce& nonce, std::int64_t now);

    const std::uint32_t bridge_id_;
    const RelayKeyring& keyring_;
    const ServiceClock& clock_;
    const BridgeLimits& limits_;
    std::set<libmorvane::wire::Nonce> nonces_;
    std::deque<std::pair<std::int64_t, libmorvane::wire::Nonce>> nonce_ages_;
};

// The address a last bridge may connect to for this greeting: loopback only,
// since the local service must never relay anywhere else. Empty otherwise.
std::optional<boost::asio::ip::address> allowed_destination(const libmorvane::wire::Greeting& greeting);

}  // namespace devservice
