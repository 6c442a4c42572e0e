#pragma once

#include <cstddef>
#include <cstdint>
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

}  // namespace nfapi::detail
