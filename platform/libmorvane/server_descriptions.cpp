#include <cstring>
#include <stdexcept>

#include "platform/libmorvane/remote_pings.h"
#include "platform/libmorvane/server_descriptions.h"

namespace libmorvane {

AddressSlot AddressSlot::from_ipv4(std::uint32_t host_order) {
    AddressSlot slot;
    slot.family = 4;
    std::memcpy(slot.bytes.data(), &host_order, sizeof host_order);
    return slot;
}

AddressSlot AddressSlot::from_ipv6(const std::array<std::uint8_t, 16>& bytes) {
    AddressSlot slot;
    slot.family = 6;
    slot.bytes = bytes;
    return slot;
}

std::uint32_t AddressSlot::ipv4_host_order() const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

bool IpGroup::owns_ipv4(std::uint32_t host_order) const {
    for (const auto& subnet : subnets) {
        if (subnet.contains(host_order)) {
            return true;
        }
    }
    return false;
}

RemotePings::ReadGuard::ReadGuard(const RemotePings& owner) : owner_(owner) {
    ++owner_.readers_;
    if (owner_.writing_) {
        --owner_.readers_;
        throw std::logic_error("Mutable reference has been already taken.");
    }
}

RemotePings::ReadGuard::~ReadGuard() {
    --owner_.readers_;
}

RemotePings::WriteGuard::WriteGuard(RemotePings& owner) : owner_(owner) {
    if (owner_.writing_.exchange(true)) {
        throw std::logic_error("Mutable reference has been already taken.");
    }
    if (owner_.readers_ > 0) {
        owner_.writing_ = false;
        throw std::logic_error("Shared reference has been already taken.");
    }
}

RemotePings::WriteGuard::~WriteGuard() {
    owner_.writing_ = false;
}

}  // namespace libmorvane
