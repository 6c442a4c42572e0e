#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace libmorvane {

// One address of the service's web API.
struct WebServiceEndpoint {
    std::string host;
    std::uint16_t port = 0;
    friend bool operator==(const WebServiceEndpoint&, const WebServiceEndpoint&) = default;
};

// How the library reaches the service. Set once per process, before any API
// object exists; each API copies it when it is made.
struct ServiceConfig {
    // Used until sign-in or the command line replaces them; the default is the local service.
    std::vector<WebServiceEndpoint> default_endpoints{{"127.0.0.1", 18443}};
    // PEM file of the authorities whose certificates are trusted; empty means the system's store.
    std::string ca_file;
    // Limit of one request to one endpoint.
    std::chrono::milliseconds request_timeout{5000};
    // Limit of one ping of one endpoint.
    std::chrono::milliseconds ping_timeout{2000};
    // Pause between two looks for alerts while signed in.
    std::chrono::milliseconds alert_poll_interval{60000};
    // Wait for a bridge's answer to one network-map ping.
    std::chrono::milliseconds bridge_ping_timeout{1000};
    // Pause between two round-trip measurements of a relayed connection.
    std::chrono::milliseconds pool_ping_interval{1000};
    // Wait for the route's answer to a relayed connection's greeting.
    std::chrono::milliseconds bridge_handshake_timeout{10000};
    // A relayed UDP flow without payload either way for about this long ends.
    std::chrono::milliseconds udp_pool_idle_timeout{60000};
};

void configure(const ServiceConfig& config);
ServiceConfig current_config();

}  // namespace libmorvane
