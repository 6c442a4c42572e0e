#pragma once

#include <cstddef>
#include <cstdint>

// Whether a UDP payload is a plain DNS query or response, from its header alone.
// port is the DNS side's port in host order (the destination of a query, the source of
// a response); the counts are only compared with zero, so their byte order does not matter.

inline bool dns_header_has(const std::uint8_t* payload, std::size_t length, std::uint16_t port,
                           bool response) {
    if (port != 53 || length < 12) {
        return false;
    }
    const std::uint8_t flags = payload[2];
    if ((flags & 0x78) != 0 || ((flags & 0x80) != 0) != response) {
        return false;
    }
    const bool has_questions = payload[4] != 0 || payload[5] != 0;
    const bool has_answers = payload[6] != 0 || payload[7] != 0;
    return has_questions && (response || !has_answers);
}

inline bool is_dns_query(const std::uint8_t* payload, std::size_t length, std::uint16_t port) {
    return dns_header_has(payload, length, port, false);
}

inline bool is_dns_response(const std::uint8_t* payload, std::size_t length, std::uint16_t port) {
    return dns_header_has(payload, length, port, true);
}
