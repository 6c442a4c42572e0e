#pragma once

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "tools/devservice/bridge_context.h"

namespace devservice {

class UdpSession;

// What one datagram at a bridge's UDP port is: a network map's ping, a greeting, a session's frame, or
// nothing the bridge answers.
struct UdpDatagram {
    enum Kind { ignored, map_ping, greeting, frame };
    Kind kind = ignored;
    std::uint64_t id = 0;  // the ping's id, or the session the frame names
    // A greeting's content; empty when it is malformed or not for a UDP session.
    std::optional<libmorvane::wire::Greeting> content;
};
UdpDatagram read_udp_datagram(std::span<const std::uint8_t> bytes);

// One UDP address of a bridge: answers network-map pings, admits greetings,
// and moves each session's frames between the previous hop and the next one
// (the next bridge, or at the last bridge the destination, one socket per
// session). Frames keep their place in the buffer; only the session id is
// rewritten, so a datagram costs one receive and one send.
class UdpBridge : public std::enable_shared_from_this<UdpBridge> {
public:
    // Binds; throws boost::system::system_error when the address or port is taken.
    UdpBridge(BridgeContext& context, const boost::asio::ip::udp::endpoint& endpoint);
    ~UdpBridge();

    std::uint16_t port() const { return socket_.local_endpoint().port(); }
    void start();
    void close();

    // For the sessions: sends towards the previous hop, after the bridge's added latency.
    void send_upstream(const boost::asio::ip::udp::endpoint& to, const std::uint8_t* data, std::size_t size);
    void forget(const boost::asio::ip::udp::endpoint& upstream);
    BridgeContext& context() { return context_; }

private:
    struct Delayed {
        std::chrono::steady_clock::time_point due;
        boost::asio::ip::udp::endpoint to;
        std::vector<std::uint8_t> datagram;
    };
    struct EndpointHash {
        std::size_t operator()(const boost::asio::ip::udp::endpoint& endpoint) const;
    };

    void receive();
    void handle(std::size_t size);
    void handle_greeting(libmorvane::wire::Greeting& greeting);
    void handle_frame(std::uint64_t session_id, std::size_t size);
    void refuse(libmorvane::wire::Refusal code);
    void send_delayed();
    void sweep();

    BridgeContext& context_;
    boost::asio::ip::udp::socket socket_;
    std::vector<std::uint8_t> buffer_;
    boost::asio::ip::udp::endpoint sender_;
    std::unordered_map<boost::asio::ip::udp::endpoint, std::shared_ptr<UdpSession>, EndpointHash> sessions_;
    std::deque<Delayed> delayed_;
    boost::asio::steady_timer delay_timer_;
    boost::asio::steady_timer sweep_timer_;
};

}  // namespace devservice
