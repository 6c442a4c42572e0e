#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Bounded reading of DNS messages (big-endian, RFC 1035 layout). Every function
// checks its offsets against the message and never reads past it.
namespace dns_wire {

using Bytes = std::span<const std::uint8_t>;
// The labels of one name as views into the message, leftmost first; most names
// have at most six labels and are kept without allocating.
using LabelViews = boost::container::small_vector<std::string_view, 6>;

constexpr std::size_t HeaderSize = 12;
constexpr std::uint16_t TypeA = 1;
constexpr std::uint16_t TypeCname = 5;
constexpr std::uint16_t TypeAaaa = 28;
constexpr std::uint16_t ClassIn = 1;

// The 16-bit value at offset; the caller has checked that both bytes lie inside.
inline std::uint16_t read16(Bytes message, std::size_t offset) {
    return static_cast<std::uint16_t>(message[offset] << 8 | message[offset + 1]);
}

inline std::uint16_t id(Bytes message) {
    return message.size() >= 2 ? read16(message, 0) : 0;
}
// At least a header and one more byte, with the QR bit (response) set.
bool is_response(Bytes message);
// At least a header and one more byte, QR clear and opcode 0 (a standard query).
bool is_standard_query(Bytes message);
inline std::uint16_t answer_count(Bytes message) {
    return message.size() >= HeaderSize ? read16(message, 6) : 0;
}

// The end of the first question, read as the packet path does: 5 bytes after the
// first zero byte at or after the header (the name's end, type and class). Nothing
// when there is no zero byte or the question would end past the message.
std::optional<std::size_t> first_question_end(Bytes message);

// The labels of the question name after the header, leftmost first. False when a
// length byte or a label lies outside the message. A question name carries no
// compression pointer, so none is recognised: its first byte is taken as a length.
bool question_labels(Bytes message, LabelViews& labels);

// The offset just past the name at offset: its labels up to the zero byte, or up to
// and including a compression pointer. Nothing when it leaves the message or uses a
// reserved label type.
std::optional<std::size_t> skip_name(Bytes message, std::size_t offset);

// The name at offset in dotted form (no trailing dot), following compression
// pointers. Nothing for a malformed name: one that leaves the message, a pointer
// that does not point before the label it replaces (so it cannot loop), a reserved
// label type or a name longer than 255 bytes.
std::optional<std::string> read_name(Bytes message, std::size_t offset);

// One answer record read with a fixed 2-byte owner name (a compression pointer
// that is not followed), as the packet path reads answers.
struct FixedRecord {
    std::uint16_t type = 0;
    std::uint16_t record_class = 0;
    std::uint32_t ttl = 0;
    std::size_t data_offset = 0;
    std::uint16_t data_length = 0;
    std::size_t next = 0;  // where the following record starts
};

// The record at offset; nothing when its fixed bytes or its data leave the message.
std::optional<FixedRecord> fixed_record_at(Bytes message, std::size_t offset);

}  // namespace dns_wire
