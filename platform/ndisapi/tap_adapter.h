#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ndisapi/adapter_link.h"
#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/event.h"
#include "platform/ndisapi/offload_frames.h"
#include "platform/ndisapi/spare_buffers.h"

namespace ndisapi {

struct TapLinkOptions {
    std::string stack_netns;     // namespace of the TAP device (path); empty: the caller's
    std::string tap_name;        // a TAP device there; made for the link when missing
    std::string wire_netns;      // namespace of the wire interface (path); empty: the caller's
    std::string wire_interface;  // an existing interface there, such as one end of a veth pair
    std::string adapter_name;    // the name in the adapter list; the TAP name when empty
};

// An adapter whose protocol stack is the kernel's, through a TAP device, and
// whose network is an interface reached through a packet socket. Frames the
// kernel sends through the TAP device come from the stack; frames arriving on
// the interface come from the wire. Meant for namespaces that tests make: the
// link configures no interface itself. A thread waiting on the adapter's packet event reads
// both sides itself as well (FrameFeed), so a lone frame reaches the program without the
// reader's hand-over.
class TapAdapter final : public AdapterLink, public FrameFeed {
public:
    // Opens both sides, binds the adapter (hardware address: the TAP device's)
    // and starts reading; null with the reason in *error when a side cannot be opened.
    static std::shared_ptr<TapAdapter> attach(const std::shared_ptr<Driver>& driver,
                                              const TapLinkOptions& options, std::string* error);
    ~TapAdapter() override;

    AdapterHandle handle() const { return handle_; }
    // Stops reading, unbinds the adapter and closes both sides.
    void detach();

    // Frames to either side are queued, as a card's send ring takes them, and leave from that
    // side's sender thread: the caller does not wait for the receiving stack's work, which the
    // kernel does in the sending thread, and the two sides' frames are sent side by side. A full
    // ring makes the caller wait for room. A few frames with none waiting before them leave at
    // once from the caller's thread.
    void transmit(std::span<const std::uint8_t> frame) override;
    void indicate(std::span<const std::uint8_t> frame) override;
    void transmit_batch(std::span<const std::span<const std::uint8_t>> frames) override;
    void indicate_batch(std::span<const std::span<const std::uint8_t>> frames) override;

    // Both sides and the stop descriptor, open until done_watching; false once detached or failed.
    bool start_watching(std::vector<pollfd>& fds) override;
    // Reads the sides the watch found ready, unless detached meanwhile or another thread is.
    bool done_watching(std::span<const pollfd> fds) override;

    // Frames taken from one side per wake-up of the reader.
    static constexpr std::size_t ReadBatch = 16;
    // Frames each side's send ring holds.
    static constexpr std::size_t SendRing = 256;

private:
    bool open_stack_side(const TapLinkOptions& options, AdapterInfo& info, std::string* error);
    bool open_wire_side(const TapLinkOptions& options, std::string* error);
    void read_loop();
    // Each reads what is waiting, up to a batch, into the reader's buffers and hands it over at once.
    void read_stack_frames();
    void read_wire_frames();
    // One sendmmsg for up to a batch of frames on the wire side, runs of one TCP flow joined.
    void send_to_wire(std::span<const std::span<const std::uint8_t>> frames);
    // Runs of one TCP flow's frames go to the stack as one packet, as a card's receive coalescing does.
    void send_to_stack(std::span<const std::span<const std::uint8_t>> frames);
    class Handover;
    class SplitPacket;
    class Sender;

    std::weak_ptr<Driver> driver_;
    AdapterHandle handle_ = 0;
    int tap_fd_ = -1;
    int packet_fd_ = -1;
    int stop_fd_ = -1;
    // Held shared while a side is written or watched, exclusively while closing.
    std::shared_mutex fds_mutex_;
    // Held while a side is read (by the reader or a waiter) and while closing.
    std::mutex read_mutex_;
    // Room for ReadBatch packets, for whoever holds read_mutex_; a buffer whose packet is queued to be split
    // as the program reads it goes with it and is replaced from the pool, to which it comes back.
    std::array<SpareBuffers::Buffer, ReadBatch> read_buffers_;
    std::shared_ptr<SpareBuffers> buffer_pool_;
    std::thread reader_;
    std::atomic<bool> detached_{false};
    std::atomic<int> watchers_{0};           // waiters between start_watching and done_watching
    std::atomic<bool> sides_failed_{false};  // a side reported an error: no more reading, no more watching

    std::unique_ptr<Sender> stack_sender_;
    std::unique_ptr<Sender> wire_sender_;
};

}  // namespace ndisapi
