#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ndisapi {

// The header a TAP device opened with IFF_VNET_HDR puts before every frame
// (the virtio network header, in the host's byte order).
struct OffloadHeader {
    std::uint8_t flags = 0;
    std::uint8_t gso_type = 0;
    std::uint16_t header_length = 0;
    std::uint16_t segment_size = 0;
    std::uint16_t checksum_start = 0;
    std::uint16_t checksum_offset = 0;
};
static_assert(sizeof(OffloadHeader) == 10);

constexpr std::uint8_t OffloadNeedsChecksum = 1;
constexpr std::uint8_t OffloadNone = 0;
constexpr std::uint8_t OffloadTcpV4 = 1;
constexpr std::uint8_t OffloadTcpV6 = 4;
constexpr std::uint8_t OffloadEcn = 0x80;

// Fills in a checksum the stack left partial: the field at start + offset holds
// the pseudo-header's sum, the rest is summed from start to the end of the frame.
// False when the field lies outside the frame.
bool complete_partial_checksum(std::span<std::uint8_t> frame, std::size_t start, std::size_t offset);

// Splits one TCP packet that the stack handed over whole (segmentation
// offload) into frames of at most segment_size payload bytes, as a network
// adapter would: sequence numbers, IP lengths and identifications follow on,
// FIN and PSH stay on the last frame and CWR on the first, and each frame
// carries complete checksums.
class TcpSegmenter {
public:
    // False when the packet is not an IPv4 or IPv6 TCP packet that splits into
    // frames of at most max_frame bytes.
    bool begin(std::span<const std::uint8_t> packet, const OffloadHeader& header, std::size_t max_frame);
    std::size_t segments() const { return segments_; }
    // Writes frame `index` (below segments()) into `out` (room for max_frame bytes); gives its length.
    std::size_t write(std::size_t index, std::uint8_t* out) const;

private:
    std::span<const std::uint8_t> packet_;
    std::size_t ip_offset_ = 0;
    std::size_t tcp_offset_ = 0;
    std::size_t headers_ = 0;  // Ethernet, IP and TCP headers
    std::size_t segment_size_ = 0;
    std::size_t segments_ = 0;
    int ip_version_ = 0;
    // The sums of what every frame shares, taken once: the IPv4 header but for its length,
    // identification and checksum; the pseudo-header's addresses and protocol; the TCP header but
    // for its sequence number, its data offset and flags, and its checksum.
    std::uint32_t ip_fixed_sum_ = 0;
    std::uint32_t pseudo_fixed_sum_ = 0;
    std::uint32_t tcp_fixed_sum_ = 0;
};

// How many frames from the first one make one run of a TCP flow that a
// receiver taking offloaded packets can take as one packet (receive
// coalescing): same addresses, ports and headers but for sequence, lengths and
// checksums, ACK-only but for a last PSH, following sequence numbers, equal
// payloads but for a shorter last one, correct checksums, at most max_bytes in
// all. 1 when the first frame joins nothing.
std::size_t joinable_run(std::span<const std::span<const std::uint8_t>> frames, std::size_t max_bytes);

// The headers of the packet that a run joinable_run gave makes, written into
// `out` (room for MaxJoinedHeaders bytes), with the offload header that
// describes it; gives their length. The packet is these headers followed by
// the payload of each frame of the run (what follows the same length of
// headers in it), in order.
constexpr std::size_t MaxJoinedHeaders = 14 + 40 + 60;
std::size_t join_headers(std::span<const std::span<const std::uint8_t>> run, std::uint8_t* out,
                         OffloadHeader& header);

}  // namespace ndisapi
