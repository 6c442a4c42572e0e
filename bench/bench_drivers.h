#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "bench/bench_peers.h"

// What the benchmark measures, over any path that carries bytes to the far end.
namespace bench {

// The near end of one path. Every call runs on the thread of context().
class Client {
public:
    virtual ~Client() = default;
    virtual boost::asio::io_context& context() = 0;
    // Sends one small message (a datagram over UDP).
    virtual void send(const char* data, std::size_t size) = 0;
    // Sends this many bytes as fast as the path takes them.
    virtual void stream(std::uint64_t total) = 0;
    // Told of every received chunk.
    std::function<void(std::size_t size)> on_receive;
};

// A plain socket to 127.0.0.1:port (or address:port) on a thread of its own.
class SocketClient : public Client {
public:
    SocketClient(bool tcp, std::uint16_t port,
                 const boost::asio::ip::address& address = boost::asio::ip::make_address("127.0.0.1"));
    ~SocketClient() override;
    boost::asio::io_context& context() override { return io_.context(); }
    void send(const char* data, std::size_t size) override;
    void stream(std::uint64_t total) override;

private:
    void receive();
    void write_more(std::uint64_t left);

    IoThread io_;
    std::optional<boost::asio::ip::tcp::socket> tcp_;
    std::optional<boost::asio::ip::udp::socket> udp_;
    std::vector<char> buffer_;
    std::vector<char> chunk_;
};

struct Latencies {
    double p50_us = 0;
    double p99_us = 0;
    std::size_t lost = 0;  // rounds whose reply did not come within a second
};

// 64-byte messages to an echo, each after the answer to the previous one
// (pace 0) or one per pace interval; percentiles of the round trips. A reply that does not
// come within a second counts as lost and the next round starts; after 20 the run stops.
Latencies ping_pong(Client& client, std::size_t rounds, std::chrono::milliseconds pace);

// Megabytes (10^6) per second from the first byte sent until the sink has all.
double stream_rate(Client& client, FarEnd& far_end, std::uint64_t total);

}  // namespace bench
