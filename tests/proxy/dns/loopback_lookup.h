#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace testing_support {

// A lookup through the system's resolver library with a private resolver state
// that asks only the loopback DNS server at port: the host's configuration is
// read, never changed. The first IPv4 answer for the name, network byte order.
class LoopbackLookup {
public:
    explicit LoopbackLookup(std::uint16_t port) : port_(port) {}
    std::optional<std::uint32_t> operator()(const std::string& name) const;

private:
    std::uint16_t port_;
};

}  // namespace testing_support
