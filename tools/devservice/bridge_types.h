#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/libmorvane/relay_wire.h"

// What the bridges share with the rest of the local service.
namespace devservice {

// Finds the relay key of a signed-in session.
class RelayKeyring {
public:
    virtual ~RelayKeyring() = default;
    // The secret of the key, empty when no session has it or its session has ended.
    virtual std::optional<libmorvane::wire::Secret> relay_secret(
        const libmorvane::wire::KeyId& key_id) const = 0;
};

// The ports a bridge listens on, the same on each of its addresses.
struct BridgePorts {
    std::uint16_t tcp = 0;
    std::uint16_t udp = 0;
    // Where the bridge listens instead of its addresses of the world; empty: those.
    std::optional<boost::asio::ip::address> address{};
};
using BridgePortMap = std::map<std::uint32_t, BridgePorts>;

// Where one bridge can be reached, IPv4 first.
struct BridgeEndpoints {
    std::vector<boost::asio::ip::tcp::endpoint> tcp;
    std::vector<boost::asio::ip::udp::endpoint> udp;
};
using BridgeDirectory = std::map<std::uint32_t, BridgeEndpoints>;

// Added delay of everything a bridge sends back towards the client, and the
// share of datagrams it loses; set by tests while the bridges run.
struct BridgeShaping {
    std::atomic<std::int64_t> latency_ms{0};
    std::atomic<std::int32_t> loss_permille{0};
};

// A range of destinations beyond loopback that a last bridge may also connect to.
struct DestinationPrefix {
    boost::asio::ip::address network;
    unsigned length = 0;  // leading bits that must match
};

struct BridgeLimits {
    std::size_t max_sessions = 4096;  // per bridge and transport
    // Per bridge and signed-in session (relay key), both transports together, so that one account cannot
    // take a bridge's sessions or the service's descriptors.
    std::size_t max_sessions_per_key = 64;
    // Accepted TCP connections that have not greeted yet, per bridge and per source address over all
    // bridges: well below the descriptors kept for the web port, so that silent connections cannot starve it.
    std::size_t max_pending_greetings = 64;
    std::size_t max_pending_greetings_per_source = 32;
    std::chrono::milliseconds greeting_timeout{10000};
    std::chrono::milliseconds udp_idle_timeout{90000};
    std::int64_t greeting_window_seconds = 300;  // how far a greeting's time may be from the service's
    // Destinations beyond loopback, for a test network of its own; empty keeps the bridges loopback-only.
    std::vector<DestinationPrefix> allowed_destinations;
};

}  // namespace devservice
