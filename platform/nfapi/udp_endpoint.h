#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/nfapi/datagram_queue.h"
#include "platform/nfapi/kit_udp_endpoint.h"

namespace nfapi::detail {

// One UDP socket of a simulated process: a real socket of the kit, the
// process's receive queue, and the filtering state the handler controls.
class UdpEndpoint : public KitUdpEndpoint, public std::enable_shared_from_this<UdpEndpoint> {
public:
    struct Datagram {
        SocketAddress source;
        std::vector<char> data;
    };

    // Opens and binds the real socket, tells the handler (udpCreated) and starts receiving.
    static std::shared_ptr<UdpEndpoint> open(std::uint32_t pid, const std::wstring& path,
                                             const SocketAddress& bind_to, std::string* error);
    ~UdpEndpoint();

    ENDPOINT_ID id() const override { return id_; }
    const SocketAddress& local() const override { return local_; }

    // The process's side.
    bool connect(const SocketAddress& remote);
    std::optional<SocketAddress> connected() const;
    void send(const SocketAddress& remote, const char* data, std::size_t length);
    std::optional<Datagram> receive(std::chrono::milliseconds timeout);
    void close();

    // The program's side, through the kit's calls.
    NF_STATUS post_send(const SocketAddress& remote, const char* data, std::size_t length) override;
    NF_STATUS post_receive(const SocketAddress& remote, const char* data, std::size_t length) override;

private:
    UdpEndpoint() = default;
    void receive_loop();
    // Sends (outbound) or delivers a datagram as the rules and the endpoint's filtering say:
    // refused, offered to the handler, or straight on.
    void route(bool outbound, const SocketAddress& remote, std::vector<char> data);
    // Into the inbound queue, towards the process as the flow control allows.
    void deliver(const SocketAddress& source, const char* data, std::size_t length);
    // What passed the flow control: sent on the real socket, or queued for the process.
    bool put_on_wire(const SocketAddress& remote, const char* data, std::size_t length);
    bool hand_over(const SocketAddress& source, const char* data, std::size_t length);
    NF_UDP_CONN_INFO conn_info() const;

    ENDPOINT_ID id_ = 0;
    std::uint32_t pid_ = 0;
    std::wstring path_;
    SocketAddress local_;
    int fd_ = -1;
    int stop_fd_ = -1;
    std::thread receiver_;
    std::shared_ptr<DatagramQueue> out_;  // set by open
    std::shared_ptr<DatagramQueue> in_;

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Datagram> queue_;
    std::optional<SocketAddress> connected_;
    bool closed_ = false;
};

}  // namespace nfapi::detail
