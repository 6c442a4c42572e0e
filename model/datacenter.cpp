/*
 * Turns datacenter descriptions into shared records and tells whether a record can be pinged. A
 * record is filled completely before it enters the map, and the span of its addresses is worked
 * out while its subnets are copied.
 */
#include "model/datacenter.h"

#include <boost/endian/conversion.hpp>

bool Datacenter::has_ping_target() const {
    if (ping_address == 0) {
        return false;
    }
    switch (ping_method) {
        case libmorvane::ping_icmp:
            return true;
        case libmorvane::ping_tcp:
            return ping_port > 0;
        case libmorvane::ping_udp:
            return ping_port > 0 && !ping_payload.empty();
        default:
            return false;
    }
}

void make_datacenter(Datacenters& map, const libmorvane::DatacenterDescription& description) {
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = description.id;
    datacenter->tag = static_cast<std::int32_t>(description.city_id);
    datacenter->name.assign(description.name.data(), description.name.size());
    datacenter->subnets.reserve(description.subnets.size());
    for (const auto& subnet : description.subnets) {
        datacenter->subnets.push_back(subnet);
        datacenter->lowest_address = std::min(datacenter->lowest_address, subnet.network);
        // Unsigned arithmetic on purpose: a network with bits outside its mask still widens the span.
        const std::uint32_t last = subnet.network + ~subnet.mask;
        datacenter->highest_address = std::max(datacenter->highest_address, last);
    }
    // Swapped to network order, unlike the subnets; zero stays zero, so has_ping_target can still
    // test for it.
    datacenter->ping_address = boost::endian::native_to_big(description.ping_address);
    datacenter->ping_method = description.ping_method;
    datacenter->ping_port = description.ping_port;
    datacenter->ping_payload.assign(description.ping_payload.begin(), description.ping_payload.end());
    // Replaces the pointer only: holders of an earlier record keep it unchanged.
    map.insert_or_assign(description.id, std::move(datacenter));
}
