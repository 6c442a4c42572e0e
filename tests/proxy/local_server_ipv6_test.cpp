#include <gtest/gtest.h>

#include <boost/asio/write.hpp>

#include "tests/proxy/local_server_fixture.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using testing_support::read_for;
using testing_support::waitUntil;

namespace {

const asio::ip::address kLoopbackV6 = asio::ip::address_v6::loopback();

// The frame-filter path's servers listen on both families; echoes wait on 127.0.0.1 and ::1.
class Ipv6Paths : public proxy_testing::LocalServerFixture {
protected:
    testing_support::EchoServers echo6{kLoopbackV6};
    asio::io_context context;
};

struct TcpCase {
    const char* name;
    const char* from;  // the application's address, which is also the destination's
};

class TcpOverTheIpv6Server : public ::testing::Test,
                             public ::testing::WithParamInterface<TcpCase>,
                             public Ipv6Paths {};

TEST_P(TcpOverTheIpv6Server, RelaysBothWaysAndForgetsTheRecordAtTheEnd) {
    const auto from = asio::ip::make_address(GetParam().from);
    const bool v4 = from.is_v4();
    tcp::socket socket(context);
    socket.open(v4 ? tcp::v4() : tcp::v6());
    socket.bind({from, 0});
    const auto local_port = socket.local_endpoint().port();
    seedTcp(socket.local_endpoint(), v4 ? echo.tcp_port() : echo6.tcp_port(), from);
    // An IPv4 connection reaches the dual-stack server as an IPv4-mapped address.
    socket.connect({from, ports.tcp_v6});

    const std::string sent = "a game's handshake";
    asio::write(socket, asio::buffer(sent));
    EXPECT_EQ(read_for(socket, sent.size()).bytes, sent);
    socket.shutdown(tcp::socket::shutdown_send);
    EXPECT_EQ(read_for(socket, 1).error, asio::error::eof);

    EXPECT_TRUE(waitUntil([&] { return events->closed == 1; }));
    EXPECT_EQ(events->created, 1);
    // The record goes after the closed event, on the relay thread.
    EXPECT_TRUE(waitUntil([&] { return !tcpRecordExists(local_port, v4); }));
}

INSTANTIATE_TEST_SUITE_P(Families, TcpOverTheIpv6Server,
                         ::testing::Values(TcpCase{"Ipv6", "::1"}, TcpCase{"Ipv4Mapped", "127.0.0.1"}),
                         [](const auto& info) { return std::string(info.param.name); });

class UdpFromIpv6 : public ::testing::Test, public Ipv6Paths {};

TEST_F(UdpFromIpv6, FlowIsRelayedAndRepliesGoBackToTheSender) {
    udp::socket socket(context, udp::endpoint(kLoopbackV6, 0));
    seedUdp(socket.local_endpoint(), echo6.udp_port(), 0, kLoopbackV6);

    for (const std::string datagram : {"first", "second"}) {
        socket.send_to(asio::buffer(datagram), udp::endpoint(kLoopbackV6, ports.udp));
        const auto [reply, from] = proxy_testing::receiveWithin(socket);
        EXPECT_EQ(reply, datagram);
        EXPECT_EQ(from, udp::endpoint(kLoopbackV6, ports.udp));
    }
    EXPECT_EQ(events->created, 1);

    server->stop();
    flushIo();
    EXPECT_EQ(events->closed, 1);
}

}  // namespace
