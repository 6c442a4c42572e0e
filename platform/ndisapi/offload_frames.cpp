#include "platform/ndisapi/offload_frames.h"

#include <cstring>
#include <initializer_list>
#include <optional>

#include "platform/ndisapi/frame_checksums.h"
#include "platform/ndisapi/frame_fields.h"

namespace ndisapi {

namespace {

constexpr std::uint8_t TcpFin = 0x01;
constexpr std::uint8_t TcpPsh = 0x08;
constexpr std::uint8_t TcpCwr = 0x80;

void store_be32(std::uint8_t* bytes, std::uint32_t value) {
    store_be16(bytes, static_cast<std::uint16_t>(value >> 16));
    store_be16(bytes + 2, static_cast<std::uint16_t>(value & 0xFFFF));
}

std::uint32_t load_be32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(load_be16(bytes)) << 16 | load_be16(bytes + 2);
}

constexpr std::uint8_t TcpAck = 0x10;

// Whether the IP header's own length ends exactly where the frame does (read_frame_fields cuts a
// longer one to the frame).
bool fills_frame(std::span<const std::uint8_t> frame, const FrameFields& fields) {
    const std::uint8_t* ip = frame.data() + fields.ip_offset;
    const std::size_t declared = fields.ip_version == 4 ? load_be16(ip + 2) : 40u + load_be16(ip + 4);
    return fields.ip_offset + declared == frame.size();
}

// A TCP segment with data that a run may hold, and its parts.
struct Segment {
    int ip_version = 0;
    std::size_t tcp_offset = 0;
    std::size_t headers = 0;
    std::size_t payload = 0;
    std::uint32_t sequence = 0;
    std::uint8_t flags = 0;
};

std::uint32_t pseudo_header_sum(const std::uint8_t* ip, int ip_version, std::size_t tcp_length) {
    const std::uint8_t* addresses = ip_version == 4 ? ip + 12 : ip + 8;
    const std::uint32_t sum = ones_complement_add(0, addresses, ip_version == 4 ? 8 : 32);
    return sum + 6 + static_cast<std::uint32_t>(tcp_length);
}

// IPv4 without options and not a fragment, or IPv6 with TCP right after its header; ACK with
// PSH at most; data; no padding after the packet; a correct TCP checksum.
std::optional<Segment> plain_segment(std::span<const std::uint8_t> frame) {
    const auto fields = read_frame_fields(frame.data(), frame.size());
    if (!fields || fields->protocol != 6 || fields->transport_offset == 0 || fields->fragmented ||
        !fills_frame(frame, *fields) || fields->ip_header_length != (fields->ip_version == 4 ? 20u : 40u)) {
        return std::nullopt;
    }
    Segment segment;
    segment.ip_version = fields->ip_version;
    segment.tcp_offset = fields->transport_offset;
    const std::uint8_t* tcp = frame.data() + segment.tcp_offset;
    segment.headers = segment.tcp_offset + static_cast<std::size_t>(tcp[12] >> 4) * 4;
    segment.flags = tcp[13];
    if (segment.headers <= segment.tcp_offset + 19 || segment.headers >= frame.size() ||
        (segment.flags & ~TcpPsh) != TcpAck) {
        return std::nullopt;
    }
    segment.payload = frame.size() - segment.headers;
    segment.sequence = load_be32(tcp + 4);
    const std::size_t tcp_length = frame.size() - segment.tcp_offset;
    if (ones_complement_add(
            pseudo_header_sum(frame.data() + EthernetHeaderSize, segment.ip_version, tcp_length), tcp,
            tcp_length) != 0xFFFF) {
        return std::nullopt;
    }
    return segment;
}

// Whether two byte ranges of the frames are equal.
bool same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, std::size_t from,
          std::size_t to) {
    return std::memcmp(a.data() + from, b.data() + from, to - from) == 0;
}

// Everything but lengths, identification, sequence, flags and checksums is the same.
bool same_flow(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, const Segment& segment) {
    const std::size_t ip = EthernetHeaderSize;
    const std::size_t tcp = segment.tcp_offset;
    const bool ip_same = segment.ip_version == 4 ? same(a, b, 0, ip + 2) && same(a, b, ip + 6, ip + 10) &&
                                                       same(a, b, ip + 12, ip + 20)
                                                 : same(a, b, 0, ip + 4) && same(a, b, ip + 6, ip + 40);
    return ip_same && same(a, b, tcp, tcp + 4) && same(a, b, tcp + 8, tcp + 13) &&
           same(a, b, tcp + 14, tcp + 16) && same(a, b, tcp + 18, segment.headers);
}

}  // namespace

std::size_t joinable_run(std::span<const std::span<const std::uint8_t>> frames, std::size_t max_bytes) {
    if (frames.size() < 2) {
        return frames.size();
    }
    const auto first = plain_segment(frames[0]);
    if (!first || (first->flags & TcpPsh)) {
        return 1;
    }
    std::size_t bytes = frames[0].size();
    std::uint32_t next_sequence = first->sequence + static_cast<std::uint32_t>(first->payload);
    std::size_t count = 1;
    for (; count < frames.size(); ++count) {
        const auto frame = frames[count];
        if (frame.size() <= first->headers || frame.size() > frames[0].size() ||
            bytes + frame.size() - first->headers > max_bytes || !same_flow(frames[0], frame, *first)) {
            break;
        }
        const auto segment = plain_segment(frame);
        if (!segment || segment->headers != first->headers || segment->sequence != next_sequence) {
            break;
        }
        bytes += segment->payload;
        next_sequence += static_cast<std::uint32_t>(segment->payload);
        if ((segment->flags & TcpPsh) || segment->payload < first->payload) {
            return count + 1;  // a run ends with its pushed or shorter frame
        }
    }
    return count;
}

std::size_t join_headers(std::span<const std::span<const std::uint8_t>> run, std::uint8_t* out,
                         OffloadHeader& header) {
    const auto first = plain_segment(run[0]);
    std::size_t length = run[0].size();
    for (std::size_t i = 1; i < run.size(); ++i) {
        length += run[i].size() - first->headers;
    }
    std::memcpy(out, run[0].data(), first->headers);
    std::uint8_t* ip = out + EthernetHeaderSize;
    if (first->ip_version == 4) {
        store_be16(ip + 2, static_cast<std::uint16_t>(length - EthernetHeaderSize));
        store_be16(ip + 10, 0);
        store_be16(ip + 10, static_cast<std::uint16_t>(~ones_complement_add(0, ip, 20)));
    } else {
        store_be16(ip + 4, static_cast<std::uint16_t>(length - EthernetHeaderSize - 40));
    }
    std::uint8_t* tcp = out + first->tcp_offset;
    tcp[13] = run.back()[first->tcp_offset + 13];
    // The receiver takes the checksum as done: the field holds the pseudo-header's sum only.
    const std::size_t tcp_length = length - first->tcp_offset;
    store_be16(tcp + 16, static_cast<std::uint16_t>(fold_sum(
                             pseudo_header_sum(out + EthernetHeaderSize, first->ip_version, tcp_length))));
    header = OffloadHeader{};
    header.flags = OffloadNeedsChecksum;
    header.gso_type = first->ip_version == 4 ? OffloadTcpV4 : OffloadTcpV6;
    header.header_length = static_cast<std::uint16_t>(first->headers);
    header.segment_size = static_cast<std::uint16_t>(first->payload);
    header.checksum_start = static_cast<std::uint16_t>(first->tcp_offset);
    header.checksum_offset = 16;
    return first->headers;
}

bool complete_partial_checksum(std::span<std::uint8_t> frame, std::size_t start, std::size_t offset) {
    if (start >= frame.size() || offset + 2 > frame.size() - start) {
        return false;
    }
    std::uint16_t checksum =
        static_cast<std::uint16_t>(~ones_complement_add(0, frame.data() + start, frame.size() - start));
    // Only UDP puts its checksum 6 bytes in, and there 0 means "none": a computed 0 is sent as all ones.
    if (checksum == 0 && offset == 6) {
        checksum = 0xFFFF;
    }
    store_be16(frame.data() + start + offset, checksum);
    return true;
}

bool TcpSegmenter::begin(std::span<const std::uint8_t> packet, const OffloadHeader& header,
                         std::size_t max_frame) {
    segments_ = 0;
    const auto fields = read_frame_fields(packet.data(), packet.size());
    if (!fields || fields->protocol != 6 || fields->transport_offset == 0 || fields->fragmented ||
        !fills_frame(packet, *fields) || header.segment_size == 0) {
        return false;
    }
    const std::size_t tcp_header = static_cast<std::size_t>(packet[fields->transport_offset + 12] >> 4) * 4;
    if (tcp_header < 20 || fields->transport_offset + tcp_header > packet.size()) {
        return false;
    }
    packet_ = packet;
    ip_version_ = fields->ip_version;
    ip_offset_ = fields->ip_offset;
    tcp_offset_ = fields->transport_offset;
    headers_ = tcp_offset_ + tcp_header;
    segment_size_ = header.segment_size;
    if (headers_ + segment_size_ > max_frame) {
        return false;
    }
    const std::size_t payload = packet.size() - headers_;
    segments_ = payload == 0 ? 1 : (payload + segment_size_ - 1) / segment_size_;

    // Ones'-complement sums add up in any order: a frame's checksums are these sums plus the words
    // that differ from frame to frame.
    const std::uint8_t* ip = packet.data() + ip_offset_;
    const std::uint8_t* tcp = packet.data() + tcp_offset_;
    const auto sum_without = [](const std::uint8_t* bytes, std::size_t length,
                                std::initializer_list<std::size_t> left_out) {
        std::uint32_t sum = ones_complement_add(0, bytes, length);
        for (const std::size_t at : left_out) {
            sum += 0xFFFF - load_be16(bytes + at);  // subtracting a word is adding its complement
        }
        return sum;
    };
    ip_fixed_sum_ = ip_version_ == 4 ? sum_without(ip, tcp_offset_ - ip_offset_, {2, 4, 10}) : 0;
    pseudo_fixed_sum_ = pseudo_header_sum(ip, ip_version_, 0);
    tcp_fixed_sum_ = sum_without(tcp, tcp_header, {4, 6, 12, 16});
    return true;
}

std::size_t TcpSegmenter::write(std::size_t index, std::uint8_t* out) const {
    const std::size_t first_byte = index * segment_size_;
    const std::size_t payload = std::min(segment_size_, packet_.size() - headers_ - first_byte);
    const std::size_t length = headers_ + payload;
    std::memcpy(out, packet_.data(), headers_);
    // The payload is summed as it is copied; the TCP header starts its checksum's words, and being
    // whole words long leaves the payload's words where they are in the segment.
    const std::uint32_t payload_sum =
        copy_and_sum(0, out + headers_, packet_.data() + headers_ + first_byte, payload);

    std::uint8_t* ip = out + ip_offset_;
    const std::size_t ip_length = length - ip_offset_;
    if (ip_version_ == 4) {
        const auto identification = static_cast<std::uint16_t>(load_be16(ip + 4) + index);
        store_be16(ip + 2, static_cast<std::uint16_t>(ip_length));
        store_be16(ip + 4, identification);
        const std::uint32_t sum = ip_fixed_sum_ + static_cast<std::uint32_t>(ip_length) + identification;
        store_be16(ip + 10, static_cast<std::uint16_t>(~fold_sum(sum)));
    } else {
        store_be16(ip + 4, static_cast<std::uint16_t>(ip_length - 40));
    }

    std::uint8_t* tcp = out + tcp_offset_;
    store_be32(tcp + 4, load_be32(tcp + 4) + static_cast<std::uint32_t>(first_byte));
    if (index + 1 < segments_) {
        tcp[13] &= static_cast<std::uint8_t>(~(TcpFin | TcpPsh));
    }
    if (index != 0) {
        tcp[13] &= static_cast<std::uint8_t>(~TcpCwr);
    }
    const std::size_t tcp_length = length - tcp_offset_;
    const std::uint32_t sum = pseudo_fixed_sum_ + static_cast<std::uint32_t>(tcp_length) + payload_sum +
                              tcp_fixed_sum_ + load_be16(tcp + 4) + load_be16(tcp + 6) + load_be16(tcp + 12);
    store_be16(tcp + 16, static_cast<std::uint16_t>(~fold_sum(sum)));
    return length;
}

}  // namespace ndisapi
