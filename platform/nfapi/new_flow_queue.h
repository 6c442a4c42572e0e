#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/nfapi/socket_address.h"

namespace nfapi::capture {

// The first packet of a new flow as the queue shows it.
struct NewFlow {
    int protocol;                  // 6 or 17
    detail::SocketAddress local;   // the packet's source (the process's socket)
    detail::SocketAddress remote;  // the packet's destination
};

// Reads a first packet's IPv4/IPv6 header and ports; nothing for a packet it
// cannot read to the end of its ports (short, a fragment, another protocol).
std::optional<NewFlow> parse_first_packet(const unsigned char* packet, std::size_t length);

// The decision on each new flow, on the queue's own thread: each first packet
// goes on with the capture mark or the pass mark.
class NewFlowQueue {
public:
    using Decide = std::function<bool(const NewFlow&)>;  // true: capture

    // Binds the queue (headers only, fail-open) and starts its thread; null with the reason when it cannot.
    static std::unique_ptr<NewFlowQueue> open(std::uint16_t queue_number, std::uint32_t capture_mark,
                                              std::uint32_t pass_mark, Decide decide, std::string* error);
    // Stops the thread and unbinds: queued packets from then on pass (the rule's bypass).
    ~NewFlowQueue();
    NewFlowQueue(const NewFlowQueue&) = delete;
    NewFlowQueue& operator=(const NewFlowQueue&) = delete;

private:
    NewFlowQueue() = default;
    void run();  // the thread: reads packets until woken, then answers what is left with the pass mark
    void answer(const unsigned char* message, std::size_t length);   // one kernel message; packets only
    void send_verdict(std::uint32_t packet_id, std::uint32_t mark);  // accept, with the mark

    int socket_ = -1;                 // NETLINK_NETFILTER, bound to the queue
    int wake_ = -1;                   // eventfd that stops the thread
    std::uint16_t queue_number_ = 0;  // the queue's number
    std::uint32_t capture_mark_ = 0;  // verdict mark of captured flows
    std::uint32_t pass_mark_ = 0;     // verdict mark of flows left alone
    Decide decide_;                   // the caller's decision
    std::thread thread_;              // reads packets and answers them
};

}  // namespace nfapi::capture
