#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace ndisapi {

// Buffers of one size kept for reuse, so that a frame path allocates only until it has reached
// its usual depth. Safe to use from several threads.
class SpareBuffers {
public:
    using Buffer = std::unique_ptr<std::uint8_t[]>;

    SpareBuffers(std::size_t size, std::size_t max_spare) : size_(size), max_spare_(max_spare) {}

    // A spare buffer, or a new one (its bytes unset).
    Buffer take() {
        {
            std::lock_guard lock(mutex_);
            if (!spare_.empty()) {
                Buffer buffer = std::move(spare_.back());
                spare_.pop_back();
                return buffer;
            }
        }
        return std::make_unique_for_overwrite<std::uint8_t[]>(size_);
    }

    // Keeps the buffers (null ones skipped) while there is room for them, under one lock; a range
    // of references to buffers, which are moved from.
    template <class Range>
    void give_back(Range&& buffers) {
        std::lock_guard lock(mutex_);
        for (Buffer& buffer : buffers) {
            if (buffer && spare_.size() < max_spare_) {
                spare_.push_back(std::move(buffer));
            }
        }
    }
    void give_back(Buffer buffer) { give_back(std::span(&buffer, 1)); }

private:
    const std::size_t size_;
    const std::size_t max_spare_;
    std::mutex mutex_;
    std::vector<Buffer> spare_;
};

}  // namespace ndisapi
