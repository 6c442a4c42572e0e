#pragma once

#include <array>
#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/nfapi/nfapi_types.h"
#include "proxy/proxy_conn_owner.h"

class App;
struct ProxyRule;
struct ShapingClass;

// The decision for one destination of one socket-filter UDP socket; verdict 0 until judged.
struct UdpRuleInfo {
    std::uint8_t verdict = 0;
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
};

// A remote socket address as a sortable key: family, port, address and (IPv6) scope id.
using UdpDestinationKey = std::array<unsigned char, nfapi::NF_MAX_ADDRESS_LENGTH>;
UdpDestinationKey udp_destination_key(const unsigned char* remote_address, std::uint16_t ip_family);

// One UDP socket the socket filter reported. The worker's socket mutex guards the table,
// `destinations` and `reset_pending`; `state_mutex` guards the rest while a datagram of
// the socket is judged outside the table's lock, and the record itself lives on through a
// shared pointer while a slot still uses it after the socket was closed.
struct UdpSocket {
    using Destinations = boost::container::flat_map<
        UdpDestinationKey, std::shared_ptr<UdpRuleInfo>, std::less<UdpDestinationKey>,
        boost::container::small_vector<std::pair<UdpDestinationKey, std::shared_ptr<UdpRuleInfo>>, 2>>;

    unsigned char local_address[nfapi::NF_MAX_ADDRESS_LENGTH] = {};
    std::uint16_t ip_family = 0;
    Destinations destinations;
    bool reset_pending = false;

    std::mutex state_mutex;
    ProxyConnOwner owner;
    bool owner_resolved = false;
    bool has_proxified_flows = false;
    bool no_shaping = false;
    bool shaping_applied = false;
    bool connect_requested = false;
    std::shared_ptr<ShapingClass> shaping_class;
};
