/*
 * Moves datagrams between a real UDP socket and the simulated process that owns it. Both
 * directions go through route, which drops what a rule blocks, offers what is to be filtered to
 * the handler and posts the rest to the out_ or in_ queue. Those queues call back into put_on_wire
 * or hand_over, and the latter fills queue_, from which receive takes. A thread started at the end
 * of open reads the socket until close signals stop_fd_. mutex_ guards queue_, connected_ and
 * closed_.
 */
#include "platform/nfapi/udp_endpoint.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/nfapi/kit.h"

namespace nfapi::detail {

namespace {

// No UDP payload is larger than this, so recvfrom does not cut a datagram short.
constexpr std::size_t MaxDatagram = 65536;
constexpr int Udp = 17;

}  // namespace

std::shared_ptr<UdpEndpoint> UdpEndpoint::open(std::uint32_t pid, const std::wstring& path,
                                               const SocketAddress& bind_to, std::string* error) {
    std::shared_ptr<UdpEndpoint> endpoint(new UdpEndpoint);
    endpoint->fd_ = ::socket(bind_to.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    endpoint->stop_fd_ = ::eventfd(0, EFD_CLOEXEC);
    sockaddr_storage bound{};
    socklen_t bound_length = sizeof(bound);
    // On failure id_ is still 0, so close, called by the destructor, returns early without a
    // udpClosed, and the destructor then frees whichever descriptors were opened.
    if (endpoint->fd_ < 0 || endpoint->stop_fd_ < 0 ||
        ::bind(endpoint->fd_, bind_to.get(), bind_to.length()) != 0 ||
        ::getsockname(endpoint->fd_, reinterpret_cast<sockaddr*>(&bound), &bound_length) != 0) {
        if (error) {
            *error = std::string("cannot open a UDP socket: ") + std::strerror(errno);
        }
        return nullptr;
    }
    Kit& kit = Kit::instance();
    endpoint->id_ = kit.next_endpoint_id();
    endpoint->pid_ = pid;
    endpoint->path_ = path;
    endpoint->local_ = SocketAddress::from_system(reinterpret_cast<sockaddr*>(&bound), bound_length);
    kit.remember_process(pid, path);
    for (const bool inbound : {false, true}) {
        // The endpoint owns the queues and the queues own these callbacks; a shared pointer here
        // would be a cycle that keeps all of them alive. Once the endpoint is gone, lock gives
        // null and the callback returns false.
        const std::weak_ptr<UdpEndpoint> weak = endpoint;
        (inbound ? endpoint->in_ : endpoint->out_) = DatagramQueue::make(
            kit.timers(), kit.flow_controls(), endpoint->id_, inbound,
            [weak, inbound](const SocketAddress& remote, const char* data, std::size_t length) {
                const auto self = weak.lock();
                return self && (inbound ? self->hand_over(remote, data, length)
                                        : self->put_on_wire(remote, data, length));
            });
    }
    // Registered before udpCreated, so that the kit knows the id by the time the handler receives
    // it.
    kit.add_udp(endpoint);
    NF_UDP_CONN_INFO info = endpoint->conn_info();
    kit.dispatch(
        endpoint->id_,
        [&](NF_EventHandler* handler) {
            if (handler) {
                handler->udpCreated(endpoint->id_, &info);
            }
        },
        true);
    // Started last, because an arriving datagram needs the queues and the id at once. The raw
    // pointer does not keep the endpoint alive, which lets the destructor run and stop the thread
    // through close.
    endpoint->receiver_ = std::thread([raw = endpoint.get()] { raw->receive_loop(); });
    return endpoint;
}

// The descriptors are closed here and not in close, because a queue callback that still holds a
// reference may be using fd_, whose number the system could otherwise give to another file.
UdpEndpoint::~UdpEndpoint() {
    close();
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (stop_fd_ >= 0) {
        ::close(stop_fd_);
    }
}

NF_UDP_CONN_INFO UdpEndpoint::conn_info() const {
    NF_UDP_CONN_INFO info{};
    info.processId = pid_;
    info.ip_family = local_.ip_family();
    local_.to_record(info.localAddress);
    return info;
}

// The real socket is not connected; the peer is just remembered for connected(). The handler may
// replace the remote address in the request, and that replacement is what gets stored. A refusal
// leaves an earlier peer in place.
bool UdpEndpoint::connect(const SocketAddress& remote) {
    Kit& kit = Kit::instance();
    const auto flags = kit.match({Udp, DirectionOut, &local_, &remote, &path_}, false).value_or(NF_ALLOW);
    if (flags & NF_BLOCK) {
        return false;
    }
    NF_UDP_CONN_REQUEST request{};
    request.processId = pid_;
    request.ip_family = local_.ip_family();
    local_.to_record(request.localAddress);
    remote.to_record(request.remoteAddress);
    if (flags & NF_INDICATE_CONNECT_REQUESTS) {
        kit.dispatch(
            id_,
            [&](NF_EventHandler* handler) {
                if (handler) {
                    handler->udpConnectRequest(id_, &request);
                }
            },
            true);
    }
    if (request.filteringFlag & NF_BLOCK) {
        return false;
    }
    // Locked only after the dispatch, so the handler is not called with mutex_ held.
    std::lock_guard lock(mutex_);
    connected_ = SocketAddress::from_record(request.remoteAddress, request.ip_family);
    return true;
}

std::optional<SocketAddress> UdpEndpoint::connected() const {
    std::lock_guard lock(mutex_);
    return connected_;
}

// Copies the bytes, so the caller may reuse its buffer as soon as this returns.
void UdpEndpoint::send(const SocketAddress& remote, const char* data, std::size_t length) {
    route(true, remote, std::vector<char>(data, data + length));
}

void UdpEndpoint::route(bool outbound, const SocketAddress& remote, std::vector<char> data) {
    Kit& kit = Kit::instance();
    const std::int32_t direction = outbound ? DirectionOut : DirectionIn;
    const auto flags = kit.match({Udp, direction, &local_, &remote, &path_}, false).value_or(NF_ALLOW);
    if (flags & NF_BLOCK) {
        return;
    }
    // Held by the callback below, so the endpoint outlives a dispatch that runs later.
    auto self = shared_from_this();
    const auto go_on = [self, outbound, remote](const std::vector<char>& bytes) {
        if (outbound) {
            self->post_send(remote, bytes.data(), bytes.size());
        } else {
            self->deliver(remote, bytes.data(), bytes.size());
        }
    };
    // The handler sees a datagram only when the rule asks for filtering and the endpoint filters
    // this remote.
    if ((flags & NF_FILTER) == 0 || !filtering_for(remote)) {
        go_on(data);
        return;
    }
    // The callback may run after route has returned, so the bytes move into storage that it
    // shares.
    auto copy = std::make_shared<std::vector<char>>(std::move(data));
    kit.dispatch(
        id_,
        [self, outbound, remote, copy, go_on](NF_EventHandler* handler) {
            // A datagram shown to the handler goes no further by itself; it continues when the
            // program posts it back. Without a handler it passes as if unfiltered.
            if (handler) {
                show_datagram(*handler, self->id_, outbound, remote, *copy);
            } else {
                go_on(*copy);
            }
        },
        false);
}

// Goes straight to the queue and not through route, so a datagram the program posts is not matched
// or offered to the handler again.
NF_STATUS UdpEndpoint::post_send(const SocketAddress& remote, const char* data, std::size_t length) {
    return out_->post(remote, data, length);
}

// Reports success whatever the inbound queue does with the datagram, whereas post_send passes its
// queue's status on.
NF_STATUS UdpEndpoint::post_receive(const SocketAddress& remote, const char* data, std::size_t length) {
    deliver(remote, data, length);
    return NF_STATUS_SUCCESS;
}

void UdpEndpoint::deliver(const SocketAddress& source, const char* data, std::size_t length) {
    in_->post(source, data, length);
}

bool UdpEndpoint::put_on_wire(const SocketAddress& remote, const char* data, std::size_t length) {
    Kit::instance().show_ip_packet(id_, true, Udp, local_, remote, data, length);
    return ::sendto(fd_, data, length, 0, remote.get(), remote.length()) >= 0;
}

bool UdpEndpoint::hand_over(const SocketAddress& source, const char* data, std::size_t length) {
    {
        // The lock is released before the packet is shown and taken again to queue it, so mutex_
        // is not held during the call into the kit.
        std::lock_guard lock(mutex_);
        if (closed_) {
            return false;
        }
    }
    Kit::instance().show_ip_packet(id_, false, Udp, local_, source, data, length);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({source, std::vector<char>(data, data + length)});
    }
    arrived_.notify_all();
    return true;
}

std::optional<UdpEndpoint::Datagram> UdpEndpoint::receive(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Closing ends the wait but does not discard what has arrived. With two datagrams queued at
    // close, the next two calls return them and the third returns nullopt without waiting.
    if (!arrived_.wait_for(lock, timeout, [&] { return !queue_.empty() || closed_; }) || queue_.empty()) {
        return std::nullopt;
    }
    Datagram datagram = std::move(queue_.front());
    queue_.pop_front();
    return datagram;
}

void UdpEndpoint::receive_loop() {
    std::array<pollfd, 2> fds{pollfd{fd_, POLLIN, 0}, pollfd{stop_fd_, POLLIN, 0}};
    std::vector<char> buffer(MaxDatagram);
    while (true) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Checked before the socket, so a stop wins over datagrams that are still unread.
        if (fds[1].revents != 0) {
            return;
        }
        if ((fds[0].revents & POLLIN) == 0) {
            continue;
        }
        sockaddr_storage from{};
        socklen_t from_length = sizeof(from);
        const ssize_t length = ::recvfrom(fd_, buffer.data(), buffer.size(), 0,
                                          reinterpret_cast<sockaddr*>(&from), &from_length);
        // A length of 0 is a valid empty datagram and is passed on; a failed read is skipped and
        // the loop goes on.
        if (length >= 0) {
            route(false, SocketAddress::from_system(reinterpret_cast<sockaddr*>(&from), from_length),
                  std::vector<char>(buffer.begin(), buffer.begin() + length));
        }
    }
}

void UdpEndpoint::close() {
    {
        std::lock_guard lock(mutex_);
        if (closed_ || id_ == 0) {
            return;  // closed already, or never opened
        }
        // Set first, so that a second close returns early and hand_over refuses datagrams released
        // from now on.
        closed_ = true;
    }
    arrived_.notify_all();
    const std::uint64_t one = 1;
    // An eventfd takes an 8-byte count. Nothing reads it back, so stop_fd_ stays readable and the
    // loop sees it even if it was busy at this moment.
    [[maybe_unused]] const auto written = ::write(stop_fd_, &one, sizeof(one));
    if (receiver_.joinable()) {
        // A thread cannot join itself, so when close runs on the receiver thread that thread is
        // detached instead.
        receiver_.get_id() == std::this_thread::get_id() ? receiver_.detach() : receiver_.join();
    }
    // Closed after the join, since until then receive_loop could still post to them through route.
    out_->close();
    in_->close();
    Kit& kit = Kit::instance();
    kit.remove_udp(id_);
    NF_UDP_CONN_INFO info = conn_info();
    kit.dispatch(
        id_,
        [&](NF_EventHandler* handler) {
            if (handler) {
                handler->udpClosed(id_, &info);
            }
        },
        true);
}

}  // namespace nfapi::detail
