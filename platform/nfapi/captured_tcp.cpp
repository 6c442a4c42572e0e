#include "platform/nfapi/captured_tcp.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "platform/nfapi/capture_engine.h"
#include "platform/nfapi/capture_sockets.h"
#include "platform/nfapi/kit.h"

namespace nfapi::capture {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

bool same_address(const detail::SocketAddress& a, const detail::SocketAddress& b) {
    return a.is_v4() == b.is_v4() && a.address_bytes() == b.address_bytes();
}

}  // namespace

CapturedTcp::CapturedTcp(Engine& engine, tcp::socket process)
    : engine_(engine),
      io_(engine.io()),
      process_(std::move(process)),
      onward_(*io_),
      connect_timer_(*io_),
      out_(*io_),
      in_(*io_) {}

std::shared_ptr<CapturedTcp> CapturedTcp::start(Engine& engine, tcp::socket process) {
    error_code error;
    const auto peer = process.remote_endpoint(error);
    const auto destination = error ? tcp::endpoint{} : process.local_endpoint(error);
    if (error) {
        return nullptr;
    }
    std::shared_ptr<CapturedTcp> connection(new CapturedTcp(engine, std::move(process)));
    connection->process_address_ = detail::from_endpoint(peer);
    connection->original_ = detail::from_endpoint(destination);
    connection->offer();
    return connection;
}

void CapturedTcp::offer() {
    detail::Kit& kit = engine_.kit();
    const FlowOwner owner = engine_.take_owner(Tcp, process_address_, original_);
    if (owner.record) {
        // The handler judged the connect while its first packet waited, and changed it.
        id_ = owner.id;
        info_ = *owner.record;
        added_ = true;
        offered_ = true;
        connect_onward();
        return;
    }
    id_ = kit.next_endpoint_id();
    info_.processId = owner.owner.pid;
    info_.direction = DirectionOut;
    info_.ip_family = original_.ip_family();
    process_address_.to_record(info_.localAddress);
    original_.to_record(info_.remoteAddress);
    if (owner.flags & NF_BLOCK) {
        finish(true);
        return;
    }
    if ((owner.flags & NF_INDICATE_CONNECT_REQUESTS) == 0) {
        connect_onward();
        return;
    }
    kit.add_tcp(id_);
    added_ = true;
    // The handler works on a copy on its own thread; the I/O thread takes its answer back.
    auto request = std::make_shared<NF_TCP_CONN_INFO>(info_);
    kit.dispatch(
        id_,
        [self = shared_from_this(), request](NF_EventHandler* handler) {
            if (handler) {
                handler->tcpConnectRequest(self->id_, request.get());
            }
            asio::post(*self->io_, [self, request, offered = handler != nullptr] {
                self->offered_ = offered;
                self->info_ = *request;
                if (!offered) {
                    self->engine_.kit().remove_tcp(self->id_);
                    self->added_ = false;
                }
                if (!self->finished_) {
                    self->connect_onward();
                }
            });
        },
        false);
}

void CapturedTcp::connect_onward() {
    if (info_.filteringFlag & NF_BLOCK) {
        finish(true);
        return;
    }
    const auto target = detail::SocketAddress::from_record(info_.remoteAddress, info_.ip_family);
    // A local server tells the connection by the process's own address and port, as it sees the
    // process connect to it; where the port cannot be shared, it still has the process's port.
    shared_port_ = is_loopback(target) && target.is_v4() == process_address_.is_v4();
    if (!open_onward(target, shared_port_)) {
        finish(true);
        return;
    }
    connect_timer_.expires_after(engine_.options().connect_timeout);
    connect_timer_.async_wait([self = shared_from_this()](const error_code& cancelled) {
        if (!cancelled) {
            self->finish(true);
        }
    });
    onward_.async_connect(detail::to_endpoint<tcp::endpoint>(target),
                          [self = shared_from_this()](const error_code& result) { self->connected(result); });
}

bool CapturedTcp::open_onward(const detail::SocketAddress& target, bool share_process_port) {
    error_code error;
    if (onward_.is_open()) {
        onward_.close(error);
    }
    onward_.open(target.is_v4() ? tcp::v4() : tcp::v6(), error);
    if (error || !set_mark(onward_.native_handle(), engine_.options().rules.kit_mark)) {
        return false;
    }
    const auto chosen = detail::SocketAddress::from_record(info_.localAddress, info_.ip_family);
    if (share_process_port) {
        return bind_to_process_port(onward_.native_handle(), process_address_);
    }
    if (is_loopback(target)) {
        onward_.bind(
            detail::to_endpoint<tcp::endpoint>(loopback(target.is_v4(), ntohs(process_address_.port()))),
            error);
    } else if (!same_address(chosen, process_address_)) {
        // The handler chose the address (an interface's) the connection leaves from.
        onward_.bind(detail::to_endpoint<tcp::endpoint>(with_port(chosen, 0)), error);
    }
    return !error;
}

void CapturedTcp::connected(const error_code& error) {
    if (finished_) {
        return;
    }
    if (error == boost::system::errc::address_not_available && shared_port_) {
        // The process bound its port itself, so no connect may share it.
        const auto target = detail::SocketAddress::from_record(info_.remoteAddress, info_.ip_family);
        shared_port_ = false;
        if (open_onward(target, false)) {
            onward_.async_connect(
                detail::to_endpoint<tcp::endpoint>(target),
                [self = shared_from_this()](const error_code& result) { self->connected(result); });
            return;
        }
    }
    connect_timer_.cancel();
    if (error) {
        finish(true);
        return;
    }
    error_code ignored;
    process_.set_option(tcp::no_delay(true), ignored);
    onward_.set_option(tcp::no_delay(true), ignored);
    if (offered_) {
        engine_.kit().dispatch(
            id_,
            [id = id_, info = std::make_shared<NF_TCP_CONN_INFO>(info_)](NF_EventHandler* handler) {
                if (handler) {
                    handler->tcpConnected(id, info.get());
                }
            },
            false);
    }
    pump(false);
    pump(true);
}

void CapturedTcp::pump(bool inbound) {
    tcp::socket& from = inbound ? onward_ : process_;
    Direction& direction = inbound ? in_ : out_;
    from.async_read_some(asio::buffer(direction.buffer),
                         [self = shared_from_this(), inbound](const error_code& error, std::size_t length) {
                             self->received(inbound, error, length);
                         });
}

void CapturedTcp::received(bool inbound, const error_code& error, std::size_t length) {
    if (finished_) {
        return;
    }
    Direction& direction = inbound ? in_ : out_;
    if (error == asio::error::eof) {
        // One side's end goes on to the other; the relay ends when both have ended.
        error_code ignored;
        (inbound ? process_ : onward_).shutdown(tcp::socket::shutdown_send, ignored);
        direction.ended = true;
        if ((inbound ? out_ : in_).ended) {
            finish(false);
        }
        return;
    }
    if (error) {
        finish(true);
        return;
    }
    engine_.kit().show_ip_packet(id_, !inbound, Tcp, process_address_, original_, direction.buffer.data(),
                                 length);
    pass_on(inbound, 0, length);
}

void CapturedTcp::pass_on(bool inbound, std::size_t offset, std::size_t length) {
    Direction& direction = inbound ? in_ : out_;
    std::chrono::nanoseconds wait{0};
    const std::size_t allowed = engine_.kit().flow_controls().take(id_, true, inbound, length, wait);
    if (allowed == 0) {
        direction.wait.expires_after(wait);
        direction.wait.async_wait(
            [self = shared_from_this(), inbound, offset, length](const error_code& error) {
                if (!error && !self->finished_) {
                    self->pass_on(inbound, offset, length);
                }
            });
        return;
    }
    asio::async_write(
        inbound ? process_ : onward_, asio::buffer(direction.buffer.data() + offset, allowed),
        [self = shared_from_this(), inbound, offset, length, allowed](const error_code& error, std::size_t) {
            if (self->finished_) {
                return;
            }
            if (error) {
                self->finish(true);
            } else if (allowed < length) {
                self->pass_on(inbound, offset + allowed, length - allowed);
            } else {
                self->pump(inbound);
            }
        });
}

void CapturedTcp::abort() {
    finish(true);
}

void CapturedTcp::finish(bool reset) {
    if (finished_) {
        return;
    }
    finished_ = true;
    connect_timer_.cancel();
    out_.wait.cancel();
    in_.wait.cancel();
    error_code ignored;
    for (tcp::socket* socket : {&process_, &onward_}) {
        if (socket->is_open()) {
            if (reset) {
                // A refused or failed connection must end at once for the process, not hang.
                socket->set_option(asio::socket_base::linger(true, 0), ignored);
            }
            socket->close(ignored);
        }
    }
    detail::Kit& kit = engine_.kit();
    if (added_) {
        kit.remove_tcp(id_);
    }
    if (offered_) {
        kit.dispatch(
            id_,
            [id = id_, info = std::make_shared<NF_TCP_CONN_INFO>(info_)](NF_EventHandler* handler) {
                if (handler) {
                    handler->tcpClosed(id, info.get());
                }
            },
            false);
    }
    engine_.forget(shared_from_this());
}

}  // namespace nfapi::capture
