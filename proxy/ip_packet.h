#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "proxy/packet_headers.h"

// One IP packet of a buffer with its transport header, found so that every
// view lies wholly inside the buffer and every length is the smaller of what
// the packet states and what the buffer holds.
struct ParsedIpPacket {
    IpPacketHeaders ip;         // ip.length: the bytes the buffer holds from the IP header on
    std::size_t ip_length = 0;  // the packet's own length, cut to the buffer
    std::uint8_t protocol = 0;  // IPv4 protocol, or the IPv6 header that follows the extension headers
    TcpHeader* tcp = nullptr;   // a whole TCP header, options included (never in a later fragment)
    UdpHeader* udp = nullptr;
    std::uint8_t* payload = nullptr;  // the transport payload
    std::size_t payload_length = 0;
    bool fragment = false;   // one fragment of a larger packet
    bool malformed = false;  // a length field states more than the buffer holds, or less than its own header
};

// The packet at `packet`; empty unless a whole IPv4 header (its options
// included) or IPv6 header is there.
std::optional<ParsedIpPacket> parse_ip_packet(std::uint8_t* packet, std::size_t length);

constexpr std::size_t EthernetHeaderSize = 14;

// The IP packet of an Ethernet frame (EtherType 0x0800 with an IPv4 packet or
// 0x86DD with an IPv6 one); empty for anything else.
std::optional<ParsedIpPacket> parse_ethernet_frame(std::uint8_t* frame, std::size_t length);
