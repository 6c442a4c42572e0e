#include "platform/ndisapi/frame_fields.h"

#include <algorithm>

namespace ndisapi {

namespace {

constexpr std::uint8_t ProtocolTcp = 6;
constexpr std::uint8_t ProtocolUdp = 17;

bool read_ipv4(const std::uint8_t* frame, std::size_t length, FrameFields& fields) {
    const std::uint8_t* ip = frame + fields.ip_offset;
    const std::size_t present = length - fields.ip_offset;
    if (present < 20) {
        return false;
    }
    const std::size_t header = static_cast<std::size_t>(ip[0] & 0x0F) * 4;
    if ((ip[0] >> 4) != 4 || header < 20 || header > present) {
        return false;
    }
    const std::size_t total = load_be16(ip + 2);
    if (total < header) {
        return false;
    }
    fields.ip_version = 4;
    fields.ip_header_length = header;
    fields.ip_end = fields.ip_offset + std::min(total, present);
    fields.protocol = ip[9];
    fields.source = ip + 12;
    fields.destination = ip + 16;
    const std::uint16_t flags_offset = load_be16(ip + 6);
    fields.first_fragment = (flags_offset & 0x1FFF) == 0;
    fields.fragmented = (flags_offset & 0x3FFF) != 0;
    return true;
}

bool read_ipv6(const std::uint8_t* frame, std::size_t length, FrameFields& fields) {
    const std::uint8_t* ip = frame + fields.ip_offset;
    const std::size_t present = length - fields.ip_offset;
    if (present < 40 || (ip[0] >> 4) != 6) {
        return false;
    }
    fields.ip_version = 6;
    fields.ip_header_length = 40;
    fields.ip_end = fields.ip_offset + std::min<std::size_t>(40 + load_be16(ip + 4), present);
    fields.source = ip + 8;
    fields.destination = ip + 24;
    // Walk the extension headers that may stand before the transport header.
    std::uint8_t next = ip[6];
    std::size_t position = fields.ip_offset + 40;
    while ((next == 0 || next == 43 || next == 60 || next == 44) && position + 8 <= fields.ip_end) {
        const std::uint8_t* extension = frame + position;
        if (next == 44) {
            fields.first_fragment = (load_be16(extension + 2) & 0xFFF8) == 0;
            fields.fragmented = true;
            next = extension[0];
            position += 8;
            continue;
        }
        next = extension[0];
        position += (static_cast<std::size_t>(extension[1]) + 1) * 8;
    }
    fields.protocol = next;
    fields.ip_header_length = std::min(position, fields.ip_end) - fields.ip_offset;
    return true;
}

}  // namespace

std::uint16_t load_be16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

void store_be16(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value >> 8);
    bytes[1] = static_cast<std::uint8_t>(value & 0xFF);
}

std::optional<FrameFields> read_frame_fields(const std::uint8_t* frame, std::size_t length) {
    if (!frame || length < EthernetHeaderSize) {
        return std::nullopt;
    }
    FrameFields fields;
    fields.ip_offset = EthernetHeaderSize;
    const std::uint16_t ether_type = load_be16(frame + 12);
    const bool read = (ether_type == EtherTypeIpv4 && read_ipv4(frame, length, fields)) ||
                      (ether_type == EtherTypeIpv6 && read_ipv6(frame, length, fields));
    if (!read) {
        return std::nullopt;
    }
    const std::size_t transport = fields.ip_offset + fields.ip_header_length;
    const std::size_t needed = fields.protocol == ProtocolTcp ? 20 : fields.protocol == ProtocolUdp ? 8 : 0;
    if (needed != 0 && fields.first_fragment && transport + needed <= fields.ip_end) {
        fields.transport_offset = transport;
        fields.source_port = load_be16(frame + transport);
        fields.destination_port = load_be16(frame + transport + 2);
    }
    return fields;
}

}  // namespace ndisapi
