#include "core/dns_wire.h"

namespace dns_wire {
namespace {

constexpr std::uint8_t QrBit = 0x80;
constexpr std::uint8_t OpcodeBits = 0x78;
constexpr std::uint8_t PointerBits = 0xC0;
constexpr std::size_t MaxNameLength = 255;
constexpr std::size_t FixedRecordSize = 12;  // owner pointer, type, class, TTL, data length

}  // namespace

bool is_response(Bytes message) {
    return message.size() > HeaderSize && (message[2] & QrBit) != 0;
}

bool is_standard_query(Bytes message) {
    return message.size() > HeaderSize && (message[2] & (QrBit | OpcodeBits)) == 0;
}

std::optional<std::size_t> first_question_end(Bytes message) {
    for (std::size_t offset = HeaderSize; offset < message.size(); ++offset) {
        if (message[offset] == 0) {
            const std::size_t end = offset + 5;
            return end <= message.size() ? std::optional(end) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool question_labels(Bytes message, LabelViews& labels) {
    labels.clear();
    std::size_t offset = HeaderSize;
    for (;;) {
        if (offset >= message.size()) {
            return false;
        }
        const std::size_t length = message[offset];
        if (length == 0) {
            return true;
        }
        if (length > message.size() - offset - 1) {
            return false;
        }
        labels.emplace_back(reinterpret_cast<const char*>(message.data() + offset + 1), length);
        offset += 1 + length;
    }
}

std::optional<std::size_t> skip_name(Bytes message, std::size_t offset) {
    while (offset < message.size()) {
        const std::uint8_t length = message[offset];
        if (length == 0) {
            return offset + 1;
        }
        if ((length & PointerBits) == PointerBits) {
            return offset + 2 <= message.size() ? std::optional(offset + 2) : std::nullopt;
        }
        if ((length & PointerBits) != 0) {
            return std::nullopt;
        }
        offset += 1 + length;
    }
    return std::nullopt;
}

std::optional<std::string> read_name(Bytes message, std::size_t offset) {
    std::string name;
    // Every pointer must lead strictly before the label it stands in for, so the
    // walk always moves towards the start of the message and ends.
    std::size_t limit = message.size();
    while (offset < limit) {
        const std::uint8_t length = message[offset];
        if (length == 0) {
            return name;
        }
        if ((length & PointerBits) == PointerBits) {
            if (offset + 2 > message.size()) {
                return std::nullopt;
            }
            const std::size_t target =
                static_cast<std::size_t>(length & ~PointerBits) << 8 | message[offset + 1];
            if (target >= offset) {
                return std::nullopt;
            }
            limit = offset;
            offset = target;
            continue;
        }
        if ((length & PointerBits) != 0 || offset + 1 + length > limit) {
            return std::nullopt;
        }
        if (!name.empty()) {
            name += '.';
        }
        name.append(reinterpret_cast<const char*>(message.data() + offset + 1), length);
        if (name.size() > MaxNameLength) {
            return std::nullopt;
        }
        offset += 1 + length;
    }
    return std::nullopt;
}

std::optional<FixedRecord> fixed_record_at(Bytes message, std::size_t offset) {
    if (offset > message.size() || message.size() - offset < FixedRecordSize) {
        return std::nullopt;
    }
    FixedRecord record;
    record.type = read16(message, offset + 2);
    record.record_class = read16(message, offset + 4);
    record.ttl = static_cast<std::uint32_t>(read16(message, offset + 6)) << 16 | read16(message, offset + 8);
    record.data_length = read16(message, offset + 10);
    record.data_offset = offset + FixedRecordSize;
    record.next = record.data_offset + record.data_length;
    if (record.next > message.size()) {
        return std::nullopt;
    }
    return record;
}

}  // namespace dns_wire
