#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstddef>
#include <cstdint>

#include "platform/ndisapi/ndisapi_types.h"

struct IpPacketHeaders;
struct TcpHeader;
struct UdpHeader;
struct ConnectionInfo;

// In-place rewrites of captured frames that turn a packet round towards the
// local server or back towards the application. The headers are views into
// the frame of `buffer`. Writing an address of the other family than the
// frame's throws boost::asio::ip::bad_address_cast.
namespace frame_rewrite {

// The IP layer's bytes in the buffer (the frame after its Ethernet header).
std::size_t ip_bytes(const INTERMEDIATE_BUFFER& buffer);

void swap_mac_addresses(INTERMEDIATE_BUFFER& buffer);
void set_source_address(IpPacketHeaders& headers, const boost::asio::ip::address& address);
void set_destination_address(IpPacketHeaders& headers, const boost::asio::ip::address& address);

// TCP checksum, then (IPv4) the header checksum, computed afresh over the whole segment.
void update_tcp_checksums(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp);

// The rewrites below that change addresses and ports bring the checksums up to
// date incrementally, so a frame costs the same whatever its payload.

// The application's segment made to come from its server to the local server:
// swapped MACs, source := old destination, destination := the application's
// own address, destination port := the local server's (network order).
void redirect_tcp_to_local_server(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp,
                                  const ConnectionInfo& connection, std::uint16_t local_server_port);
// The local server's segment made to come from the application's server.
void reflect_tcp_to_application(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp,
                                const ConnectionInfo& connection);
// The application's segment answered in place by a reset from its server:
// sequence := the segment's acknowledgement number, RST and ACK set.
void reset_tcp_to_application(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp);

}  // namespace frame_rewrite
