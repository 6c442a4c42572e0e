#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ndisapi {

// The process that sent a frame, as a test declares it when it injects the frame.
struct FrameOwner {
    std::uint32_t pid = 0;
    std::wstring name;
};

// Remembers the owner of the connection an outbound frame belongs to (its
// protocol and source endpoint), for the owner lookups of the simulated machine.
void record_frame_owner(std::span<const std::uint8_t> frame, const FrameOwner& owner);
// The owner recorded for a local TCP (6) or UDP (17) endpoint, if any.
std::optional<FrameOwner> find_frame_owner(std::uint8_t protocol,
                                           const boost::asio::ip::address& local_address,
                                           std::uint16_t local_port);
void clear_frame_owners();

}  // namespace ndisapi
