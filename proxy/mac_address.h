#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

// An adapter's Ethernet address, six bytes in wire order.
struct MacAddress {
    std::array<std::uint8_t, 6> bytes{};

    // "0A:1B:2C:3D:4E:5F": two upper-case hexadecimal digits per byte.
    std::string to_string() const;
    // Exactly six hexadecimal parts separated by ":" (any letter case); each part's low 8 bits
    // make the next byte. Stops with false at the first part that does not parse, the bytes
    // before it already written and its own byte 0.
    static bool from_string(const QString& text, MacAddress& out);
    // Any byte not zero.
    bool is_set() const;

    bool operator==(const MacAddress&) const = default;
};
