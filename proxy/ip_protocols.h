#pragma once

#include <cstdint>

// The IP protocol numbers and the well-known port that the proxy's packet code compares against.
inline constexpr std::uint8_t ProtocolTcp = 6;
inline constexpr std::uint8_t ProtocolUdp = 17;
inline constexpr std::uint16_t DnsPort = 53;
