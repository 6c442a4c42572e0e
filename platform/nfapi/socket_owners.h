#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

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
    // TCP: the socket with exactly these endpoints, in any state. UDP: the socket
    // bound to local (its address or the wildcard, dual-stack IPv6 included)
    // and, if it is connected, connected to remote.
    std::optional<SocketOwner> find(int protocol, const SocketAddress& local, const SocketAddress& remote);
    // Whether a UDP socket with this inode is still bound to local.
    bool udp_socket_open(const SocketAddress& local, std::uint64_t inode);
    // The path of a process's executable; empty when unknown.
    static std::wstring process_path(std::uint32_t pid);

private:
    // The process holding the socket; 0 when none can be seen.
    std::uint32_t owner_of(std::uint64_t inode);

    std::mutex mutex_;  // guards owners_
    // Rebuilt from all processes' descriptors when a socket is not in it.
    std::unordered_map<std::uint64_t, std::uint32_t> owners_;
};

}  // namespace nfapi::detail
