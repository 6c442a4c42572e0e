#pragma once

#include <linux/netlink.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace nfapi::detail {

// One nfnetlink request as the kernel reads it: the netlink header, the subsystem's general
// header, then attributes, nested ones included.
class NfnetlinkRequest {
public:
    NfnetlinkRequest(std::uint8_t subsystem, std::uint8_t type, std::uint8_t family, std::uint16_t resource,
                     std::uint32_t sequence, std::uint16_t flags);

    template <class Value>
    void attribute(std::uint16_t type, const Value& value) {
        raw_attribute(type, &value, sizeof(Value));
    }
    void raw_attribute(std::uint16_t type, const void* value, std::size_t length);
    // The attributes added until end_nested(the answer) go inside this one.
    std::size_t begin_nested(std::uint16_t type);
    void end_nested(std::size_t start);

    bool send_on(int socket);

private:
    void append(const void* data, std::size_t length);

    std::vector<unsigned char> bytes_;
};

// Each whole netlink message of what one recv() returned.
template <class Visit>
void for_each_netlink_message(const unsigned char* buffer, std::size_t length, Visit visit) {
    std::size_t offset = 0;
    while (offset + sizeof(nlmsghdr) <= length) {
        const auto* message = reinterpret_cast<const nlmsghdr*>(buffer + offset);
        if (message->nlmsg_len < sizeof(nlmsghdr) || message->nlmsg_len > length - offset) {
            return;
        }
        visit(message);
        offset += NLMSG_ALIGN(message->nlmsg_len);
    }
}

// Waits up to `wait` for the kernel's answer to request `sequence`: 0 or an errno value
// (ETIMEDOUT when none came). Every other message that comes first goes to on_other.
int await_netlink_ack(int socket, std::uint32_t sequence, std::chrono::milliseconds wait,
                      const std::function<void(const nlmsghdr*)>& on_other = {});

}  // namespace nfapi::detail
