#include "platform/ndisapi/memory_adapter.h"

namespace ndisapi {

std::shared_ptr<MemoryAdapter> MemoryAdapter::attach(const std::shared_ptr<Driver>& driver,
                                                     const AdapterInfo& info) {
    auto adapter = std::make_shared<MemoryAdapter>();
    adapter->driver_ = driver;
    adapter->handle_ = driver->add_adapter(info, adapter);
    return adapter;
}

void MemoryAdapter::detach() {
    if (const auto driver = driver_.lock()) {
        driver->remove_adapter(handle_);
    }
}

void MemoryAdapter::send_from_stack(const Frame& frame, const std::optional<FrameOwner>& owner) {
    if (owner) {
        record_frame_owner(frame, *owner);
    }
    if (const auto driver = driver_.lock()) {
        driver->from_stack(handle_, frame);
    }
}

void MemoryAdapter::deliver_from_wire(const Frame& frame) {
    if (const auto driver = driver_.lock()) {
        driver->from_wire(handle_, frame);
    }
}

void MemoryAdapter::transmit(std::span<const std::uint8_t> frame) {
    {
        std::lock_guard lock(mutex_);
        transmitted_.emplace_back(frame.begin(), frame.end());
    }
    arrived_.notify_all();
}

void MemoryAdapter::indicate(std::span<const std::uint8_t> frame) {
    {
        std::lock_guard lock(mutex_);
        indicated_.emplace_back(frame.begin(), frame.end());
    }
    arrived_.notify_all();
}

std::optional<MemoryAdapter::Frame> MemoryAdapter::take_transmitted(std::chrono::milliseconds wait) {
    return take(transmitted_, wait);
}

std::optional<MemoryAdapter::Frame> MemoryAdapter::take_indicated(std::chrono::milliseconds wait) {
    return take(indicated_, wait);
}

std::optional<MemoryAdapter::Frame> MemoryAdapter::take(std::deque<Frame>& queue,
                                                        std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, wait, [&] { return !queue.empty(); })) {
        return std::nullopt;
    }
    Frame frame = std::move(queue.front());
    queue.pop_front();
    return frame;
}

}  // namespace ndisapi
