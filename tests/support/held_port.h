#pragma once

#include <cstdint>

namespace testing_support {

// Keeps a loopback TCP port (IPv4 and, where the host has it, IPv6) bound without listening,
// so that connections to it are refused and no listener that asks the kernel for any free port
// is given it, while a server that binds it by number with address reuse still can. Lets a test
// take a local server away and bring it back on the same port with tests running beside it.
class HeldPort {
public:
    explicit HeldPort(std::uint16_t port);
    // A port the kernel picks, held from the moment it is picked: a server the code under test
    // binds to it later by number meets no listener another test started in between, as it
    // could with a port found free and let go of.
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    // Whether the IPv4 port is held (the IPv6 one is held where it can be).
    bool held() const { return v4_ >= 0; }
    std::uint16_t port() const { return port_; }

private:
    int v4_ = -1;
    int v6_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace testing_support
