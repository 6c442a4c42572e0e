#pragma once

#include <netinet/in.h>

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/smart_ptr/local_shared_ptr.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "latency/ping_spike_detector.h"

class Connection;

using SharedBuffer = boost::local_shared_ptr<std::vector<char>>;

// The application's side of a relayed TCP connection. Relay I/O thread only.
struct TcpTransport {
    boost::local_shared_ptr<boost::asio::ip::tcp::socket> socket;
    bool fin_from_relay = false;
    bool fin_from_app = false;
    std::deque<SharedBuffer> downstream;  // front first
    bool reading_enabled = true;
    std::array<SharedBuffer, 2> read_buffers;
    unsigned busy = 0;  // bit i: a read into read_buffers[i] is pending
};

// Where the replies of a relayed UDP flow go.
struct UdpTransport {
    boost::asio::ip::udp::endpoint reply_to;  // the frame-filter path: the sender of the first datagram
    std::uint64_t endpoint_id = 0;            // the socket-filter path: the application's socket
    std::shared_ptr<std::uint8_t[]> udp_options;
    sockaddr_in6 remote{};  // the socket-filter path: what the replies come from
};

// A connection of the local server with the application's side of it.
struct RelayedConnection {
    std::shared_ptr<Connection> connection;
    std::variant<TcpTransport, UdpTransport> transport;
    bool announced = false;  // connection_created was called
    bool close_initiated_reported = false;
    std::optional<PingSpikeDetector> spike_detector;  // made with the first ping while the shaper is on

    TcpTransport& tcp() { return std::get<TcpTransport>(transport); }
    UdpTransport& udp() { return std::get<UdpTransport>(transport); }
    bool is_tcp() const { return std::holds_alternative<TcpTransport>(transport); }
};
