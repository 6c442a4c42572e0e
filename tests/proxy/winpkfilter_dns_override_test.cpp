#include <arpa/inet.h>

#include <cstring>

#include "proxy/dns/dns_override_table.h"
#include "proxy/packet_headers.h"
#include "tests/proxy/frame_test_support.h"
#include "tests/proxy/netfilter_test_peer.h"

using namespace frame_testing;

namespace {

const Endpoint Client{"10.0.0.5", 5353};
const Endpoint Asked{"20.1.1.1", 53};
const Endpoint Override{"20.9.9.9", 53};

// A standard query (or, with answer, its response) for game.example as a UDP payload.
std::string dns_message(bool answer) {
    std::string message("\x12\x34\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12);
    if (answer) {
        message[2] = '\x81';
        message[3] = '\x80';
        message[7] = '\x01';
    }
    message += std::string(
        "\x04game\x07"
        "example\x00\x00\x01\x00\x01",
        18);
    return message;
}

// The frame path with the DNS override set to 20.9.9.9, its tables made by a rule update.
class FrameDnsOverride : public FrameFixture {
protected:
    FrameDnsOverride() {
        NetFilterTestPeer::change_dns_override(thread(), htonl(0x14090909));
        (void)thread().update_filter_rules();
        // Another program's DNS, which the worker lets pass.
        tables->set_module(Browser, socket_tables::ModuleAnswer::Found, L"browser.exe");
        own(false, Client, Asked, Browser);
        own(true, TcpClient, Asked, Browser);
    }
    static constexpr std::uint32_t Browser = 777;
    const Endpoint TcpClient{"10.0.0.5", 40001};
};

TEST_F(FrameDnsOverride, UdpQueryGoesToTheOverrideAndItsAnswerComesFromTheServerAsked) {
    ASSERT_TRUE(outbound(udp_frame(Client, Asked, dns_message(false))));
    auto wire = wire_frames();
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(view(wire[0]).destination, Override.address);
    EXPECT_EQ(view(wire[0]).destination_port, 53);
    EXPECT_TRUE(checksums_valid(wire[0]));

    ASSERT_TRUE(inbound(udp_frame(Override, Client, dns_message(true))));
    auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(view(stack[0]).source, Asked.address);
    EXPECT_TRUE(checksums_valid(stack[0]));
    EXPECT_EQ(log.count("[Proxy] DnsOverride: fixed DNS response from 20.9.9.9 to 20.1.1.1"), 1);
}

TEST_F(FrameDnsOverride, TcpDnsIsRedirectedBothWays) {
    const Endpoint& client = TcpClient;
    ASSERT_TRUE(outbound(tcp_frame(client, Asked, Syn, 1, 0)));
    auto wire = wire_frames();
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(view(wire[0]).destination, Override.address);
    EXPECT_TRUE(checksums_valid(wire[0]));

    ASSERT_TRUE(inbound(tcp_frame(Override, client, Syn | Ack, 9, 2)));
    auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(view(stack[0]).source, Asked.address);
    EXPECT_TRUE(checksums_valid(stack[0]));
}

TEST_F(FrameDnsOverride, WhatIsNotAQueryToAnotherServerIsLeftAlone) {
    EXPECT_FALSE(outbound(udp_frame(Client, Override, dns_message(false))));  // already the override
    EXPECT_FALSE(outbound(udp_frame(Client, Asked, dns_message(true))));      // a response
    EXPECT_FALSE(outbound(udp_frame(Client, {"20.1.1.1", 5300}, dns_message(false))));
    EXPECT_TRUE(wire_frames().empty());
    // An answer nobody asked the override for goes up unchanged.
    EXPECT_FALSE(inbound(udp_frame(Override, {"10.0.0.5", 6000}, dns_message(true))));
}

TEST_F(FrameDnsOverride, WithoutOverrideTheTablesGo) {
    NetFilterTestPeer::change_dns_override(thread(), 0);
    (void)thread().update_filter_rules();
    EXPECT_FALSE(NetFilterTestPeer::dns_table(thread()));
    EXPECT_FALSE(NetFilterTestPeer::dns_tcp_table(thread()));
    EXPECT_FALSE(outbound(udp_frame(Client, Asked, dns_message(false))));
}

}  // namespace
