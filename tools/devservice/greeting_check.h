#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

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

// The address a last bridge may connect to for this greeting: loopback, or one
// of the configured prefixes, since the local service must not become an open
// relay. Empty otherwise.
std::optional<boost::asio::ip::address> allowed_destination(const libmorvane::wire::Greeting& greeting,
                                                            const std::vector<DestinationPrefix>& extra = {});

// "11.77.0.0/24", "fd00::/64" or a bare address (all its bits); empty when malformed.
std::optional<DestinationPrefix> parse_destination_prefix(std::string_view text);

// Whether the address lies in the prefix; an IPv4 prefix never holds an IPv6 address.
bool prefix_contains(const DestinationPrefix& prefix, const boost::asio::ip::address& address);

}  // namespace devservice
