#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <memory>
#include <string>

#include "platform/libmorvane/bridge_pool.h"
#include "platform/libmorvane/bridge_pool_socket.h"
#include "platform/libmorvane/pool_route.h"
#include "platform/libmorvane/route_settings.h"

namespace libmorvane::detail {

struct PoolTimings {
    std::chrono::milliseconds ping_interval{1000};
    std::chrono::milliseconds handshake_timeout{10000};
    std::chrono::milliseconds udp_idle_timeout{60000};
};

// What the TCP and UDP pools share: the route, the socket record, the
// callbacks and the one way to the end. While started, the pool keeps itself
// alive until it has reported closed.
class RoutedPool : public BridgePool {
public:
    void close(const char* reason) override;

protected:
    enum class State { created, opening, open, closed };

    RoutedPool(std::shared_ptr<boost::asio::io_context> io_context, CreateConnectionArgs args,
               PoolRoute route, PoolTimings timings);

    // Marks the pool started and reports its socket; false when it was started or closed before.
    bool begin_start();
    // The route is open: measuring round trips begins.
    void opened();
    // The bridge refused the connection: reports the reason, then ends.
    void reject(const std::string& reason);
    // Ends the connection once: closes the transport, then reports close initiated, the socket closed,
    // closed.
    void finish(const std::string& reason);
    void report_round_trip(Ping ping);
    void notify_payload(const char* data, std::size_t size);
    void notify_buffer_state(bool accepts_more);
    void notify_fin();
    bool is_started() const { return state_ != State::created; }
    bool is_open() const { return state_ == State::open; }
    bool is_closed() const { return state_ == State::closed; }

    // Releases the sockets and timers of the transport.
    virtual void close_transport() = 0;
    // Starts one round-trip measurement; its result goes to report_round_trip.
    virtual void measure_round_trip() = 0;
    virtual std::uint8_t ip_version() const = 0;

    std::shared_ptr<boost::asio::io_context> io_context_;
    const PoolRoute route_;
    const PoolTimings timings_;
    std::shared_ptr<BridgePoolSocket> socket_record_;

private:
    void schedule_measurement();
    std::string log_tag() const;

    State state_ = State::created;
    boost::asio::steady_timer ping_timer_;
    std::shared_ptr<BridgePool> keep_alive_;
};

}  // namespace libmorvane::detail
