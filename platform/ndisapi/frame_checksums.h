#pragma once

#include <cstddef>
#include <cstdint>

struct INTERMEDIATE_BUFFER;

namespace ndisapi {

// The kit's checksum helpers. Each works on the frame in the buffer, reads no
// further than the buffer's length (and the packet's own length), and is false
// when the frame holds no such header in full.

// The IPv4 header checksum; false for anything but IPv4.
bool recalculate_ip_checksum(INTERMEDIATE_BUFFER* buffer);
// The TCP checksum over the IPv4 or IPv6 pseudo-header.
bool recalculate_tcp_checksum(INTERMEDIATE_BUFFER* buffer);
// The UDP checksum over the IPv4 or IPv6 pseudo-header (a computed 0 is stored as 0xFFFF).
bool recalculate_udp_checksum(INTERMEDIATE_BUFFER* buffer);

// A ones'-complement sum carried into 16 bits (0 stays 0).
std::uint32_t fold_sum(std::uint32_t sum);
// The ones'-complement sum of the bytes (big-endian words, an odd last byte
// padded with zero), folded to 16 bits, added to `sum`.
std::uint32_t ones_complement_add(std::uint32_t sum, const std::uint8_t* data, std::size_t length);
// The same, copying the bytes to `out` (not overlapping them) in the same pass.
std::uint32_t copy_and_sum(std::uint32_t sum, std::uint8_t* out, const std::uint8_t* data,
                           std::size_t length);

}  // namespace ndisapi
