#pragma once

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <vector>

#include "platform/libmorvane/routed_pool.h"

namespace libmorvane::detail {

class BridgePinger;

// A relayed TCP connection: one TCP connection to the first bridge that, once
// the route has answered the greeting, carries the stream as it is. Upstream
// bytes queue in the pool while the route is slow and the program is told to
// pause; downstream reading pauses while the program is behind.
class TcpBridgePool final : public RoutedPool {
public:
    TcpBridgePool(std::shared_ptr<boost::asio::io_context> io_context, CreateConnectionArgs args,
                  PoolRoute route, PoolTimings timings);

    int start(const char* data, std::size_t size) override;
    int send_payload(const char* data, std::size_t size) override;
    void send_tcp_fin() override;
    void send_tcp_rst() override;
    void suspend_downstream(int payloads_waiting) override;

    // Above this many queued upstream bytes the program is told to pause; below the low mark to go on.
    static constexpr std::size_t kHighWatermark = 256 * 1024;
    static constexpr std::size_t kLowWatermark = 64 * 1024;
    // Beyond this a payload is refused.
    static constexpr std::size_t kQueueLimit = 4 * 1024 * 1024;

private:
    void close_transport() override;
    void measure_round_trip() override;
    std::uint8_t ip_version() const override { return route_.first_bridge.is_v6() ? 6 : 4; }

    void greet();
    void read_answer();
    void write_queue();
    void upstream_drained();
    void shut_down_sending();
    void read_downstream();
    void resume_after(std::chrono::milliseconds pause);
    void check_finished();

    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer handshake_timer_;
    boost::asio::steady_timer resume_timer_;
    std::array<std::uint8_t, 16> answer_{};
    std::deque<std::vector<char>> queue_;
    std::size_t queued_bytes_ = 0;
    bool writing_ = false;
    bool accepts_more_ = true;
    bool fin_requested_ = false;
    bool fin_sent_ = false;
    bool fin_received_ = false;
    bool reading_ = false;
    std::chrono::steady_clock::time_point suspended_until_{};
    std::vector<char> read_buffer_;
    std::shared_ptr<BridgePinger> pinger_;  // made at the first measurement
};

}  // namespace libmorvane::detail
