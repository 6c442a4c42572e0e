#pragma once

#include <sys/types.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

// The far ends and the yardstick relays of the relay benchmark.
namespace bench {

// An io_context on a thread of its own until destruction.
class IoThread {
public:
    IoThread();
    ~IoThread();
    boost::asio::io_context& context() { return context_; }

private:
    boost::asio::io_context context_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    std::thread thread_;
};

// TCP and UDP echo, and a TCP sink that counts what it receives, on 127.0.0.1 (or the address given).
class FarEnd {
public:
    explicit FarEnd(const boost::asio::ip::address& address = boost::asio::ip::make_address("127.0.0.1"));
    std::uint16_t echo_tcp() const { return echo_tcp_; }
    std::uint16_t echo_udp() const { return echo_udp_; }
    std::uint16_t sink() const { return sink_; }
    // Resolved once the sink has received this many bytes on one connection.
    std::future<void> expect_sunk(std::uint64_t bytes);

    struct State;

private:
    IoThread io_;
    std::shared_ptr<State> state_;
    std::uint16_t echo_tcp_ = 0;
    std::uint16_t echo_udp_ = 0;
    std::uint16_t sink_ = 0;
};

// The simplest careful relay: one hop, one io_context thread, 16 KiB buffers,
// TCP copied both ways and UDP with one socket per client towards the target.
class ReferenceRelay {
public:
    // The targets on 127.0.0.1, or on target_address.
    ReferenceRelay(
        std::uint16_t tcp_target, std::uint16_t udp_target,
        const boost::asio::ip::address& target_address = boost::asio::ip::make_address("127.0.0.1"));
    ~ReferenceRelay();
    std::uint16_t tcp_port() const { return tcp_port_; }
    std::uint16_t udp_port() const { return udp_port_; }

    struct State;

private:
    IoThread io_;
    std::shared_ptr<State> state_;
    std::uint16_t tcp_port_ = 0;
    std::uint16_t udp_port_ = 0;
};

// One socat process relaying a listening port to a target port; none when socat is missing.
class SocatHop {
public:
    static bool available();
    // Throws std::runtime_error when socat exits instead of listening.
    SocatHop(bool tcp, std::uint16_t target, const std::string& target_address = "127.0.0.1");
    ~SocatHop();
    std::uint16_t port() const { return port_; }

private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace bench
