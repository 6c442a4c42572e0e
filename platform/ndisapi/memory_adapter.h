#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/ndisapi/adapter_link.h"
#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/frame_owners.h"

namespace ndisapi {

// An adapter whose network and protocol stack are queues that a test drives:
// the test injects frames on either side and reads what the driver (or the
// program through the driver) put on the wire or handed to the stack.
class MemoryAdapter final : public AdapterLink {
public:
    using Frame = std::vector<std::uint8_t>;

    // Binds a new adapter to the driver; it stays bound until detach().
    static std::shared_ptr<MemoryAdapter> attach(const std::shared_ptr<Driver>& driver,
                                                 const AdapterInfo& info);

    AdapterHandle handle() const { return handle_; }
    void detach();

    // The stack sends a frame; with an owner, its connection is recorded as that process's.
    void send_from_stack(const Frame& frame, const std::optional<FrameOwner>& owner = std::nullopt);
    // The network delivers a frame.
    void deliver_from_wire(const Frame& frame);
    // The oldest frame that went to the wire / to the stack, waiting up to `wait` for one.
    std::optional<Frame> take_transmitted(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    std::optional<Frame> take_indicated(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

    void transmit(std::span<const std::uint8_t> frame) override;
    void indicate(std::span<const std::uint8_t> frame) override;

private:
    std::optional<Frame> take(std::deque<Frame>& queue, std::chrono::milliseconds wait);

    std::weak_ptr<Driver> driver_;
    AdapterHandle handle_ = 0;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Frame> transmitted_;
    std::deque<Frame> indicated_;
};

}  // namespace ndisapi
