#pragma once

#include <cstdint>
#include <span>

namespace ndisapi {

// The two sides of one adapter outside the driver: the network (wire) and the
// protocol stack. The driver hands each side the frames it lets through; the
// link feeds the driver what each side produces (Driver::from_stack, from_wire).
class AdapterLink {
public:
    // Links are owned by the driver's adapter entries and their makers.
    virtual ~AdapterLink() = default;
    // Puts a frame on the network, as the adapter transmits it.
    virtual void transmit(std::span<const std::uint8_t> frame) = 0;
    // Hands a frame to the protocol stack, as if the adapter had received it.
    virtual void indicate(std::span<const std::uint8_t> frame) = 0;
    // Several frames at once, in order; a link that can hand them over together does so.
    virtual void transmit_batch(std::span<const std::span<const std::uint8_t>> frames) {
        for (const auto& frame : frames) {
            transmit(frame);
        }
    }
    virtual void indicate_batch(std::span<const std::span<const std::uint8_t>> frames) {
        for (const auto& frame : frames) {
            indicate(frame);
        }
    }
};

}  // namespace ndisapi
