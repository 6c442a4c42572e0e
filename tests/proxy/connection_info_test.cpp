#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <sstream>

#include "platform/nfapi/nfapi_types.h"
#include "proxy/connection_info.h"
#include "proxy/ip_packet.h"
#include "proxy/mac_address.h"
#include "tests/proxy/captured_frames.h"
#include "tests/support/socket_addresses.h"

using boost::asio::ip::make_address;
using testing_support::captured_frame;
using testing_support::Frame;

namespace {

std::string text(const ConnectionInfo& info) {
    std::ostringstream out;
    out << info;
    return out.str();
}

// A captured IPv4 TCP frame rewritten to go from one endpoint to another.
Frame tcp_frame(const char* source, std::uint16_t source_port, const char* destination,
                std::uint16_t destination_port) {
    Frame frame = captured_frame("tcp4_syn");
    const auto packet = parse_ethernet_frame(frame.data(), frame.size());
    const auto from = make_address(source).to_v4().to_bytes();
    const auto to = make_address(destination).to_v4().to_bytes();
    std::memcpy(packet->ip.ipv4->source(), from.data(), 4);
    std::memcpy(packet->ip.ipv4->destination(), to.data(), 4);
    packet->tcp->set_source_port(source_port);
    packet->tcp->set_destination_port(destination_port);
    return frame;
}

using testing_support::ipv4;

sockaddr_in6 ipv6(const char* address, std::uint16_t port, std::uint32_t scope_id) {
    sockaddr_in6 result{};
    result.sin6_family = AF_INET6;
    result.sin6_port = htons(port);
    result.sin6_scope_id = scope_id;
    inet_pton(AF_INET6, address, &result.sin6_addr);
    return result;
}

ConnectionInfo from_frame(Frame& frame, int direction) {
    const auto packet = parse_ethernet_frame(frame.data(), frame.size());
    return packet->tcp ? ConnectionInfo::from_tcp_packet(direction, packet->ip, packet->tcp)
                       : ConnectionInfo::from_udp_packet(direction, packet->ip, packet->udp);
}

TEST(ConnectionInfo, OutboundSegmentAndItsReplyNameOneConnection) {
    Frame outbound = tcp_frame("10.0.0.5", 51234, "203.0.113.7", 443);
    Frame reply = tcp_frame("203.0.113.7", 443, "10.0.0.5", 51234);
    const ConnectionInfo sent = from_frame(outbound, ConnectionInfo::Outbound);
    const ConnectionInfo received = from_frame(reply, ConnectionInfo::Inbound);
    EXPECT_EQ(sent, received);
    EXPECT_EQ(std::hash<ConnectionInfo>{}(sent), std::hash<ConnectionInfo>{}(received));
    EXPECT_EQ(text(sent), "[TCP] 10.0.0.5:51234 -> 203.0.113.7:443");
    EXPECT_EQ(sent.local_port_network, htons(51234));
    EXPECT_EQ(sent.remote_port_network, htons(443));
}

TEST(ConnectionInfo, UdpPacketOfIpv6) {
    Frame frame = captured_frame("udp6");
    const ConnectionInfo info = from_frame(frame, ConnectionInfo::Outbound);
    EXPECT_EQ(text(info), "[UDP] fd00::1:40005 -> fd00::2:5353");
    EXPECT_EQ(info.local_address.to_v6().scope_id(), 0u);
}

TEST(ConnectionInfo, ProtocolsTellConnectionsApartButOnlyTcpChangesTheHash) {
    const auto local = make_address("10.0.0.5");
    const auto remote = make_address("203.0.113.7");
    const auto tcp = ConnectionInfo::from_endpoints(6, 1000, 53, local, remote);
    const auto udp = ConnectionInfo::from_endpoints(17, 1000, 53, local, remote);
    const auto icmp = ConnectionInfo::from_endpoints(1, 1000, 53, local, remote);
    const std::hash<ConnectionInfo> hash;
    EXPECT_NE(tcp, udp);
    EXPECT_NE(udp, icmp);
    EXPECT_NE(hash(tcp), hash(udp));
    EXPECT_EQ(hash(udp), hash(icmp));
}

TEST(ConnectionInfo, ScopeIdsTakePartInEquality) {
    auto scoped = make_address("fe80::1").to_v6();
    scoped.scope_id(3);
    const auto remote = make_address("fe80::2");
    const auto plain = ConnectionInfo::from_endpoints(17, 5000, 5000, make_address("fe80::1"), remote);
    const auto with_scope = ConnectionInfo::from_endpoints(17, 5000, 5000, scoped, remote);
    EXPECT_NE(plain, with_scope);

    sockaddr_in6 local = ipv6("fe80::1", 5000, 3);
    sockaddr_in6 peer = ipv6("fe80::2", 5000, 3);
    const auto built = ConnectionInfo::from_sockaddrs(AF_INET6, 17, reinterpret_cast<sockaddr*>(&local),
                                                      reinterpret_cast<sockaddr*>(&peer));
    EXPECT_EQ(built, plain);
}

TEST(ConnectionInfo, UnmappedRemoteAddress) {
    const auto local = make_address("::1");
    EXPECT_EQ(ConnectionInfo::from_endpoints(6, 1, 2, local, make_address("::ffff:192.0.2.1"))
                  .unmapped_remote_address,
              make_address("192.0.2.1").to_v4());
    EXPECT_EQ(ConnectionInfo::from_endpoints(6, 1, 2, local, make_address("::1")).unmapped_remote_address,
              boost::asio::ip::address_v4());
    EXPECT_EQ(ConnectionInfo::from_endpoints(6, 1, 2, make_address("10.0.0.1"), make_address("10.0.0.2"))
                  .unmapped_remote_address,
              boost::asio::ip::address_v4());
}

TEST(ConnectionInfo, PrintedForms) {
    EXPECT_EQ(text(ConnectionInfo::from_endpoints(17, 5000, 5353, make_address("fe80::1"),
                                                  make_address("ff02::fb"))),
              "[UDP] fe80::1:5000 -> ff02::fb:5353");
    EXPECT_EQ(
        text(ConnectionInfo::from_endpoints(50, 1, 2, make_address("10.0.0.1"), make_address("10.0.0.2"))),
        "[?] 10.0.0.1:1 -> 10.0.0.2:2");
    EXPECT_EQ(
        text(ConnectionInfo::from_endpoints(1, 0, 0, make_address("10.0.0.1"), make_address("10.0.0.2"))),
        "[ICMP] 10.0.0.1:0 -> 10.0.0.2:0");
    EXPECT_EQ(text(ConnectionInfo{}), "[?] 0.0.0.0:0 -> 0.0.0.0:0");
}

TEST(ConnectionInfo, FromConnectionFilterRecords) {
    nfapi::NF_TCP_CONN_INFO record{};
    record.ip_family = nfapi::IpFamilyV4;
    const sockaddr_in local = ipv4("10.0.0.5", 51234);
    const sockaddr_in remote = ipv4("203.0.113.7", 443);
    std::memcpy(record.localAddress, &local, sizeof(local));
    std::memcpy(record.remoteAddress, &remote, sizeof(remote));
    EXPECT_EQ(text(ConnectionInfo::from_tcp_conn_info(record)), "[TCP] 10.0.0.5:51234 -> 203.0.113.7:443");

    record.ip_family = nfapi::IpFamilyV6;
    const sockaddr_in6 local6 = ipv6("::1", 1025, 9);
    const sockaddr_in6 remote6 = ipv6("::ffff:192.0.2.1", 80, 9);
    std::memcpy(record.localAddress, &local6, sizeof(local6));
    std::memcpy(record.remoteAddress, &remote6, sizeof(remote6));
    const ConnectionInfo info = ConnectionInfo::from_tcp_conn_info(record);
    EXPECT_EQ(text(info), "[TCP] ::1:1025 -> ::ffff:192.0.2.1:80");
    EXPECT_EQ(info.unmapped_remote_address, make_address("192.0.2.1").to_v4());
}

struct MacCase {
    const char* text;
    bool parses;
    std::array<std::uint8_t, 6> bytes;  // as left behind, also on failure
};

class MacAddressText : public ::testing::TestWithParam<MacCase> {};

TEST_P(MacAddressText, Parses) {
    const MacCase& c = GetParam();
    MacAddress address;
    address.bytes.fill(0xEE);
    EXPECT_EQ(MacAddress::from_string(QString::fromLatin1(c.text), address), c.parses);
    EXPECT_EQ(address.bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MacAddressText,
    ::testing::Values(MacCase{"0a:1B:2c:3D:4e:5F", true, {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}},
                      MacCase{"1FF:0:0:0:0:1", true, {0xFF, 0, 0, 0, 0, 1}},
                      MacCase{"0a:1b:2c:3d:4e", false, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
                      MacCase{"0a:1b::3d:4e:5f", false, {0x0A, 0x1B, 0, 0xEE, 0xEE, 0xEE}},
                      MacCase{"0a:1b:2c:zz:4e:5f", false, {0x0A, 0x1B, 0x2C, 0, 0xEE, 0xEE}}));

TEST(MacAddress, TextAndSetState) {
    MacAddress address;
    EXPECT_FALSE(address.is_set());
    EXPECT_EQ(address.to_string(), "00:00:00:00:00:00");
    address.bytes = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    EXPECT_EQ(address.to_string(), "0A:1B:2C:3D:4E:5F");
    address.bytes = {0, 0, 0, 0, 0, 1};
    EXPECT_TRUE(address.is_set());
}

}  // namespace
