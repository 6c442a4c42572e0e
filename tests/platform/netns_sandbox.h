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

// Two network namespaces joined by a veth pair, removed with this object:
//   near: vn0 (11.77.0.2/24, fd77::2/64), where the test's own sockets live;
//   far:  vf0 (11.77.0.1/24, fd77::1/64), the hosts they reach.
// Both have lo up; the IPv6 addresses skip duplicate detection, so they work at once.
class NetnsPair {
public:
    // Null, with the reason in *why_not, where namespaces or veth pairs cannot be made.
    static std::unique_ptr<NetnsPair> create(std::string* why_not);
    ~NetnsPair();
    NetnsPair(const NetnsPair&) = delete;
    NetnsPair& operator=(const NetnsPair&) = delete;

    std::string near_path() const { return "/var/run/netns/" + near_; }
    std::string far_path() const { return "/var/run/netns/" + far_; }

private:
    NetnsPair() = default;

    std::string near_;
    std::string far_;
    std::vector<std::string> made_;
};

// A host with two uplinks to an "internet", each its own veth pair, removed with this object:
//   home:     u1 (02:4d:00:00:01:02, 198.18.1.2/24) and u2 (02:4d:00:00:02:02, 198.18.2.2/24); what
//             leaves from an uplink's address takes that uplink (rules to tables 101 and 102), the
//             rest takes u1;
//   internet: u1p (198.18.1.1/24), u2p (198.18.2.1/24), and 198.18.9.1 on lo, where its services listen.
class NetnsUplinks {
public:
    // Null, with the reason in *why_not, where namespaces or veth pairs cannot be made.
    static std::unique_ptr<NetnsUplinks> create(std::string* why_not);
    ~NetnsUplinks();
    NetnsUplinks(const NetnsUplinks&) = delete;
    NetnsUplinks& operator=(const NetnsUplinks&) = delete;

    const std::string& home() const { return home_; }
    const std::string& internet() const { return internet_; }
    std::string home_path() const { return "/var/run/netns/" + home_; }
    std::string internet_path() const { return "/var/run/netns/" + internet_; }

private:
    NetnsUplinks() = default;

    std::string home_;
    std::string internet_;
    std::vector<std::string> made_;
};

// Runs "ip" with the arguments (no shell); true when it exits with 0.
bool run_ip(std::vector<std::string> arguments);

// Moves the calling thread (and what it starts) into a namespace until destroyed.
class EnteredNetns {
public:
    explicit EnteredNetns(const std::string& path);
    ~EnteredNetns();
    EnteredNetns(const EnteredNetns&) = delete;
    EnteredNetns& operator=(const EnteredNetns&) = delete;

    bool entered() const { return entered_; }  // false: setns failed, the thread stayed

private:
    int original_ = -1;
    bool entered_ = false;
};

}  // namespace testing_support
