#include <gtest/gtest.h>

#include <boost/asio/write.hpp>

#include "tests/proxy/local_server_fixture.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using testing_support::read_for;
using testing_support::waitUntil;
using FaultSite = LocalServer::FaultSite;

namespace {

struct FaultCase {
    const char* name;
    FaultSite site;
    const char* logged;  // the line of the failure
};

void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

// A failure of the server's own socket costs the connection or datagram it hit, then the server
// waits a moment and serves whatever comes next.
class ServerRecovery : public ::testing::Test,
                       public ::testing::WithParamInterface<FaultCase>,
                       public proxy_testing::LocalServerFixture {
protected:
    // The next completion at the site fails once.
    void failOnce(FaultSite site) {
        client.on_io([&] {
            server->inject_fault = [site, left = 1](FaultSite at) mutable -> boost::system::error_code {
                if (at != site || left == 0) {
                    return {};
                }
                --left;
                return asio::error::no_descriptors;
            };
            return 0;
        });
    }

    // Sends the text the way the case's server receives it; the echoed reply, or nothing.
    std::string exchange(const std::string& text, bool await_reply) {
        const auto loopback = asio::ip::make_address("127.0.0.1");
        if (GetParam().site == FaultSite::accept) {
            tcp::socket socket(context);
            socket.open(tcp::v4());
            socket.bind({loopback, 0});
            seedTcp(socket.local_endpoint(), echo.tcp_port());
            socket.connect({loopback, ports.tcp_v4});
            boost::system::error_code ignored;
            asio::write(socket, asio::buffer(text), ignored);
            return read_for(socket, text.size()).bytes;
        }
        if (!udp_socket) {
            udp_socket.emplace(context, udp::endpoint(loopback, 0));
            seedUdp(udp_socket->local_endpoint(), echo.udp_port());
        }
        udp_socket->send_to(asio::buffer(text), udp::endpoint(loopback, ports.udp));
        if (!await_reply) {
            return {};
        }
        return proxy_testing::receiveWithin(*udp_socket).first;
    }

    int errorLines() const {
        int count = 0;
        for (const auto& line : log.lines()) {
            count += line.level == 0 ? 1 : 0;
        }
        return count;
    }

    asio::io_context context;
    std::optional<udp::socket> udp_socket;
};

TEST_P(ServerRecovery, LogsTheFailureAndServesTheNextAfterTheBackOff) {
    failOnce(GetParam().site);
    // The accepted connection is dropped at once; the received datagram is lost.
    EXPECT_EQ(exchange("lost", GetParam().site == FaultSite::accept), "");
    EXPECT_TRUE(waitUntil([&] { return log.count(GetParam().logged) == 1; }));

    EXPECT_EQ(exchange("served", true), "served");
    EXPECT_EQ(exchange("and the next", true), "and the next");
    // Two connections after the failure over TCP, one flow over UDP.
    EXPECT_EQ(events->created, GetParam().site == FaultSite::accept ? 2 : 1);
    EXPECT_EQ(errorLines(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, ServerRecovery,
    ::testing::Values(FaultCase{"Accept", FaultSite::accept,
                                "[Proxy] Cannot accept LS TCP-connection: Too many open files"},
                      FaultCase{"UdpReceive", FaultSite::udp_receive,
                                "[Proxy] Cannot receive UDP-packet via LS: Too many open files"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
