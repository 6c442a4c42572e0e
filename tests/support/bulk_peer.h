#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A loopback far end for bulk transfers, on threads of its own. A TCP client
// that sends 'D' first gets bytes without end; one that sends 'U' first has
// everything after it read and counted. Datagrams to its UDP port, on the same
// number, are counted. It never ends a connection itself.
class BulkPeer {
public:
    static constexpr char Download = 'D';
    static constexpr char Upload = 'U';

    // Listens on the IPv4 address, at the port given (0: any free one).
    explicit BulkPeer(const std::string& address = "127.0.0.1", std::uint16_t port = 0);
    ~BulkPeer();
    BulkPeer(const BulkPeer&) = delete;
    BulkPeer& operator=(const BulkPeer&) = delete;

    std::uint16_t port() const { return port_; }
    // Bytes read from uploading connections, and of datagrams.
    std::uint64_t uploaded() const { return uploaded_.load(); }
    std::uint64_t datagram_bytes() const { return datagram_bytes_.load(); }

private:
    void accept_loop();
    void serve(int fd);
    void receive_datagrams();

    int listener_ = -1;
    int udp_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::uint64_t> uploaded_{0};
    std::atomic<std::uint64_t> datagram_bytes_{0};
    std::mutex mutex_;  // guards the connections
    std::vector<int> connections_;
    std::vector<std::thread> servers_;
    std::thread acceptor_;
    std::thread datagrams_;
};

}  // namespace testing_support
