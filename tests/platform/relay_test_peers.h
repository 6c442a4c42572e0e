#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

// Loopback peers at the far end of relayed connections, on Asio.
namespace testing_support {

// TCP and UDP echo on a loopback address (127.0.0.1 unless told), on a thread of their own. The TCP
// echo finishes its sending side once it has echoed everything after the peer's FIN.
class EchoServers {
public:
    explicit EchoServers(const boost::asio::ip::address& address = boost::asio::ip::address_v4::loopback());
    ~EchoServers();
    EchoServers(const EchoServers&) = delete;
    EchoServers& operator=(const EchoServers&) = delete;

    std::uint16_t tcp_port() const { return tcp_port_; }
    std::uint16_t udp_port() const { return udp_port_; }

private:
    boost::asio::io_context context_;
    std::optional<boost::asio::ip::tcp::acceptor> acceptor_;
    std::optional<boost::asio::ip::udp::socket> udp_;
    std::uint16_t tcp_port_ = 0;
    std::uint16_t udp_port_ = 0;
    std::thread thread_;
};

// A TCP listener on 127.0.0.1 whose connections the test drives itself with
// blocking calls, to play a slow reader, a FIN or a reset.
class TcpPeer {
public:
    TcpPeer();
    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
    // The next connection, or nothing when none came within the limit.
    std::optional<boost::asio::ip::tcp::socket> accept(std::chrono::seconds limit = std::chrono::seconds(20));

private:
    boost::asio::io_context context_;
    boost::asio::ip::tcp::acceptor acceptor_;
};

// Reads from a blocking socket until the byte count is reached, the peer ends
// the stream or the limit passes; returns what was read and the ending error.
struct ReadResult {
    std::string bytes;
    boost::system::error_code error;
};
ReadResult read_for(boost::asio::ip::tcp::socket& socket, std::size_t wanted,
                    std::chrono::seconds limit = std::chrono::seconds(20));

}  // namespace testing_support
