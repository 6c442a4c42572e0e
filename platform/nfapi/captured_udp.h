#pragma once

#include <atomic>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/nfapi/datagram_queue.h"
#include "platform/nfapi/kit_udp_endpoint.h"

namespace nfapi::capture {

class Engine;
struct FlowOwner;

// One process's UDP socket whose datagrams the kit takes: they reach the
// handler (or go straight on) with their original destination, leave from a
// socket of the kit's own, and replies reach the process's socket alone, sent
// as coming from their remote end. Datagrams wait for the flow control in a
// short queue of their direction.
class CapturedUdp : public detail::KitUdpEndpoint, public std::enable_shared_from_this<CapturedUdp> {
public:
    // Opens the kit's socket for the process's socket and tells the handler; null when it cannot.
    static std::shared_ptr<CapturedUdp> open(Engine& engine, const detail::SocketAddress& process_socket,
                                             const FlowOwner& owner);
    ~CapturedUdp() override;

    ENDPOINT_ID id() const override { return id_; }
    const detail::SocketAddress& local() const override { return local_; }
    NF_STATUS post_send(const detail::SocketAddress& remote, const char* data, std::size_t length) override;
    NF_STATUS post_receive(const detail::SocketAddress& remote, const char* data,
                           std::size_t length) override;

    // A datagram the process sent to destination (on the I/O thread).
    void from_process(const detail::SocketAddress& destination, const char* data, std::size_t length);
    // The process closed its socket (it is not among the open ones, when those are known), or
    // nothing went either way for the idle time.
    bool gone(std::chrono::steady_clock::time_point now, const std::unordered_set<std::uint64_t>* open);
    // Tells the handler the socket is closed (on the I/O thread).
    void close();

private:
    CapturedUdp(Engine& engine, const detail::SocketAddress& process_socket);
    void receive();
    void from_remote(const detail::SocketAddress& source, const char* data, std::size_t length);
    void offer(bool outbound, const detail::SocketAddress& remote, const char* data, std::size_t length);
    NF_STATUS post(bool inbound, const detail::SocketAddress& remote, const char* data, std::size_t length);
    bool transmit(bool inbound, const detail::SocketAddress& remote, const char* data, std::size_t length);
    void heard();

    Engine& engine_;
    std::shared_ptr<boost::asio::io_context> io_;  // outlives the socket and timers below
    boost::asio::ip::udp::socket onward_;
    ENDPOINT_ID id_ = 0;
    std::uint32_t pid_ = 0;
    std::wstring path_;
    std::uint64_t inode_ = 0;
    detail::SocketAddress local_;
    std::atomic<std::int64_t> last_heard_{0};
    std::atomic<bool> closed_{false};
    bool offered_ = false;                        // a datagram went to the handler already (I/O thread only)
    std::shared_ptr<detail::DatagramQueue> out_;  // set by open, like the id
    std::shared_ptr<detail::DatagramQueue> in_;
};

}  // namespace nfapi::capture
