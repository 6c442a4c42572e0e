#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace ndisapi {

constexpr std::size_t EthernetHeaderSize = 14;
constexpr std::uint16_t EtherTypeIpv4 = 0x0800;
constexpr std::uint16_t EtherTypeIpv6 = 0x86DD;

// What the driver reads of a frame to filter it and to fix its checksums.
// Every offset lies inside the frame: a header that the frame does not hold
// in full is left out, and lengths are cut to the bytes present.
struct FrameFields {
    int ip_version = 0;         // 4 or 6
    std::size_t ip_offset = 0;  // start of the IP header in the frame
    std::size_t ip_header_length = 0;
    std::size_t ip_end = 0;                // end of the IP packet: its own length, cut to the frame
    const std::uint8_t* source = nullptr;  // 4 or 16 bytes inside the frame
    const std::uint8_t* destination = nullptr;
    std::uint8_t protocol = 0;         // IPv4 protocol, or the IPv6 upper-layer header
    std::size_t transport_offset = 0;  // 0: no TCP or UDP header in full
    bool fragmented = false;           // the packet is one fragment of a larger one
    bool first_fragment = true;        // false for a later fragment, which holds no transport header
    std::uint16_t source_port = 0;     // host order, when transport_offset is set
    std::uint16_t destination_port = 0;
};

// The fields of an Ethernet frame carrying IPv4 or IPv6; empty for any other
// frame or when the IP header is not present in full.
std::optional<FrameFields> read_frame_fields(const std::uint8_t* frame, std::size_t length);

std::uint16_t load_be16(const std::uint8_t* bytes);
void store_be16(std::uint8_t* bytes, std::uint16_t value);

}  // namespace ndisapi
