/*
 * Carries Ethernet frames between a TAP device in one network namespace and a packet socket in
 * another, adding delay, a rate limit, periodic drops and scripted hops on the way. One thread
 * does all the input and output: it sleeps until a frame is due or a descriptor is ready, reads a
 * batch from each ready side, then delivers what is due. Each direction has a lane that decides at
 * arrival whether a frame is dropped and when it leaves. Answers from the hops bypass the lanes
 * and wait in a time-ordered map of their own. A mutex guards the lanes, the hops and the answers,
 * so the setters can change the shape while the thread runs.
 */
#include "tests/support/shaped_link.h"

#include <fcntl.h>
#include <linux/if_packet.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/ndisapi/network_namespace.h"
#include "platform/ndisapi/offload_frames.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/realtime_thread.h"

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;
using Frame = std::vector<std::uint8_t>;

constexpr std::size_t ReadSize = 65536 + 512;  // a whole offloaded TCP packet from the wire
constexpr std::size_t ReadBatch = 64;          // frames taken from one side per wake-up
constexpr std::size_t MaxInFlight = 100000;    // frames on the delay line of one direction
constexpr std::size_t MaxFrame = 1514;         // what a segmented packet's frames may hold
// The longest sleep, so that a stop is seen without a wake-up too.
constexpr auto LongestWait = std::chrono::milliseconds(20);

std::string system_error(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Frames of one direction between their arrival and their delivery.
struct Lane {
    LinkShape shape;
    unsigned seen[LinkProtocolCount] = {};  // frames of each protocol since its drop rule was set
    Clock::time_point busy_until;           // when the rate has sent the last frame it took
    Clock::time_point last_due;             // the latest frame's delivery: none overtakes it
    // Due times never decrease from front to back, because accept() raises each to last_due, so
    // looking at the front is enough to find the next delivery.
    std::deque<std::pair<Clock::time_point, Frame>> flight;
    LinkCounters counters;

    // Drops the frame by the rules or the FIFO bound, or puts it on the delay line.
    void accept(Frame frame, Clock::time_point now) {
        if (const auto protocol = frame_protocol(frame)) {
            const auto index = static_cast<std::size_t>(*protocol);
            // With drop_every at 3, the counter reaches 1, 2, 3 and the third frame is dropped,
            // then the sixth. The counter stands still while the rule is 0, since the first test
            // ends the condition.
            if (shape.drop_every[index] != 0 && ++seen[index] % shape.drop_every[index] == 0) {
                ++counters.dropped_nth;
                return;
            }
        }
        if (flight.size() >= MaxInFlight) {
            ++counters.dropped_queue;
            return;
        }
        Clock::time_point sent = now;
        if (shape.rate_bits != 0) {
            // The queue is not stored as bytes but worked out from the time until the rate is
            // free. At 8,000,000 bits per second, a 1000-byte frame takes 1 ms; a second one
            // arriving at the same moment waits 1 ms, which is a backlog of 1000 bytes. It is sent
            // at 2 ms if queue_bytes is at least 2000, and dropped otherwise. The frame's own size
            // counts, so one larger than queue_bytes is dropped even on an idle link.
            const Clock::time_point start = std::max(now, busy_until);
            const auto waiting = std::chrono::duration<double>(start - now).count();
            const double backlog = waiting * static_cast<double>(shape.rate_bits) / 8;
            if (backlog + static_cast<double>(frame.size()) > static_cast<double>(shape.queue_bytes)) {
                ++counters.dropped_queue;
                return;
            }
            const double seconds =
                static_cast<double>(frame.size()) * 8 / static_cast<double>(shape.rate_bits);
            busy_until =
                start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
            sent = busy_until;
        }
        // A shorter delay set midway must not reorder frames: if one is due at 50 ms and the next
        // works out to 15 ms, the next also gets 50 ms.
        last_due = std::max(sent + shape.delay, last_due);
        flight.emplace_back(last_due, std::move(frame));
    }
};

}  // namespace

// Owns the descriptors, the thread and everything in transit. After start, the private methods run
// on the thread alone, with the mutex held by run().
class ShapedLink::Worker {
public:
    explicit Worker(ShapedLinkOptions options) : hops(std::move(options.hops)) {
        lanes_[0].shape = options.to_peer;
        lanes_[1].shape = options.to_stack;
    }
    ~Worker() {
        // The thread exists only if open() succeeded. Writing to the eventfd ends its sleep, and
        // the join comes before the closing so that it never polls or reads a closed descriptor.
        if (runner.joinable()) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(stop_fd_, &one, sizeof(one));
            runner.join();
        }
        for (const int fd : {tap_fd_, packet_fd_, stop_fd_}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    bool open(const NetnsSandbox& sandbox, const ShapedLinkOptions& options, std::string* why_not);
    void run();

    // The enum value is the index, so it has to agree with the constructor, which puts the to_peer
    // shape in lanes_[0] and the to_stack shape in lanes_[1].
    Lane& lane(LinkDirection direction) { return lanes_[static_cast<std::size_t>(direction)]; }

    mutable std::mutex mutex;   // the lanes and the hop script, between the thread and the setters
    std::vector<LinkHop> hops;  // under mutex
    std::thread runner;         // run(), from start to the destructor

private:
    void read_stack(Clock::time_point now);
    void read_wire(Clock::time_point now);
    void take_from_wire(std::span<std::uint8_t> data, Clock::time_point now);
    void deliver(Clock::time_point now);
    void send_to_wire(const Frame& frame);
    Clock::time_point next_due() const;

    Lane lanes_[2];
    // Each hop has its own delay, so a later answer may be due before an earlier one; the map
    // sorts them, and equal times may coexist.
    std::multimap<Clock::time_point, Frame> answers_;  // the hops' answers, due to the stack
    // Shared by both read methods, which works because one thread calls them in turn and each
    // frame is copied out before the next read.
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(ReadSize);
    int tap_fd_ = -1;
    int packet_fd_ = -1;
    int stop_fd_ = -1;
};

// Opens the three descriptors in turn. On failure it leaves those already open to the destructor,
// which skips any still at -1.
bool ShapedLink::Worker::open(const NetnsSandbox& sandbox, const ShapedLinkOptions& options,
                              std::string* why_not) {
    std::string failure;
    const bool stack_entered = ndisapi::run_in_network_namespace(
        sandbox.stack_path(),
        [&] {
            // Opened inside the stack's namespace, because a TAP descriptor belongs to the network
            // namespace it was opened in. It stays usable after the thread has left. Non-blocking
            // mode is what lets read_stack() stop once the device is drained.
            tap_fd_ = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
            ifreq request{};
            // The request starts zeroed and at most IFNAMSIZ - 1 bytes are copied, so the name
            // stays terminated; a longer one is cut.
            std::strncpy(request.ifr_name, options.tap_name.c_str(), IFNAMSIZ - 1);
            // No offload header: the stack sends each frame whole, with its checksums done.
            request.ifr_flags = IFF_TAP | IFF_NO_PI;
            if (tap_fd_ < 0 || ::ioctl(tap_fd_, TUNSETIFF, &request) != 0) {
                failure = system_error("TAP device " + options.tap_name);
            }
        },
        &failure);
    if (!stack_entered || !failure.empty()) {
        *why_not = failure;
        return false;
    }
    // The peer's veth leaves checksums and segmentation to the receiver: the offload header says
    // which frames to finish or split.
    packet_fd_ = ndisapi::open_wire_socket(sandbox.wire_path(), options.wire_interface, why_not);
    if (packet_fd_ < 0) {
        return false;
    }
    stop_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop_fd_ < 0) {
        *why_not = system_error("eventfd");
        return false;
    }
    return true;
}

void ShapedLink::Worker::run() {
    ::pthread_setname_np(::pthread_self(), "morvane-shaped");
    while (true) {
        Clock::duration wait;
        {
            // Held only while the wait is worked out: sleeping with the lock would block the
            // setters and counters().
            std::lock_guard lock(mutex);
            // An overdue frame gives a negative difference and so no sleep. With nothing waiting,
            // next_due() is the largest time point and the wait becomes LongestWait.
            wait =
                std::clamp<Clock::duration>(next_due() - Clock::now(), Clock::duration::zero(), LongestWait);
        }
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        // ppoll takes nanoseconds, so a frame due in 250 microseconds is waited for as such, where
        // poll could only count whole milliseconds.
        const timespec timeout{static_cast<time_t>(nanoseconds / 1000000000),
                               static_cast<long>(nanoseconds % 1000000000)};
        pollfd fds[3] = {{tap_fd_, POLLIN, 0}, {packet_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
        // After an interrupted sleep the revents fields are still zero, so the pass reads nothing
        // and only delivers what is due.
        if (::ppoll(fds, 3, &timeout, nullptr) < 0 && errno != EINTR) {
            return;
        }
        if (fds[2].revents != 0) {
            return;
        }
        std::lock_guard lock(mutex);
        const Clock::time_point now = Clock::now();
        if (fds[0].revents & POLLIN) {
            read_stack(now);
        }
        if (fds[1].revents & POLLIN) {
            read_wire(now);
        }
        // The clock is read again because reading took time. A frame accepted in this pass with no
        // delay and no rate can then leave at once instead of waiting for the next one.
        deliver(Clock::now());
    }
}

void ShapedLink::Worker::read_stack(Clock::time_point now) {
    // The bound keeps a busy side from holding up the other side and the deliveries. What remains
    // unread makes the next ppoll return immediately.
    for (std::size_t i = 0; i < ReadBatch; ++i) {
        const ssize_t length = ::read(tap_fd_, buffer_.data(), buffer_.size());
        if (length <= 0) {
            return;
        }
        Frame frame(buffer_.begin(), buffer_.begin() + length);
        Lane& out = lane(LinkDirection::to_peer);
        // The result is a hop number counted from 1, with 0 for a frame that no hop takes, hence
        // the hop - 1 below.
        if (const std::size_t hop = expiring_hop(frame, hops.size())) {
            ++out.counters.answered;
            const LinkHop& script = hops[hop - 1];
            // An empty answer is a silent hop: the probe is gone and counted as answered, but
            // nothing goes back. Otherwise the answer waits only the hop's delay, untouched by the
            // rate or drops of the to_stack lane.
            if (Frame answer = hop_answer(frame, script); !answer.empty()) {
                answers_.emplace(now + script.delay, std::move(answer));
            }
            continue;
        }
        pass_hops(frame, hops.size());
        out.accept(std::move(frame), now);
    }
}

void ShapedLink::Worker::read_wire(Clock::time_point now) {
    for (std::size_t i = 0; i < ReadBatch; ++i) {
        sockaddr_ll source{};
        socklen_t source_length = sizeof(source);
        // Each read returns an offload header followed by the packet. The address is needed for
        // its packet type, and the socket's own outgoing frames also use up turns of the batch.
        const ssize_t length = ::recvfrom(packet_fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT,
                                          reinterpret_cast<sockaddr*>(&source), &source_length);
        if (length <= 0) {
            return;
        }
        // What this socket itself sent comes back marked outgoing.
        if (source.sll_pkttype != PACKET_OUTGOING) {
            take_from_wire(std::span(buffer_.data(), static_cast<std::size_t>(length)), now);
        }
    }
}

void ShapedLink::Worker::take_from_wire(std::span<std::uint8_t> data, Clock::time_point now) {
    ndisapi::OffloadHeader header;
    // A read with nothing after the header carries no packet and is ignored.
    if (data.size() <= sizeof(header)) {
        return;
    }
    std::memcpy(&header, data.data(), sizeof(header));
    const auto packet = data.subspan(sizeof(header));
    Lane& out = lane(LinkDirection::to_stack);
    std::vector<Frame> frames;
    // The ECN bit is masked off because it only qualifies a segmentation type; alone it does not
    // make the packet one to split.
    if ((header.gso_type & ~ndisapi::OffloadEcn) == ndisapi::OffloadNone) {
        // The checksum is completed in place in buffer_, so this must come before the packet is
        // copied into a frame.
        if (header.flags & ndisapi::OffloadNeedsChecksum) {
            ndisapi::complete_partial_checksum(packet, header.checksum_start, header.checksum_offset);
        }
        frames.emplace_back(packet.begin(), packet.end());
    } else {
        ndisapi::TcpSegmenter segmenter;
        if (!segmenter.begin(packet, header, MaxFrame)) {
            ++out.counters.dropped_queue;  // a packet no wire could carry
            return;
        }
        for (std::size_t i = 0; i < segmenter.segments(); ++i) {
            // Room for the largest frame is made first, since the length is known only once
            // write() returns it.
            Frame frame(MaxFrame);
            frame.resize(segmenter.write(i, frame.data()));
            frames.push_back(std::move(frame));
        }
    }
    // Shaping comes after the split, so a packet of three segments counts as three frames for the
    // drop rule, the rate and the counters.
    for (Frame& frame : frames) {
        pass_hops(frame, hops.size());
        out.accept(std::move(frame), now);
    }
}

// Each loop stops at the first entry not yet due, which is enough because both the lanes and the
// answers are in time order.
void ShapedLink::Worker::deliver(Clock::time_point now) {
    Lane& to_peer = lane(LinkDirection::to_peer);
    for (; !to_peer.flight.empty() && to_peer.flight.front().first <= now; to_peer.flight.pop_front()) {
        send_to_wire(to_peer.flight.front().second);
        ++to_peer.counters.forwarded;
    }
    // A frame the device refuses is lost as on a wire.
    Lane& to_stack = lane(LinkDirection::to_stack);
    for (; !to_stack.flight.empty() && to_stack.flight.front().first <= now; to_stack.flight.pop_front()) {
        const Frame& frame = to_stack.flight.front().second;
        [[maybe_unused]] const auto written = ::write(tap_fd_, frame.data(), frame.size());
        ++to_stack.counters.forwarded;
    }
    // Answers to probes are not added to the forwarded count of either lane.
    while (!answers_.empty() && answers_.begin()->first <= now) {
        const Frame& frame = answers_.begin()->second;
        [[maybe_unused]] const auto written = ::write(tap_fd_, frame.data(), frame.size());
        answers_.erase(answers_.begin());
    }
}

void ShapedLink::Worker::send_to_wire(const Frame& frame) {
    ndisapi::OffloadHeader none;
    // The socket takes a header in front of each frame, as it gives one on reading; a default one
    // goes first, and the two parts spare a copy. The cast is only for iovec's non-const pointer,
    // as sendmsg does not write to the data.
    iovec parts[2] = {{&none, sizeof(none)}, {const_cast<std::uint8_t*>(frame.data()), frame.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    ::sendmsg(packet_fd_, &message, MSG_DONTWAIT);
}

Clock::time_point ShapedLink::Worker::next_due() const {
    Clock::time_point next = Clock::time_point::max();
    for (const Lane& lane : lanes_) {
        if (!lane.flight.empty()) {
            next = std::min(next, lane.flight.front().first);
        }
    }
    if (!answers_.empty()) {
        next = std::min(next, answers_.begin()->first);
    }
    return next;
}

std::unique_ptr<ShapedLink> ShapedLink::start(const NetnsSandbox& sandbox, ShapedLinkOptions options,
                                              std::string* why_not) {
    // The options are copied here because open() still reads the device names from them.
    auto worker = std::make_unique<Worker>(options);
    if (!worker->open(sandbox, options, why_not)) {
        return nullptr;
    }
    // The thread starts only after open() has set the descriptors. It keeps a raw pointer, which
    // stays valid when the unique_ptr moves, since the Worker itself stays where it is.
    worker->runner = std::thread([raw = worker.get()] { raw->run(); });
    return std::unique_ptr<ShapedLink>(new ShapedLink(std::move(worker)));
}

ShapedLink::ShapedLink(std::unique_ptr<Worker> worker) : worker_(std::move(worker)) {}

// Defined here because destroying the unique_ptr needs the complete Worker, whose destructor stops
// the thread.
ShapedLink::~ShapedLink() = default;

void ShapedLink::set_delay(LinkDirection direction, std::chrono::microseconds delay) {
    std::lock_guard lock(worker_->mutex);
    worker_->lane(direction).shape.delay = delay;
}

// Frames already on the delay line keep their times, and busy_until is kept too, so new frames
// still start after those the old rate has taken.
void ShapedLink::set_rate(LinkDirection direction, std::uint64_t rate_bits, std::size_t queue_bytes) {
    std::lock_guard lock(worker_->mutex);
    worker_->lane(direction).shape.rate_bits = rate_bits;
    worker_->lane(direction).shape.queue_bytes = queue_bytes;
}

void ShapedLink::set_drop_every(LinkDirection direction, LinkProtocol protocol, unsigned n) {
    std::lock_guard lock(worker_->mutex);
    Lane& lane = worker_->lane(direction);
    lane.shape.drop_every[static_cast<std::size_t>(protocol)] = n;
    // Without the reset an old count would shift the first drop; now it is exactly the n-th
    // matching frame after this call.
    lane.seen[static_cast<std::size_t>(protocol)] = 0;
}

void ShapedLink::set_hops(std::vector<LinkHop> hops) {
    std::lock_guard lock(worker_->mutex);
    worker_->hops = std::move(hops);
}

LinkCounters ShapedLink::counters(LinkDirection direction) const {
    std::lock_guard lock(worker_->mutex);
    return worker_->lane(direction).counters;
}

bool ShapedLink::make_realtime(std::string* why_not) {
    // The qualification is needed, as the plain name would find this member function instead of
    // the free one.
    return testing_support::make_realtime(worker_->runner, why_not);
}

}  // namespace testing_support
