#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "model/app.h"
#include "proxy/local_server.h"
#include "proxy/protocol_control_blocks.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/relay_test_peers.h"
#include "tests/proxy/log_capture.h"

namespace proxy_testing {

// The next datagram on the socket and its sender; empty text when none came within the limit.
std::pair<std::string, boost::asio::ip::udp::endpoint> receiveWithin(
    boost::asio::ip::udp::socket& socket, std::chrono::seconds limit = std::chrono::seconds(10));

// What the application callbacks of the local server saw.
struct ConnectionEvents {
    std::atomic<int> created{0};
    std::atomic<int> close_initiated{0};
    std::atomic<int> closed{0};
    std::mutex mutex;
    std::shared_ptr<Connection> last_created;
};

// The local service signed in, echo servers, an application with a static final
// server, and a local server on the frame-filter path. Table records are seeded as
// the packet filter writes them.
class LocalServerFixture {
public:
    explicit LocalServerFixture(DivertDriver mode = DivertDriver::WinpkFilter);
    ~LocalServerFixture();

    // A record for the application's TCP connection from local to the destination port, on 127.0.0.1
    // unless told.
    void seedTcp(const boost::asio::ip::tcp::endpoint& local, std::uint16_t destination_port,
                 const boost::asio::ip::address& destination = kLoopbackV4);
    void seedUdp(const boost::asio::ip::udp::endpoint& local, std::uint16_t destination_port,
                 std::uint64_t endpoint_id = 0, const boost::asio::ip::address& destination = kLoopbackV4);
    bool tcpRecordExists(std::uint16_t local_port, bool remote_v4 = true);
    bool udpRecordExists(std::uint16_t local_port, const boost::asio::ip::address& remote = kLoopbackV4);

    static inline const boost::asio::ip::address kLoopbackV4 = boost::asio::ip::address_v4::loopback();
    // Waits until the relay I/O thread has run what is queued before this call.
    void flushIo();

    testing_support::LogCapture log;
    testing_support::LibraryWithLocalService local;
    testing_support::EchoServers echo;
    testing_support::ApiOnThread client;
    std::unique_ptr<App> app;
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<LocalServer> server;
    LocalServerPorts ports;
    std::shared_ptr<ConnectionEvents> events = std::make_shared<ConnectionEvents>();
};

}  // namespace proxy_testing
