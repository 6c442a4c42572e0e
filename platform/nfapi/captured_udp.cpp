#include "platform/nfapi/captured_udp.h"

#include <utility>

#include <sys/socket.h>

#include <boost/asio/post.hpp>

#include "platform/nfapi/capture_engine.h"
#include "platform/nfapi/capture_sockets.h"
#include "platform/nfapi/kit.h"

namespace nfapi::capture {

namespace asio = boost::asio;
using error_code = boost::system::error_code;

namespace {

detail::SocketAddress any_address(bool v4) {
    detail::SocketAddress address = loopback(v4, 0);
    if (v4) {
        reinterpret_cast<sockaddr_in*>(&address.storage)->sin_addr.s_addr = htonl(INADDR_ANY);
    } else {
        reinterpret_cast<sockaddr_in6*>(&address.storage)->sin6_addr = in6addr_any;
    }
    return address;
}

std::int64_t now_ticks() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

}  // namespace

CapturedUdp::CapturedUdp(Engine& engine, const detail::SocketAddress& process_socket)
    : engine_(engine), io_(engine.io()), onward_(*io_), local_(process_socket) {}

CapturedUdp::~CapturedUdp() = default;

std::shared_ptr<CapturedUdp> CapturedUdp::open(Engine& engine, const detail::SocketAddress& process_socket,
                                               const FlowOwner& owner) {
    std::shared_ptr<CapturedUdp> endpoint(new CapturedUdp(engine, process_socket));
    const bool v4 = process_socket.is_v4();
    const int fd = open_udp(any_address(v4), false, engine.options().rules.kit_mark, nullptr);
    if (fd < 0) {
        return nullptr;
    }
    error_code error;
    endpoint->onward_.assign(v4 ? asio::ip::udp::v4() : asio::ip::udp::v6(), fd, error);
    if (error) {
        return nullptr;
    }
    detail::Kit& kit = engine.kit();
    endpoint->id_ = kit.next_endpoint_id();
    endpoint->pid_ = owner.owner.pid;
    endpoint->path_ = owner.owner.path;
    endpoint->inode_ = owner.owner.inode;
    for (const bool inbound : {false, true}) {
        // The queues hold the endpoint weakly: a datagram still waiting must not keep it open.
        const std::weak_ptr<CapturedUdp> weak = endpoint;
        (inbound ? endpoint->in_ : endpoint->out_) = detail::DatagramQueue::make(
            *endpoint->io_, kit.flow_controls(), endpoint->id_, inbound,
            [weak, inbound](const detail::SocketAddress& remote, const char* data, std::size_t length) {
                const auto self = weak.lock();
                return self && self->transmit(inbound, remote, data, length);
            });
    }
    endpoint->heard();
    kit.add_udp(endpoint);
    auto info = std::make_shared<NF_UDP_CONN_INFO>();
    info->processId = endpoint->pid_;
    info->ip_family = process_socket.ip_family();
    process_socket.to_record(info->localAddress);
    kit.dispatch(
        endpoint->id_,
        [id = endpoint->id_, info](NF_EventHandler* handler) {
            if (handler) {
                handler->udpCreated(id, info.get());
            }
        },
        false);
    endpoint->receive();
    return endpoint;
}

void CapturedUdp::heard() {
    last_heard_.store(now_ticks());
}

void CapturedUdp::from_process(const detail::SocketAddress& destination, const char* data,
                               std::size_t length) {
    heard();
    const auto flags =
        engine_.kit().match({Udp, DirectionOut, &local_, &destination, &path_}, false).value_or(NF_ALLOW);
    if (flags & NF_BLOCK) {
        return;
    }
    if ((flags & NF_FILTER) && filtering_for(destination)) {
        offer(true, destination, data, length);
        return;
    }
    post(false, destination, data, length);
}

void CapturedUdp::from_remote(const detail::SocketAddress& source, const char* data, std::size_t length) {
    heard();
    const auto flags =
        engine_.kit().match({Udp, DirectionIn, &local_, &source, &path_}, false).value_or(NF_ALLOW);
    if (flags & NF_BLOCK) {
        return;
    }
    if ((flags & NF_FILTER) && filtering_for(source)) {
        offer(false, source, data, length);
        return;
    }
    post(true, source, data, length);
}

void CapturedUdp::offer(bool outbound, const detail::SocketAddress& remote, const char* data,
                        std::size_t length) {
    auto copy = std::make_shared<std::vector<char>>(data, data + length);
    auto show = [self = shared_from_this(), outbound, remote, copy](NF_EventHandler* handler) {
        if (handler) {
            detail::show_datagram(*handler, self->id_, outbound, remote, *copy);
        } else {
            self->post(!outbound, remote, copy->data(), copy->size());
        }
    };
    // A flow's first datagram makes the handler judge it, which may take long: that one waits
    // for the handler thread, so that the I/O thread keeps serving the other sockets meanwhile.
    if (std::exchange(offered_, true)) {
        engine_.kit().dispatch_soon(id_, show);
    } else {
        engine_.kit().dispatch(id_, show, false);
    }
}

NF_STATUS CapturedUdp::post_send(const detail::SocketAddress& remote, const char* data, std::size_t length) {
    return post(false, remote, data, length);
}

NF_STATUS CapturedUdp::post_receive(const detail::SocketAddress& remote, const char* data,
                                    std::size_t length) {
    return post(true, remote, data, length);
}

NF_STATUS CapturedUdp::post(bool inbound, const detail::SocketAddress& remote, const char* data,
                            std::size_t length) {
    return (inbound ? in_ : out_)->post(remote, data, length);
}

bool CapturedUdp::transmit(bool inbound, const detail::SocketAddress& remote, const char* data,
                           std::size_t length) {
    if (closed_.load()) {
        return false;
    }
    engine_.kit().show_ip_packet(id_, !inbound, Udp, local_, remote, data, length);
    if (!inbound) {
        return ::sendto(onward_.native_handle(), data, length, MSG_DONTWAIT, remote.get(), remote.length()) >=
               0;
    }
    // Only this process's socket hears the reply, and from the remote end it expects.
    const int fd = engine_.reply_socket(remote);
    return fd >= 0 && ::sendto(fd, data, length, MSG_DONTWAIT, local_.get(), local_.length()) >= 0;
}

void CapturedUdp::receive() {
    onward_.async_wait(asio::socket_base::wait_read, [self = shared_from_this()](const error_code& error) {
        if (error || self->closed_.load()) {
            return;
        }
        static thread_local std::vector<char> buffer(65536);
        for (std::size_t count = 0; count < DatagramsPerWake; ++count) {
            sockaddr_storage from{};
            socklen_t from_length = sizeof(from);
            const ssize_t length = ::recvfrom(self->onward_.native_handle(), buffer.data(), buffer.size(),
                                              MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &from_length);
            if (length < 0) {
                break;
            }
            self->from_remote(
                detail::SocketAddress::from_system(reinterpret_cast<sockaddr*>(&from), from_length),
                buffer.data(), static_cast<std::size_t>(length));
        }
        self->receive();
    });
}

bool CapturedUdp::gone(std::chrono::steady_clock::time_point now,
                       const std::unordered_set<std::uint64_t>* open) {
    const auto idle =
        std::chrono::steady_clock::duration(now.time_since_epoch().count() - last_heard_.load());
    if (idle > engine_.options().udp_idle) {
        return true;
    }
    return inode_ != 0 && open != nullptr && open->count(inode_) == 0;
}

void CapturedUdp::close() {
    if (closed_.exchange(true)) {
        return;
    }
    out_->close();
    in_->close();
    // The descriptor stays open until the last holder lets go, so a post racing the close
    // never writes into a reused descriptor.
    error_code ignored;
    onward_.cancel(ignored);
    detail::Kit& kit = engine_.kit();
    kit.remove_udp(id_);
    auto info = std::make_shared<NF_UDP_CONN_INFO>();
    info->processId = pid_;
    info->ip_family = local_.ip_family();
    local_.to_record(info->localAddress);
    kit.dispatch(
        id_,
        [id = id_, info](NF_EventHandler* handler) {
            if (handler) {
                handler->udpClosed(id, info.get());
            }
        },
        false);
}

}  // namespace nfapi::capture
