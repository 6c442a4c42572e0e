#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/link_frames.h"

namespace testing_support {

class NetnsSandbox;

// One direction's shape: frames wait for the rate in a FIFO of bounded bytes, then travel the delay.
struct LinkShape {
    std::chrono::microseconds delay{0};           // one-way delay added to every frame
    std::uint64_t rate_bits = 0;                  // bits per second of Ethernet frames; 0: no limit, no queue
    std::size_t queue_bytes = 64 * 1024;          // bytes that may wait for the rate; a frame beyond drops
    unsigned drop_every[LinkProtocolCount] = {};  // by LinkProtocol: drop each n-th such frame; 0: none
};

// What ShapedLink::start sets up; all but the device names can change while it runs.
struct ShapedLinkOptions {
    LinkShape to_peer;                   // frames from the stack's TAP device to the wire
    LinkShape to_stack;                  // frames from the wire to the stack
    std::vector<LinkHop> hops;           // hops before the peer, for traffic from the stack
    std::string tap_name = "tap0";       // in the sandbox's stack namespace
    std::string wire_interface = "vw0";  // in the sandbox's wire namespace
};

// Frames seen in one direction since start.
struct LinkCounters {
    std::uint64_t forwarded = 0;      // sent on to the other side
    std::uint64_t dropped_nth = 0;    // dropped by a drop_every rule
    std::uint64_t dropped_queue = 0;  // dropped because the FIFO was full
    std::uint64_t answered = 0;       // to_peer only: probes the hop script took (answered or silent)
};

// A user-space link between a NetnsSandbox's TAP device and its wire, on one thread, in place of the
// frame-filter kit's TAP adapter (never both at once: the device takes one reader).
class ShapedLink {
public:
    // Null, with the reason in *why_not, when the TAP device or the packet socket cannot be opened.
    static std::unique_ptr<ShapedLink> start(const NetnsSandbox& sandbox, ShapedLinkOptions options,
                                             std::string* why_not);
    ~ShapedLink();  // stops the thread (within a few milliseconds); frames still in flight are lost
    ShapedLink(const ShapedLink&) = delete;
    ShapedLink& operator=(const ShapedLink&) = delete;

    // One direction's delay, for frames that arrive from now on (frames never overtake each other).
    void set_delay(LinkDirection direction, std::chrono::microseconds delay);
    // One direction's rate (0: no limit) and FIFO bound, from now on.
    void set_rate(LinkDirection direction, std::uint64_t rate_bits, std::size_t queue_bytes);
    // Drops each n-th frame of the protocol in that direction (0: none), counting afresh from now.
    void set_drop_every(LinkDirection direction, LinkProtocol protocol, unsigned n);
    // The hop script for probes read from now on.
    void set_hops(std::vector<LinkHop> hops);
    // What one direction has seen so far.
    LinkCounters counters(LinkDirection direction) const;
    // Runs the link's thread at a real-time priority (root), so that a machine with every core
    // busy does not move its delays: false, with the reason in *why_not, where the system refuses.
    bool make_realtime(std::string* why_not);

private:
    class Worker;
    explicit ShapedLink(std::unique_ptr<Worker> worker);

    std::unique_ptr<Worker> worker_;
};

}  // namespace testing_support
