#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/nfapi/kit_call.h"
#include "platform/nfapi/nfapi.h"
#include "platform/nfapi/socket_address.h"

// The simulated machine behind the kit: a test acts as a process that opens
// TCP connections and UDP sockets. The kit offers them to its handler as its
// rules say and then uses real sockets: a TCP connection really connects to
// whatever address the handler left, and each UDP socket is one real socket.
// Sockets bind to the loopback address of their family unless told otherwise,
// so nothing leaves the machine.

namespace nfapi {
namespace detail {
class UdpEndpoint;
}

namespace simulation {

using Milliseconds = std::chrono::milliseconds;

struct Process {
    std::uint32_t pid = 0;
    std::wstring path;  // the executable; its file name is what rules name
};

class TcpConnection {
public:
    enum class State { Connected, Blocked, Failed };
    enum class ReadStatus { Data, Timeout, Closed, Reset };
    struct Read {
        ReadStatus status = ReadStatus::Timeout;
        std::vector<std::uint8_t> data;
    };

    // Connects as the process: rules, then the handler's connect request, then the real connect.
    static std::shared_ptr<TcpConnection> connect(const Process& process,
                                                  const boost::asio::ip::tcp::endpoint& remote);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    State state() const { return state_; }
    ENDPOINT_ID id() const { return id_; }
    boost::asio::ip::tcp::endpoint local_endpoint() const;
    // Where the connection really went (the handler may have changed it).
    boost::asio::ip::tcp::endpoint connected_to() const;

    // Blocks while the flow control holds the bytes back.
    bool send(std::span<const std::uint8_t> data);
    // What arrived, as much as the flow control lets through before the timeout.
    Read receive(std::size_t max, Milliseconds timeout);
    // Sends FIN; receiving goes on.
    void shutdown_send();
    // Closes the connection; the handler hears tcpClosed for an offered one.
    void close();
    // Closes with a reset.
    void abort();

private:
    TcpConnection() = default;
    void closed_by_process(bool reset);

    State state_ = State::Failed;
    ENDPOINT_ID id_ = 0;
    int fd_ = -1;
    bool offered_ = false;  // the handler saw the connect request
    std::wstring path_;
    NF_TCP_CONN_INFO info_{};
    detail::SocketAddress local_;
    detail::SocketAddress target_;
    std::vector<std::uint8_t> held_;  // received, waiting for the flow control
};

class UdpSocket {
public:
    struct Datagram {
        boost::asio::ip::udp::endpoint source;
        std::vector<std::uint8_t> data;
    };

    // A new socket of the process; the handler hears udpCreated. Null when no socket can be made.
    static std::shared_ptr<UdpSocket> open(const Process& process, bool ipv6 = false);
    static std::shared_ptr<UdpSocket> open(const Process& process,
                                           const boost::asio::ip::udp::endpoint& bind_to);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    ENDPOINT_ID id() const;
    boost::asio::ip::udp::endpoint local_endpoint() const;
    // Connects as the process (the handler may redirect it); false when refused.
    bool connect(const boost::asio::ip::udp::endpoint& remote);
    void send_to(const boost::asio::ip::udp::endpoint& remote, std::span<const std::uint8_t> data);
    // Sends to the connected address; nothing when not connected.
    void send(std::span<const std::uint8_t> data);
    std::optional<Datagram> receive(Milliseconds timeout);
    // The handler hears udpClosed.
    void close();

    // What the program set for this socket.
    bool filtering() const;
    std::size_t remote_address_rules() const;

private:
    explicit UdpSocket(std::shared_ptr<detail::UdpEndpoint> endpoint) : endpoint_(std::move(endpoint)) {}

    std::shared_ptr<detail::UdpEndpoint> endpoint_;
};

// Control of the kit for tests.

struct FlowControl {
    NF_FLOWCTL_DATA limits{};
    std::optional<NF_FCQUEUE_PARAMS> queue;
    NF_FLOWCTL_STAT stat{};
};

// The next `times` calls answer `status` without doing anything.
void fail_next(KitCall call, NF_STATUS status, int times = 1);
void set_extensions_version(std::uint32_t version);
// How many handler threads the next nf_init starts (at least 1; 4 by default).
void set_handler_threads(int count);
std::vector<NF_RULE_EX> rules();
NF_IPEventHandler* ip_event_handler();
std::map<std::uint32_t, FlowControl> flow_controls();
// The flow control an endpoint is under; 0: none.
std::uint32_t flow_control_of(ENDPOINT_ID id, bool tcp);
// Frees the kit and forgets failures, processes and settings.
void reset();

}  // namespace simulation
}  // namespace nfapi
