#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/nfapi/nfapi.h"
#include "platform/nfapi/socket_address.h"

// What the kit's contract tests on the real backend share: the game's
// processes (copies of socat under a game's name), servers in the far
// namespace, and a handler that records what the kit told it.
namespace capture_testing {

using Clock = std::chrono::steady_clock;
using nfapi::detail::SocketAddress;

SocketAddress address(const std::string& ip, std::uint16_t port);
// A connection-level rule; an empty name matches every process.
nfapi::NF_RULE_EX rule(std::int32_t protocol, std::int32_t direction, std::uint32_t flags,
                       const wchar_t* name);
std::string text(const SocketAddress& address);

// A copy of socat under another name, started with pipes to its standard input and output.
class GameProcess {
public:
    // Null when it cannot be started.
    static std::unique_ptr<GameProcess> start(const std::string& name,
                                              const std::vector<std::string>& arguments);
    ~GameProcess();

    int pid() const { return pid_; }
    bool write(const std::string& text);
    // What the process printed, up to `length` bytes, within the time.
    std::string read(std::size_t length, std::chrono::milliseconds limit);
    // Sends the line and waits for it to come back whole.
    bool echoes(const std::string& line, std::chrono::milliseconds limit = std::chrono::seconds(5));
    void close_input();
    // Whether the process ended within the time.
    bool exited(std::chrono::milliseconds limit);

private:
    GameProcess() = default;
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string folder_;
    bool reaped_ = false;
};

// Servers in the far namespace, on both families: a TCP and a UDP echo, and a TCP and a UDP
// sink that count what they take.
class Servers {
public:
    static constexpr std::uint16_t TcpEcho = 7000;
    static constexpr std::uint16_t UdpEcho = 7001;
    static constexpr std::uint16_t TcpSink = 7002;
    static constexpr std::uint16_t UdpSink = 7003;

    // Opens the sockets in the calling thread's namespace; null with the reason when it cannot.
    static std::unique_ptr<Servers> start(std::string* error);
    ~Servers();
    std::uint64_t tcp_sunk() const { return tcp_sunk_.load(); }
    std::uint64_t udp_sunk() const { return udp_sunk_.load(); }
    // The address of every TCP client the echo and the sink accepted, in order.
    std::vector<std::string> tcp_clients() const;

private:
    Servers() = default;
    void serve();

    std::vector<int> listeners_;
    int udp_echo_ = -1;
    int udp_sink_ = -1;
    int stop_ = -1;
    std::atomic<std::uint64_t> tcp_sunk_{0};
    std::atomic<std::uint64_t> udp_sunk_{0};
    mutable std::mutex clients_mutex_;
    std::vector<std::string> tcp_clients_;
    std::thread thread_;
};

// One event the handler heard.
struct Event {
    std::string kind;  // "tcpConnectRequest", "tcpConnected", "tcpClosed", "udpCreated", "udpSend", ...
    nfapi::ENDPOINT_ID id = 0;
    std::uint32_t pid = 0;
    SocketAddress local;
    SocketAddress remote;
    Clock::time_point at = Clock::now();
};

// Records every event; a connect request or a new UDP socket goes through the test's hooks;
// datagrams are posted on unchanged unless a hook says otherwise.
class RecordingHandler : public nfapi::NF_EventHandler {
public:
    std::function<void(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*)> on_connect_request;
    std::function<void(nfapi::ENDPOINT_ID)> on_udp_created;

    std::vector<Event> events() const;
    std::vector<Event> events_of(std::uint32_t pid) const;
    // Waits until an event of the kind and process is there; the first such.
    std::optional<Event> wait_for(const std::string& kind, std::uint32_t pid,
                                  std::chrono::milliseconds limit = std::chrono::seconds(5));

    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void tcpConnected(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void tcpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void tcpReceive(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpSend(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpCanReceive(nfapi::ENDPOINT_ID) override {}
    void tcpCanSend(nfapi::ENDPOINT_ID) override {}
    void udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_REQUEST*) override {}
    void udpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                    nfapi::NF_UDP_OPTIONS* options) override;
    void udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                 nfapi::NF_UDP_OPTIONS* options) override;
    void udpCanReceive(nfapi::ENDPOINT_ID) override {}
    void udpCanSend(nfapi::ENDPOINT_ID) override {}

private:
    void record(Event event);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Event> events_;
    std::map<nfapi::ENDPOINT_ID, std::uint32_t> udp_owners_;
};

}  // namespace capture_testing
