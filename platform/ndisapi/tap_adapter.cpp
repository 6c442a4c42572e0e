#include "platform/ndisapi/tap_adapter.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_packet.h>
#include <linux/if_tun.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>

#include "platform/ndisapi/frame_checksums.h"
#include "platform/ndisapi/network_namespace.h"
#include "platform/ndisapi/offload_frames.h"

namespace ndisapi {

namespace {

// Room for anything an interface may hand over, a whole offloaded TCP packet included; larger frames
// than a buffer holds are dropped by the driver.
constexpr std::size_t ReadSize = 65536 + 512;
// How long the reader keeps looking without sleeping after frames came.
constexpr auto SpinBeforeSleep = std::chrono::microseconds(50);
// Batches this small leave from the caller's thread when nothing waits in the send ring: a lone
// frame of a request or its reply goes out at once instead of through the sender thread (waking
// it, or waiting for its next look); bulk comes in larger batches, which the sender takes.
constexpr std::size_t SendInline = 4;
// The largest packet that joined frames make: an IP packet's own limit.
constexpr std::size_t MaxJoinedPacket = 65535;

std::string system_error(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

void close_fd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// One packet for the kernel as pieces gathered in place: its offload header, then a frame as it
// is, or a run of one TCP flow's frames joined (new headers, then each frame's payload), as a
// card's receive coalescing or segmentation offload would take it. Its pieces point into itself.
class GatheredPacket {
public:
    // Takes the next packet from the frames; gives how many frames it holds.
    std::size_t take(std::span<const std::span<const std::uint8_t>> frames) {
        const auto candidates = frames.first(std::min(frames.size(), MaxRun));
        const std::size_t run = joinable_run(candidates, MaxJoinedPacket);
        header_ = OffloadHeader{};
        count_ = 0;
        add(&header_, sizeof(header_));
        if (run < 2) {
            add(frames[0].data(), frames[0].size());
            return 1;
        }
        const std::size_t length = join_headers(candidates.first(run), headers_.data(), header_);
        add(headers_.data(), length);
        for (const auto& frame : candidates.first(run)) {
            add(frame.data() + length, frame.size() - length);
        }
        return run;
    }
    iovec* parts() { return parts_.data(); }
    std::size_t part_count() const { return count_; }

private:
    static constexpr std::size_t MaxRun = 64;

    void add(const void* data, std::size_t size) { parts_[count_++] = iovec{const_cast<void*>(data), size}; }

    OffloadHeader header_;
    std::array<std::uint8_t, MaxJoinedHeaders> headers_{};
    std::array<iovec, MaxRun + 2> parts_{};
    std::size_t count_ = 0;
};

}  // namespace

// A whole TCP packet as one side handed it over, split into frames only where they go: the frames
// the program reads are written into its buffers, so the payload is copied (and summed) once.
class TapAdapter::SplitPacket final : public FrameSource {
public:
    SplitPacket(std::shared_ptr<SpareBuffers> pool, SpareBuffers::Buffer buffer,
                std::span<const std::uint8_t> packet, const TcpSegmenter& segmenter)
        : pool_(std::move(pool)), buffer_(std::move(buffer)), packet_(packet), segmenter_(segmenter) {}
    ~SplitPacket() override { pool_->give_back(std::move(buffer_)); }

    std::size_t frames() const override { return segmenter_.segments(); }
    std::span<const std::uint8_t> sample() const override { return packet_; }
    std::size_t write(std::size_t index, std::uint8_t* out) const override {
        return segmenter_.write(index, out);
    }

private:
    std::shared_ptr<SpareBuffers> pool_;
    SpareBuffers::Buffer buffer_;
    std::span<const std::uint8_t> packet_;  // in buffer_
    TcpSegmenter segmenter_;
};

// One side's send ring and the thread that empties it, in order.
class TapAdapter::Sender {
public:
    Sender(TapAdapter& adapter, bool to_stack)
        : adapter_(adapter), to_stack_(to_stack), ring_(std::make_unique<Slot[]>(SendRing)) {
        thread_ = std::thread([this] { loop(); });
    }
    ~Sender() { stop(); }

    void enqueue(std::span<const std::span<const std::uint8_t>> frames);
    void stop();

private:
    struct Slot {
        std::size_t size = 0;
        std::array<std::uint8_t, MaxFrameSize> bytes;
    };

    void loop();
    void send(std::span<const std::span<const std::uint8_t>> frames) {
        to_stack_ ? adapter_.send_to_stack(frames) : adapter_.send_to_wire(frames);
    }

    TapAdapter& adapter_;
    const bool to_stack_;
    std::unique_ptr<Slot[]> ring_;
    std::mutex mutex_;                  // producers' side of the ring, and the sleeps on it
    std::condition_variable room_;      // a producer waits here while the ring is full
    std::condition_variable frames_;    // the sender sleeps here while the ring is empty
    std::atomic<std::size_t> head_{0};  // frames put in, ever; written under mutex_
    std::atomic<std::size_t> tail_{0};  // frames sent, ever; written by the sender alone
    std::atomic<int> waiting_{0};       // producers about to wait or waiting on room_
    bool sleeping_ = false;             // under mutex_
    bool stopping_ = false;             // under mutex_
    std::thread thread_;
};

void TapAdapter::Sender::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    frames_.notify_all();
    room_.notify_all();
    if (thread_.joinable()) {
        thread_.get_id() == std::this_thread::get_id() ? thread_.detach() : thread_.join();
    }
}

void TapAdapter::Sender::enqueue(std::span<const std::span<const std::uint8_t>> frames) {
    // Both the reader (frames the program does not see) and the program's thread hand frames over.
    std::unique_lock lock(mutex_);
    // Frames in the ring stay there until they are sent, so an empty ring means that these cannot
    // overtake earlier ones.
    if (frames.size() <= SendInline &&
        head_.load(std::memory_order_relaxed) == tail_.load(std::memory_order_acquire)) {
        lock.unlock();
        send(frames);
        return;
    }
    const auto has_room = [&] {
        return stopping_ || head_.load(std::memory_order_relaxed) - tail_.load() < SendRing;
    };
    for (std::size_t next = 0; next < frames.size();) {
        if (!has_room()) {
            // The sender moves the tail without the mutex, so it is told that someone waits (and
            // then takes the mutex before waking us): otherwise its last wake-up could fall between
            // our look at the full ring and our sleep, and both would wait for ever.
            waiting_.fetch_add(1);
            room_.wait(lock, has_room);
            waiting_.fetch_sub(1);
        }
        if (stopping_) {
            return;
        }
        std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t tail = tail_.load(std::memory_order_acquire);
        for (; head - tail < SendRing && next < frames.size(); ++next) {
            const auto frame = frames[next];
            if (frame.empty() || frame.size() > MaxFrameSize) {
                continue;  // no frame buffer holds it; the driver never hands such a frame on
            }
            Slot& slot = ring_[head % SendRing];
            slot.size = frame.size();
            std::memcpy(slot.bytes.data(), frame.data(), frame.size());
            ++head;
        }
        head_.store(head, std::memory_order_release);
        if (sleeping_) {
            frames_.notify_one();
        }
    }
}

void TapAdapter::Sender::loop() {
    ::pthread_setname_np(::pthread_self(), to_stack_ ? "morvane-tapsend" : "morvane-wiresnd");
    std::array<std::span<const std::uint8_t>, SendRing> frames;
    auto last_frame = std::chrono::steady_clock::now();
    while (true) {
        std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t head = head_.load(std::memory_order_acquire);
        if (head == tail) {
            // As the reader: right after frames, look again without sleeping for a moment.
            if (std::chrono::steady_clock::now() - last_frame < SpinBeforeSleep) {
                std::this_thread::yield();
                continue;
            }
            std::unique_lock lock(mutex_);
            sleeping_ = true;
            frames_.wait(lock, [&] { return stopping_ || head_.load(std::memory_order_relaxed) != tail; });
            sleeping_ = false;
            if (stopping_) {
                return;
            }
            continue;
        }
        // What waits goes in runs that stop where the ring wraps.
        while (tail != head) {
            std::size_t count = 0;
            while (tail + count != head && (count == 0 || (tail + count) % SendRing != 0)) {
                const Slot& slot = ring_[(tail + count) % SendRing];
                frames[count++] = std::span<const std::uint8_t>(slot.bytes.data(), slot.size);
            }
            send(std::span<const std::span<const std::uint8_t>>(frames.data(), count));
            tail += count;
            tail_.store(tail);
            if (waiting_.load() > 0) {
                std::lock_guard lock(mutex_);
                room_.notify_all();
            }
        }
        last_frame = std::chrono::steady_clock::now();
    }
}

std::shared_ptr<TapAdapter> TapAdapter::attach(const std::shared_ptr<Driver>& driver,
                                               const TapLinkOptions& options, std::string* error) {
    auto adapter = std::make_shared<TapAdapter>();
    AdapterInfo info;
    info.name = options.adapter_name.empty() ? options.tap_name : options.adapter_name;
    if (!adapter->open_stack_side(options, info, error) || !adapter->open_wire_side(options, error)) {
        return nullptr;
    }
    adapter->stop_fd_ = ::eventfd(0, EFD_CLOEXEC);
    if (adapter->stop_fd_ < 0) {
        if (error) {
            *error = system_error("eventfd");
        }
        return nullptr;
    }
    // The reader takes what is waiting without blocking and then waits in poll.
    const int flags = ::fcntl(adapter->tap_fd_, F_GETFL);
    if (flags < 0 || ::fcntl(adapter->tap_fd_, F_SETFL, flags | O_NONBLOCK) != 0) {
        if (error) {
            *error = system_error("O_NONBLOCK on the TAP device");
        }
        return nullptr;
    }
    // About what the driver's queue can hold of whole packets' frames.
    adapter->buffer_pool_ = std::make_shared<SpareBuffers>(ReadSize, 128);
    for (auto& buffer : adapter->read_buffers_) {
        buffer = adapter->buffer_pool_->take();
    }
    adapter->stack_sender_ = std::make_unique<Sender>(*adapter, true);
    adapter->wire_sender_ = std::make_unique<Sender>(*adapter, false);
    adapter->driver_ = driver;
    adapter->handle_ = driver->add_adapter(info, adapter);
    adapter->reader_ = std::thread([raw = adapter.get()] { raw->read_loop(); });
    return adapter;
}

TapAdapter::~TapAdapter() {
    detach();
}

bool TapAdapter::open_stack_side(const TapLinkOptions& options, AdapterInfo& info, std::string* error) {
    std::string failure;
    const bool entered = run_in_network_namespace(
        options.stack_netns,
        [&] {
            tap_fd_ = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
            if (tap_fd_ < 0) {
                failure = system_error("open /dev/net/tun");
                return;
            }
            ifreq request{};
            std::strncpy(request.ifr_name, options.tap_name.c_str(), IFNAMSIZ - 1);
            // The offload header lets the stack hand over whole TCP packets, which the reader splits
            // into frames (one read instead of one per frame, and far less work for the sender).
            request.ifr_flags = IFF_TAP | IFF_NO_PI | IFF_VNET_HDR;
            if (::ioctl(tap_fd_, TUNSETIFF, &request) != 0) {
                failure = system_error("TUNSETIFF " + options.tap_name);
                return;
            }
            int header_size = sizeof(OffloadHeader);
            if (::ioctl(tap_fd_, TUNSETVNETHDRSZ, &header_size) != 0) {
                failure = system_error("TUNSETVNETHDRSZ " + options.tap_name);
                return;
            }
            // Best effort: without it the stack sends frames with complete checksums, one at a time.
            ::ioctl(tap_fd_, TUNSETOFFLOAD, TUN_F_CSUM | TUN_F_TSO4 | TUN_F_TSO6);
            const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            ifreq hardware{};
            std::strncpy(hardware.ifr_name, options.tap_name.c_str(), IFNAMSIZ - 1);
            if (probe >= 0 && ::ioctl(probe, SIOCGIFHWADDR, &hardware) == 0) {
                std::memcpy(info.hardware_address.data(), hardware.ifr_hwaddr.sa_data, 6);
            }
            ifreq mtu{};
            std::strncpy(mtu.ifr_name, options.tap_name.c_str(), IFNAMSIZ - 1);
            if (probe >= 0 && ::ioctl(probe, SIOCGIFMTU, &mtu) == 0) {
                info.mtu = static_cast<std::uint16_t>(mtu.ifr_mtu);
            }
            if (probe >= 0) {
                ::close(probe);
            }
        },
        &failure);
    if (!entered || !failure.empty()) {
        close_fd(tap_fd_);
        if (error) {
            *error = failure;
        }
        return false;
    }
    return true;
}

bool TapAdapter::open_wire_side(const TapLinkOptions& options, std::string* error) {
    packet_fd_ = open_wire_socket(options.wire_netns, options.wire_interface, error);
    if (packet_fd_ < 0) {
        close_fd(tap_fd_);
        return false;
    }
    return true;
}

void TapAdapter::detach() {
    if (detached_.exchange(true)) {
        return;
    }
    if (stop_fd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_fd_, &one, sizeof(one));
    }
    if (reader_.joinable()) {
        // The last reference may be dropped by the reader itself, which cannot join itself.
        reader_.get_id() == std::this_thread::get_id() ? reader_.detach() : reader_.join();
    }
    if (const auto driver = driver_.lock(); driver && handle_ != 0) {
        driver->remove_adapter(handle_);
    }
    for (auto* sender : {stack_sender_.get(), wire_sender_.get()}) {
        if (sender) {
            sender->stop();
        }
    }
    std::scoped_lock lock(read_mutex_, fds_mutex_);
    close_fd(tap_fd_);
    close_fd(packet_fd_);
    close_fd(stop_fd_);
}

void TapAdapter::read_loop() {
    ::pthread_setname_np(::pthread_self(), "morvane-tapread");
    std::array<pollfd, 3> fds{pollfd{tap_fd_, POLLIN, 0}, pollfd{packet_fd_, POLLIN, 0},
                              pollfd{stop_fd_, POLLIN, 0}};
    auto last_frame = std::chrono::steady_clock::now();
    while (true) {
        // Right after frames the reader looks again without sleeping, as the next one of a busy
        // flow comes soon and a sleep would cost each frame a wake-up.
        const bool busy = std::chrono::steady_clock::now() - last_frame < SpinBeforeSleep;
        const int ready = ::poll(fds.data(), fds.size(), busy ? 0 : -1);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (ready == 0) {
            std::this_thread::yield();
            continue;
        }
        if (fds[2].revents != 0) {
            return;
        }
        if (((fds[0].revents | fds[1].revents) & POLLIN) && watchers_.load() != 0) {
            // A waiter watches the sides as well and goes on with what it reads itself; the
            // reader leaves the frames to it, or takes them once it has stopped watching.
            std::this_thread::yield();
            continue;
        }
        if ((fds[0].revents | fds[1].revents) & POLLIN) {
            std::lock_guard lock(read_mutex_);
            if (fds[0].revents & POLLIN) {
                read_stack_frames();
            }
            if (fds[1].revents & POLLIN) {
                read_wire_frames();
            }
        }
        if ((fds[0].revents | fds[1].revents) & (POLLERR | POLLHUP | POLLNVAL)) {
            sides_failed_ = true;
            return;
        }
        last_frame = std::chrono::steady_clock::now();
    }
}

bool TapAdapter::start_watching(std::vector<pollfd>& fds) {
    fds_mutex_.lock_shared();
    if (detached_.load() || sides_failed_.load()) {
        fds_mutex_.unlock_shared();
        return false;
    }
    // The stop descriptor ends the watch when the adapter is detached, which closes the sides
    // only once the watch has let go of them.
    fds.push_back(pollfd{tap_fd_, POLLIN, 0});
    fds.push_back(pollfd{packet_fd_, POLLIN, 0});
    fds.push_back(pollfd{stop_fd_, POLLIN, 0});
    watchers_.fetch_add(1);
    return true;
}

bool TapAdapter::done_watching(std::span<const pollfd> fds) {
    fds_mutex_.unlock_shared();
    // Whatever follows, the reader takes over the sides when this was the last watcher.
    struct Leave {
        std::atomic<int>& watchers;
        ~Leave() { watchers.fetch_sub(1); }
    } leave{watchers_};
    if (fds.size() > 1 && ((fds[0].revents | fds[1].revents) & (POLLERR | POLLHUP | POLLNVAL))) {
        sides_failed_ = true;  // as for the reader: nothing more is read from either side
        return false;
    }
    const bool stack = fds.size() > 0 && (fds[0].revents & POLLIN);
    const bool wire = fds.size() > 1 && (fds[1].revents & POLLIN);
    if (!stack && !wire) {
        return false;
    }
    // Another thread reading the same frames hands them over in a moment: waiting for its lock
    // would sleep, so the waiter looks for the event instead.
    std::unique_lock lock(read_mutex_, std::try_to_lock);
    if (lock && !detached_.load()) {
        if (stack) {
            read_stack_frames();
        }
        if (wire) {
            read_wire_frames();
        }
    }
    return true;
}

// What one wake-up of the reader takes from one side, handed to the driver in order: frames as
// they came, and the frames of whole TCP packets split where they stood.
class TapAdapter::Handover {
public:
    Handover(TapAdapter& adapter, Driver& driver, bool from_stack)
        : adapter_(adapter), driver_(driver), from_stack_(from_stack) {}
    ~Handover() { flush(); }

    // The packet read into the reader's buffer `slot`, after its offload header; it stays in place
    // until the next flush, or goes with its buffer when it is to be split.
    void take(std::size_t slot, std::size_t length) {
        const std::span<std::uint8_t> data(adapter_.read_buffers_[slot].get(), length);
        if (data.size() <= sizeof(OffloadHeader)) {
            return;
        }
        OffloadHeader header;
        std::memcpy(&header, data.data(), sizeof(header));
        const auto packet = data.subspan(sizeof(header));
        if ((header.gso_type & ~OffloadEcn) == OffloadNone) {
            if (header.flags & OffloadNeedsChecksum) {
                complete_partial_checksum(packet, header.checksum_start, header.checksum_offset);
            }
            frames_[count_++] = packet;
            return;
        }
        flush();
        TcpSegmenter segmenter;
        if (!segmenter.begin(packet, header, MaxFrameSize)) {
            const std::span<const std::uint8_t> whole = packet;  // the driver counts it as dropped
            hand(std::span(&whole, 1));
            return;
        }
        auto& buffer = adapter_.read_buffers_[slot];
        auto split =
            std::make_shared<SplitPacket>(adapter_.buffer_pool_, std::move(buffer), packet, segmenter);
        buffer = adapter_.buffer_pool_->take();
        from_stack_ ? driver_.from_stack(adapter_.handle_, std::move(split))
                    : driver_.from_wire(adapter_.handle_, std::move(split));
    }

    void flush() {
        hand(std::span(frames_.data(), count_));
        count_ = 0;
    }

private:
    void hand(std::span<const std::span<const std::uint8_t>> frames) {
        if (frames.empty()) {
            return;
        }
        from_stack_ ? driver_.from_stack(adapter_.handle_, frames)
                    : driver_.from_wire(adapter_.handle_, frames);
    }

    TapAdapter& adapter_;
    Driver& driver_;
    bool from_stack_;
    std::array<std::span<const std::uint8_t>, ReadBatch> frames_;
    std::size_t count_ = 0;
};

void TapAdapter::read_stack_frames() {
    const auto driver = driver_.lock();
    if (!driver) {
        return;
    }
    Handover handover(*this, *driver, true);
    // A TAP device gives one packet per read; what is waiting is taken in one wake-up.
    for (std::size_t i = 0; i < ReadBatch; ++i) {
        const ssize_t length = ::read(tap_fd_, read_buffers_[i].get(), ReadSize);
        if (length <= 0) {
            break;  // EAGAIN: nothing more waits
        }
        handover.take(i, static_cast<std::size_t>(length));
    }
}

void TapAdapter::read_wire_frames() {
    std::array<mmsghdr, ReadBatch> messages{};
    std::array<iovec, ReadBatch> vectors{};
    std::array<sockaddr_ll, ReadBatch> sources{};
    for (std::size_t i = 0; i < ReadBatch; ++i) {
        vectors[i] = {read_buffers_[i].get(), ReadSize};
        msghdr& message = messages[i].msg_hdr;
        message.msg_name = &sources[i];
        message.msg_namelen = sizeof(sources[i]);
        message.msg_iov = &vectors[i];
        message.msg_iovlen = 1;
    }
    const int received = ::recvmmsg(packet_fd_, messages.data(), ReadBatch, MSG_DONTWAIT, nullptr);
    const auto driver = driver_.lock();
    if (received <= 0 || !driver) {
        return;
    }
    Handover handover(*this, *driver, false);
    for (std::size_t i = 0; i < static_cast<std::size_t>(received); ++i) {
        // What this socket itself sent comes back marked outgoing.
        if (sources[i].sll_pkttype != PACKET_OUTGOING) {
            handover.take(i, messages[i].msg_len);
        }
    }
}

void TapAdapter::transmit(std::span<const std::uint8_t> frame) {
    wire_sender_->enqueue(std::span(&frame, 1));
}

void TapAdapter::transmit_batch(std::span<const std::span<const std::uint8_t>> frames) {
    wire_sender_->enqueue(frames);
}

void TapAdapter::indicate(std::span<const std::uint8_t> frame) {
    stack_sender_->enqueue(std::span(&frame, 1));
}

void TapAdapter::indicate_batch(std::span<const std::span<const std::uint8_t>> frames) {
    stack_sender_->enqueue(frames);
}

void TapAdapter::send_to_wire(std::span<const std::span<const std::uint8_t>> frames) {
    thread_local std::array<GatheredPacket, ReadBatch> packets;
    std::shared_lock lock(fds_mutex_);
    if (packet_fd_ < 0) {
        return;
    }
    std::array<mmsghdr, ReadBatch> messages{};
    for (std::size_t next = 0; next < frames.size();) {
        std::size_t count = 0;
        for (; count < ReadBatch && next < frames.size(); ++count) {
            next += packets[count].take(frames.subspan(next));
            messages[count].msg_hdr = msghdr{};
            messages[count].msg_hdr.msg_iov = packets[count].parts();
            messages[count].msg_hdr.msg_iovlen = packets[count].part_count();
        }
        // A frame the socket refuses is lost as on a wire; the rest still go.
        for (std::size_t sent = 0; sent < count;) {
            const int done =
                ::sendmmsg(packet_fd_, messages.data() + sent, static_cast<unsigned>(count - sent), 0);
            sent += done > 0 ? static_cast<std::size_t>(done) : 1;
        }
    }
}

void TapAdapter::send_to_stack(std::span<const std::span<const std::uint8_t>> frames) {
    thread_local GatheredPacket packet;
    std::shared_lock lock(fds_mutex_);
    if (tap_fd_ < 0) {
        return;
    }
    for (std::size_t next = 0; next < frames.size();) {
        next += packet.take(frames.subspan(next));
        [[maybe_unused]] const auto written = ::writev(tap_fd_, packet.parts(), packet.part_count());
    }
}

}  // namespace ndisapi
