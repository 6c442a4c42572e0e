#pragma once

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <map>
#include <vector>

#include "platform/libmorvane/routed_pool.h"
#include "platform/probe_clock/probe_clock.h"

namespace libmorvane::detail {

// A relayed UDP flow: one UDP socket towards the first bridge. The greeting is
// repeated until the route answers; then each datagram travels in one frame
// with the bridge's session id, and pings in frames of their own measure the
// route. A flow without payload for about the idle timeout ends.
class UdpBridgePool final : public RoutedPool {
public:
    UdpBridgePool(std::shared_ptr<boost::asio::io_context> io_context, CreateConnectionArgs args,
                  PoolRoute route, PoolTimings timings);

    int start(const char* data, std::size_t size) override;
    int send_payload(const char* data, std::size_t size) override;
    // A UDP flow has no half-close: nothing to do.
    void send_tcp_fin() override {}
    // A UDP flow has no reset: nothing to do.
    void send_tcp_rst() override {}
    // Datagrams are not held back; the socket's own buffer is the limit.
    void suspend_downstream(int) override {}

    // Datagrams that wait for the route to open or for room in the socket.
    static constexpr std::size_t kQueueLimit = 256;

private:
    void close_transport() override;
    void measure_round_trip() override;
    std::uint8_t ip_version() const override { return route_.first_bridge.is_v6() ? 6 : 4; }

    void greet(std::chrono::steady_clock::time_point deadline);
    void receive();
    void handle_message(std::size_t size);
    void handle_frame(std::size_t size);
    void queue_frame(wire::FrameType type, const char* data, std::size_t size);
    void flush();
    void watch_idle(std::uint64_t seen);

    boost::asio::ip::udp::socket socket_;
    boost::asio::steady_timer greeting_timer_;
    boost::asio::steady_timer idle_timer_;
    std::uint64_t session_ = 0;
    std::vector<std::uint8_t> receive_buffer_;
    std::deque<std::vector<std::uint8_t>> queue_;
    bool waiting_for_room_ = false;
    std::uint64_t activity_ = 0;  // payloads either way, for the idle check
    std::uint64_t next_ping_ = 1;
    std::map<std::uint64_t, probe_clock::Instant> pings_in_flight_;  // each ping's send
};

}  // namespace libmorvane::detail
