#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/libmorvane/server_descriptions.h"

// A final server of a datacenter with the delay to add to its estimated ping.
struct DatacenterFinalServer {
    libmorvane::FinalServerID fs = 0;
    std::uint32_t additional_ms = 0;
};

// A datacenter of the service: where game servers stand. Made once while the
// relay library starts, then shared read-only by every thread.
struct Datacenter {
    std::uint32_t id = 0;
    std::uint32_t lowest_address = 0xFFFFFFFF;  // host order; no subnet: nothing falls in the span
    std::uint32_t highest_address = 0;          // host order
    std::vector<libmorvane::Subnet> subnets;    // host order, in the description's order
    std::int32_t tag = 0;
    std::string name;
    std::vector<std::uint32_t> linked_ids;
    std::vector<DatacenterFinalServer> final_servers;
    std::uint32_t ping_address = 0;  // network order; 0: none
    std::uint32_t ping_method = 0;   // 1 ICMP echo, 2 TCP connect, 3 UDP datagram
    std::uint16_t ping_port = 0;
    std::vector<std::uint8_t> ping_payload;
    // The service's pings from bridges to this datacenter, as the relay library
    // delivers them; replaced as a whole while the library starts.
    std::vector<std::uint64_t> remote_pings;

    // An address to ping and a usable method with what the method needs (a port, a payload).
    bool has_ping_target() const;
};

// Every datacenter of the initial data, by id.
using Datacenters = std::unordered_map<std::uint32_t, std::shared_ptr<Datacenter>>;

// Builds the record of one description and stores it under its id, replacing an earlier one.
void make_datacenter(Datacenters& map, const libmorvane::DatacenterDescription& description);
