#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/nfapi/socket_address.h"

namespace nfapi::detail {

// The process that holds a socket.
struct SocketOwner {
    std::uint32_t pid = 0;
    std::wstring path;        // the executable's path
    std::uint64_t inode = 0;  // the socket's
};

// Finds which process holds a TCP or UDP socket of the caller's network
// namespace: sock_diag names the socket, /proc/<pid>/fd the process. Safe to
// use from several threads.
class SocketOwners {
public:
    explicit SocketOwners(std::string proc_root = "/proc");

    // TCP: the socket with exactly these endpoints, in any state. UDP: the socket
    // bound to local (its address or the wildcard, dual-stack IPv6 included)
    // and, if it is connected, connected to remote.
    std::optional<SocketOwner> find(int protocol, const SocketAddress& local, const SocketAddress& remote);
    // Whether a UDP socket with this inode is still bound to local.
    bool udp_socket_open(const SocketAddress& local, std::uint64_t inode);
    // The inodes of every UDP socket of the namespace, from one dump of each family; nothing
    // when the kernel would not tell.
    static std::optional<std::unordered_set<std::uint64_t>> open_udp_sockets();
    // The state (TCP_ESTABLISHED, ...) of the TCP socket with exactly these endpoints; nothing
    // when there is none.
    static std::optional<int> tcp_state(const SocketAddress& local, const SocketAddress& remote);
    // Reads every process's descriptors once, so that later owners are found without it.
    void prime();
    // The process holding the socket; 0 when none can be seen.
    std::uint32_t owner_of(std::uint64_t inode);
    // The path of a process's executable; empty when unknown.
    static std::wstring process_path(std::uint32_t pid);

private:
    struct Process {
        std::vector<std::uint64_t> sockets;  // as last read
        std::int64_t descriptors = -1;       // how many it had then, as its fd folder's size says
    };
    // Reads one process's descriptors again; false when it is gone.
    bool read_process(std::uint32_t pid);
    void forget_process(std::uint32_t pid);
    std::vector<std::uint32_t> running_processes() const;
    std::int64_t descriptor_count(std::uint32_t pid) const;
    // Whether its count of descriptors moved since it was last read (or cannot be told).
    bool descriptors_changed(std::uint32_t pid) const;
    // The owner, when the index has it and it still holds the socket.
    std::uint32_t known_owner(std::uint64_t inode);
    void touch(std::uint32_t pid);

    const std::string proc_root_;
    std::mutex mutex_;                                         // guards what follows
    std::unordered_map<std::uint64_t, std::uint32_t> owners_;  // socket inode to process
    std::unordered_map<std::uint32_t, Process> processes_;
    std::deque<std::uint32_t> recent_;  // the last owners found, newest first
};

}  // namespace nfapi::detail
