#pragma once

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/libmorvane/network_types.h"
#include "platform/probe_clock/probe_clock.h"

namespace libmorvane::detail {

// UDP pings of bridges: one small datagram out, the bridge's echo back. Each round trip runs from
// the send to the kernel's receive stamp of the echo, so a busy I/O thread delays the handler, not
// the figure. Lives on one I/O thread; close() ends every pending ping without an answer.
class BridgePinger : public std::enable_shared_from_this<BridgePinger> {
public:
    using Handler = std::function<void(std::optional<std::chrono::microseconds> round_trip)>;

    // Pings leave from the interface's addresses, or as the system routes them without one; over an IP
    // version the interface has no address of, every ping goes unanswered.
    explicit BridgePinger(boost::asio::io_context& io_context,
                          std::optional<NetworkInterface> source = std::nullopt)
        : io_context_(io_context), source_(std::move(source)) {}

    // Pings the bridge's UDP endpoint; the handler runs once, with nothing after the timeout.
    void ping(const boost::asio::ip::udp::endpoint& bridge, std::chrono::milliseconds timeout,
              Handler handler);
    void close();

private:
    struct Pending {
        boost::asio::ip::udp::endpoint bridge;
        probe_clock::Instant sent;
        Handler handler;
        std::shared_ptr<boost::asio::steady_timer> timer;
    };
    struct Receiver {
        std::optional<boost::asio::ip::udp::socket> socket;
        std::array<std::uint8_t, 64> buffer{};
    };

    Receiver* receiver_for(const boost::asio::ip::udp& protocol);
    void receive(Receiver& receiver);
    // Reads every datagram the socket holds now and ends the pings they answer.
    void read_pending(Receiver& receiver);
    void finish(std::uint64_t id, std::optional<std::chrono::microseconds> round_trip);

    boost::asio::io_context& io_context_;
    const std::optional<NetworkInterface> source_;
    Receiver ipv4_;
    Receiver ipv6_;
    std::unordered_map<std::uint64_t, Pending> pending_;
    bool closed_ = false;
};

}  // namespace libmorvane::detail
