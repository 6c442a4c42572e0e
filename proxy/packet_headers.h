#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "proxy/wire_bytes.h"

// Views laid over the bytes of a captured packet, never copies: reading a
// field converts it from network order, writing goes straight into the packet.
// A view reads only the bytes of its own fixed header. Everything that follows
// a length field of the packet takes `present`, the bytes the buffer holds
// from the start of the IP header, and never reaches past it: a lying or cut
// length field is bounded by what is there, and a checksum that cannot be
// stored inside the packet is not computed.

struct TcpHeader;
struct UdpHeader;

struct Ipv4Header {
    static constexpr std::size_t MinSize = 20;
    std::uint8_t bytes[MinSize];

    std::uint8_t version() const { return bytes[0] >> 4; }
    // The header length the packet states (IHL times 4).
    std::size_t header_length() const { return static_cast<std::size_t>(bytes[0] & 0x0F) * 4; }
    std::uint16_t total_length() const { return wire::load16(bytes + 2); }
    std::uint16_t identification() const { return wire::load16(bytes + 4); }
    std::uint32_t fragment_offset_bytes() const {
        return static_cast<std::uint32_t>(wire::load16(bytes + 6) & 0x1FFF) << 3;
    }
    bool more_fragments() const { return (wire::load16(bytes + 6) & 0x2000) != 0; }
    bool is_first_fragment() const { return fragment_offset_bytes() == 0 && more_fragments(); }
    bool is_fragment() const { return fragment_offset_bytes() != 0 || more_fragments(); }
    std::uint8_t protocol() const { return bytes[9]; }
    std::uint8_t* source() { return bytes + 12; }
    std::uint8_t* destination() { return bytes + 16; }
    const std::uint8_t* source() const { return bytes + 12; }
    const std::uint8_t* destination() const { return bytes + 16; }

    // The packet's bytes in the buffer: its total length, cut to `present`.
    std::size_t packet_length(std::size_t present) const;
    // Total length minus the header length, both bounded by `present`; 0 when the header claims more.
    std::uint16_t payload_length(std::size_t present) const;
    // Partial sum of the pseudo-header with this header's protocol and the given transport length.
    std::uint32_t pseudo_header_sum(std::uint16_t length) const;
    // False (and nothing written) when the header's own length does not fit `present`.
    bool update_header_checksum(std::size_t present);
    // The transport checksum over the segment from the transport header to the packet's end.
    bool update_tcp_checksum(TcpHeader* tcp, std::size_t present);
    // The TCP checksum, then the header checksum.
    bool update_tcp_checksums(TcpHeader* tcp, std::size_t present);
    bool update_udp_checksum(UdpHeader* udp, std::size_t present);
};

struct Ipv6Header {
    static constexpr std::size_t Size = 40;
    std::uint8_t bytes[Size];

    std::uint8_t version() const { return bytes[0] >> 4; }
    std::uint16_t payload_length() const { return wire::load16(bytes + 4); }
    std::uint8_t next_header() const { return bytes[6]; }
    std::uint8_t* source() { return bytes + 8; }
    std::uint8_t* destination() { return bytes + 24; }
    const std::uint8_t* source() const { return bytes + 8; }
    const std::uint8_t* destination() const { return bytes + 24; }

    // The packet's bytes in the buffer: 40 plus the payload length, cut to `present`.
    std::size_t packet_length(std::size_t present) const;
    // Bytes from the position to the end of the packet (bounded by `present`); 0 beyond it.
    std::uint32_t upper_layer_length(const void* position, std::size_t present) const;
    // Walks hop-by-hop, routing and destination-options headers; stops at a
    // fragment header or any other header. Gives the next-header value and the
    // header's position, or none when the walk runs out of packet. After a
    // fragment header the position is given only for an offset below 128
    // units and only when it lies within packet_length.
    std::pair<std::uint8_t, std::uint8_t*> find_upper_layer(std::size_t packet_length);
    static std::uint64_t pseudo_header_sum(const std::uint8_t* source, const std::uint8_t* destination,
                                           std::uint8_t next_header, std::uint32_t length);
    bool update_tcp_checksum(TcpHeader* tcp, std::size_t present);
    bool update_udp_checksum(UdpHeader* udp, std::size_t present);
};

struct TcpHeader {
    static constexpr std::size_t MinSize = 20;
    std::uint8_t bytes[MinSize];

    std::uint16_t source_port() const { return wire::load16(bytes); }
    std::uint16_t destination_port() const { return wire::load16(bytes + 2); }
    void set_source_port(std::uint16_t port) { wire::store16(bytes, port); }
    void set_destination_port(std::uint16_t port) { wire::store16(bytes + 2, port); }
    // The ports as the packet holds them (network order).
    std::uint16_t source_port_network() const { return wire::load_raw16(bytes); }
    std::uint16_t destination_port_network() const { return wire::load_raw16(bytes + 2); }
    std::uint32_t sequence() const { return wire::load32(bytes + 4); }
    std::uint32_t acknowledgment() const { return wire::load32(bytes + 8); }
    // The header length the segment states (data offset times 4).
    std::size_t data_offset() const { return static_cast<std::size_t>(bytes[12] >> 4) * 4; }
    std::uint8_t flags() const { return bytes[13]; }
    std::uint16_t window() const { return wire::load16(bytes + 14); }
    std::uint16_t checksum() const { return wire::load16(bytes + 16); }
};

struct UdpHeader {
    static constexpr std::size_t Size = 8;
    std::uint8_t bytes[Size];

    std::uint16_t source_port() const { return wire::load16(bytes); }
    std::uint16_t destination_port() const { return wire::load16(bytes + 2); }
    void set_source_port(std::uint16_t port) { wire::store16(bytes, port); }
    void set_destination_port(std::uint16_t port) { wire::store16(bytes + 2, port); }
    std::uint16_t source_port_network() const { return wire::load_raw16(bytes); }
    std::uint16_t destination_port_network() const { return wire::load_raw16(bytes + 2); }
    std::uint16_t length() const { return wire::load16(bytes + 4); }
    std::uint16_t checksum() const { return wire::load16(bytes + 6); }
    // The length field minus 8: negative for a datagram that states less than its header.
    std::int64_t payload_length() const { return static_cast<std::int64_t>(length()) - 8; }
    // Checksums `length` bytes from the header on, starting from the partial sum.
    // The caller guarantees 8 <= length <= the bytes the buffer holds there.
    static void update_checksum(std::uint64_t initial_sum, UdpHeader* udp, std::size_t length);
};

// The IP layer of one packet: exactly one view set for an IP packet, none for anything else.
struct IpPacketHeaders {
    Ipv4Header* ipv4 = nullptr;
    Ipv6Header* ipv6 = nullptr;
    std::size_t length = 0;  // bytes the buffer holds from the IP header on

    // The TCP payload: from the end of the TCP header to the end of the packet,
    // the smaller of what the headers state and what the buffer holds; 0 without an IP header.
    std::uint64_t tcp_payload_length(const TcpHeader* tcp) const;
    // Exchanges source and destination addresses.
    void swap_addresses();
};

// The source or destination address of the packet; the unspecified address without an IP header.
boost::asio::ip::address packet_ip_address(const IpPacketHeaders& headers, bool source);

// The Internet checksum of the bytes, the partial sum added first.
std::uint16_t internet_checksum(const void* data, std::size_t length, std::uint64_t initial_sum);

// A stored checksum (host order) brought up to date after the words it covers
// changed from summing to `before` to summing to `after` (sums of host-order
// words, not folded): RFC 1624's HC' = ~(~HC + ~m + m'), so the cost does not
// depend on the packet's length, and a checksum that was wrong stays as wrong.
std::uint16_t updated_checksum(std::uint16_t checksum, std::uint32_t before, std::uint32_t after);

// The words a rewrite of addresses and ports changes, taken before it, so that
// the checksums covering them are brought up to date afterwards without
// reading the payload. The transport header is the TCP or UDP header whose
// first four bytes (the ports) may change.
class RewriteChecksums {
public:
    RewriteChecksums(const IpPacketHeaders& headers, const std::uint8_t* transport);
    // The TCP checksum, then (IPv4) the header checksum; false, leaving both, where
    // the full computation would not store them either.
    bool update_tcp(IpPacketHeaders& headers, TcpHeader* tcp) const;
    // The same for UDP. Over IPv4 a zero checksum (none computed) stays zero; a
    // computed zero is stored as all ones; over IPv6 a zero is computed afresh.
    bool update_udp(IpPacketHeaders& headers, UdpHeader* udp) const;

private:
    // `addresses` is the sum of the rewritten addresses' words, taken once for both checksums.
    bool update_ipv4_header(IpPacketHeaders& headers, std::uint32_t addresses) const;
    bool update_transport(IpPacketHeaders& headers, std::uint32_t addresses, std::uint8_t* transport,
                          std::size_t checksum_at, bool udp) const;

    std::uint32_t addresses_ = 0;
    std::uint32_t ports_ = 0;
};

static_assert(sizeof(Ipv4Header) == 20 && sizeof(Ipv6Header) == 40);
static_assert(sizeof(TcpHeader) == 20 && sizeof(UdpHeader) == 8);
