#pragma once

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Network namespaces made for one test and removed with this object, never
// touching the host's own interfaces:
//   stack: TAP device tap0 (02:77:00:00:00:02, 10.77.0.2/24), left for a TAP adapter to attach to;
//   wire:  vw0, one end of a veth pair, no address (the adapter's packet-socket side);
//   peer:  vp0, the other end (02:77:00:00:00:01, 10.77.0.1/24), a host on the adapter's network.
class NetnsSandbox {
public:
    // Null, with the reason in *why_not, where namespaces, veth pairs or TAP devices cannot be made.
    static std::unique_ptr<NetnsSandbox> create(std::string* why_not);
    ~NetnsSandbox();
    NetnsSandbox(const NetnsSandbox&) = delete;
    NetnsSandbox& operator=(const NetnsSandbox&) = delete;

    std::string stack_path() const { return path(stack_); }
    std::string wire_path() const { return path(wire_); }
    std::string peer_path() const { return path(peer_); }

private:
    NetnsSandbox() = default;
    static std::string path(const std::string& name) { return "/var/run/netns/" + name; }

    std::string stack_;
    std::string wire_;
    std::string peer_;
    std::vector<std::string> made_;
};

}  // namespace testing_support
