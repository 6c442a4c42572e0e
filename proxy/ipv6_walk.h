#pragma once

#include <cstddef>
#include <cstdint>

// Where the walk over an IPv6 packet's extension headers ends: at the first
// header other than hop-by-hop (0), routing (43) and destination options (60),
// or after a fragment header (44). The walk looks at a position only while at
// least 4 bytes of the packet remain there.
struct Ipv6Walk {
    std::uint8_t next_header = 0;  // the last next-header value read
    std::size_t offset = 0;        // that header's distance from the IPv6 header; 0 when the walk ran out
    bool fragment = false;         // a fragment header was reached; offset is the position behind it
    std::uint16_t fragment_offset_units = 0;  // the fragment's offset in 8-byte units
};

Ipv6Walk walk_ipv6_headers(const std::uint8_t* packet, std::size_t packet_length);
