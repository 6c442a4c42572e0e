#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/nfapi/flow_controls.h"
#include "platform/nfapi/socket_address.h"

namespace nfapi::detail {

// The datagrams of one UDP endpoint and direction that wait for their flow
// control: they leave in order as its tokens allow. Over the rate for long the
// queue fills and the newest are dropped, as from a full queue. The simulation
// and the system backend both send through one.
class DatagramQueue : public std::enable_shared_from_this<DatagramQueue> {
public:
    // Moves a datagram on; false when it could not.
    using Transmit = std::function<bool(const SocketAddress& remote, const char* data, std::size_t length)>;
    static constexpr std::size_t MaxQueued = 512;

    // The timer runs on io, which must outlive the queue's waits.
    static std::shared_ptr<DatagramQueue> make(boost::asio::io_context& io, FlowControls& controls,
                                               ENDPOINT_ID id, bool inbound, Transmit transmit);

    // Sends at once when nothing waits and the flow control allows; else queues (or drops when full).
    NF_STATUS post(const SocketAddress& remote, const char* data, std::size_t length);
    // Drops what waits; nothing is sent from here on.
    void close();

private:
    struct Pending {
        SocketAddress remote;
        std::vector<char> data;
    };

    DatagramQueue(boost::asio::io_context& io, FlowControls& controls, ENDPOINT_ID id, bool inbound,
                  Transmit transmit);
    // On the I/O thread: starts the wait.
    void arm(std::chrono::nanoseconds wait);
    void flush();

    boost::asio::io_context& io_;
    FlowControls& controls_;
    const ENDPOINT_ID id_;
    const bool inbound_;
    const Transmit transmit_;
    std::mutex mutex_;  // guards the fields below
    std::deque<Pending> datagrams_;
    boost::asio::steady_timer timer_;
    bool armed_ = false;
    bool closed_ = false;
};

}  // namespace nfapi::detail
