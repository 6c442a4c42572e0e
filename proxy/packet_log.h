#pragma once

#include <string>

struct IpPacketHeaders;
struct TcpHeader;
struct UdpHeader;

// The Debug lines of the frame path that show one packet's headers. Callers
// write them only when a log exists. Without a transport header the line shows
// the IP layer alone.
void log_tcp_packet(const std::string& title, const IpPacketHeaders& headers, const TcpHeader* tcp);
// For a later fragment the caller passes the start of the IP payload as the UDP header.
void log_udp_packet(const std::string& title, const IpPacketHeaders& headers, const UdpHeader* udp);
