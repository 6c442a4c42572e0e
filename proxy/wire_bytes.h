#pragma once

#include <cstdint>
#include <cstring>

// Reading and writing multi-byte fields of packets byte by byte, so a view
// needs no alignment and never reinterprets the buffer as wider integers.
namespace wire {

inline std::uint16_t load16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

inline void store16(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value >> 8);
    bytes[1] = static_cast<std::uint8_t>(value);
}

inline std::uint32_t load32(const std::uint8_t* bytes) {
    return (static_cast<std::uint32_t>(load16(bytes)) << 16) | load16(bytes + 2);
}

// A 16-bit field exactly as it lies in the packet (network order kept).
inline std::uint16_t load_raw16(const std::uint8_t* bytes) {
    std::uint16_t value;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

}  // namespace wire
