#pragma once

#include <netinet/in.h>

#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "proxy/connection_info.h"

class App;
class Connection;
struct ProxyConnOwner;
struct ProxyRule;

struct TcpBlockKey {
    bool is_ipv4 = false;          // the connection's remote address is IPv4
    std::uint16_t local_port = 0;  // the application's local port, host order
    bool operator==(const TcpBlockKey&) const = default;
};

struct UdpBlockKey {
    std::uint16_t local_port = 0;  // host order
    boost::asio::ip::address remote_address;
    bool operator==(const UdpBlockKey&) const = default;
};

template <>
struct std::hash<TcpBlockKey> {
    std::size_t operator()(const TcpBlockKey& key) const noexcept;
};
template <>
struct std::hash<UdpBlockKey> {
    std::size_t operator()(const UdpBlockKey& key) const noexcept;
};

struct TcpProtocolControlBlock {
    App* app = nullptr;
    ConnectionInfo info;  // as the application made it, before any redirection
    int state = 0;        // handshake and teardown state of the frame path
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    std::uint64_t endpoint_id = 0;
};

struct UdpProtocolControlBlock {
    App* app = nullptr;
    ConnectionInfo info;
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    std::weak_ptr<Connection> connection;
    std::shared_ptr<std::mutex> is_connection_being_created = std::make_shared<std::mutex>();
    std::optional<std::chrono::steady_clock::time_point> intercepted_at;
    std::shared_ptr<std::uint8_t[]> udp_options;
    std::uint64_t endpoint_id = 0;
};

// One upstream datagram of the NetFilter path: a malloc'ed block with the payload after the header.
struct QueuedDatagram {
    int family = 0;                // AF_INET or AF_INET6
    std::uint16_t local_port = 0;  // the application's, host order
    sockaddr_in6 remote{};         // where the application sent to (a sockaddr_in for IPv4)
    const char* payload = nullptr;
    std::size_t length = 0;

    // Null when the memory cannot be had.
    static QueuedDatagram* make(int family, std::uint16_t local_port, const sockaddr* remote,
                                const char* data, std::size_t length);
};

// The tables of diverted flows shared by the packet filter (writer) and the local server.
struct ProtocolControlBlocks {
    static constexpr std::size_t max_upstream_queue = 1024;

    ProtocolControlBlocks();
    ~ProtocolControlBlocks();
    ProtocolControlBlocks(const ProtocolControlBlocks&) = delete;
    ProtocolControlBlocks& operator=(const ProtocolControlBlocks&) = delete;

    std::mutex tcp_lock;  // every reader and writer takes it exclusively
    std::unordered_map<TcpBlockKey, TcpProtocolControlBlock> tcp_blocks;
    std::mutex udp_mutex;
    std::unordered_map<UdpBlockKey, UdpProtocolControlBlock> udp_blocks;
    std::mutex upstream_mutex;
    std::deque<QueuedDatagram*> upstream_queue;
    std::function<void()> on_upstream_datagrams;  // set once before the worker starts

    // Appends the record unless the queue is full; true when it was queued (the queue then owns it).
    // Calls on_upstream_datagrams when the queue was empty before.
    [[nodiscard]] bool queue_upstream(QueuedDatagram* datagram);
    // True while the relay carries the flow: its relayed connection is open and its App still on.
    // Takes udp_mutex.
    bool relays_udp_flow(const UdpBlockKey& key);
};
