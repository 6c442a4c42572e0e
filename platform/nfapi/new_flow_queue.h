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

// One packet the queue handed over: its id and as much of it as the kernel copied (null when none).
struct QueuedPacket {
    std::uint32_t id = 0;
    const unsigned char* payload = nullptr;
    std::size_t length = 0;
};

// Calls on_packet for each packet message among what one read of the queue's socket returned
// (length bytes); anything else, and whatever does not hold together, is passed over.
void for_each_queued_packet(const unsigned char* buffer, std::size_t length,
                            const std::function<void(const QueuedPacket&)>& on_packet);

// Where verdicts go: the queue's socket, shared with the answers still to come.
struct Verdicts;

// A first packet held in the queue until its decision is taken; answered once, from any thread.
class HeldPacket {
public:
    HeldPacket(std::shared_ptr<Verdicts> verdicts, std::uint32_t packet_id);
    void answer(bool capture) const;

private:
    std::shared_ptr<Verdicts> verdicts_;
    std::uint32_t packet_id_;
};

// The decision on each new flow, on the queue's own thread: each first packet
// goes on with the capture mark or the pass mark.
class NewFlowQueue {
public:
    // true: capture, false: pass; nothing: the decider keeps the packet and answers it later
    // (another thread may take the decision meanwhile, and the queue goes on with other packets).
    using Decide = std::function<std::optional<bool>(const NewFlow&, const HeldPacket&)>;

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
    void answer(const QueuedPacket& packet);

    std::shared_ptr<Verdicts> verdicts_;  // the NETLINK_NETFILTER socket, bound to the queue
    int wake_ = -1;                       // eventfd that stops the thread
    Decide decide_;                       // the caller's decision
    std::thread thread_;                  // reads packets and answers them
};

}  // namespace nfapi::capture
