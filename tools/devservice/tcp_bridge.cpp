#include "tools/devservice/tcp_bridge.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <vector>

namespace devservice {

namespace asio = boost::asio;
namespace wire = libmorvane::wire;
using asio::ip::tcp;

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// One relayed TCP connection through this bridge.
class TcpRelay : public std::enable_shared_from_this<TcpRelay> {
public:
    TcpRelay(BridgeContext& context, tcp::socket upstream)
        : context_(context),
          upstream_(std::move(upstream)),
          downstream_(context.io_context),
          deadline_(context.io_context),
          delay_(context.io_context) {
        ++context_.tcp_sessions;
    }
    ~TcpRelay() { --context_.tcp_sessions; }

    void start() {
        deadline_.expires_after(context_.limits.greeting_timeout);
        deadline_.async_wait([self = shared_from_this()](boost::system::error_code ec) {
            if (!ec) {
                self->close_both();
            }
        });
        if (context_.tcp_sessions > context_.limits.max_sessions) {
            refuse(wire::too_many_sessions);
            return;
        }
        greeting_.resize(wire::kGreetingHeaderSize);
        asio::async_read(upstream_, asio::buffer(greeting_),
                         [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                             if (!ec) {
                                 self->read_signatures();
                             } else {
                                 self->close_both();
                             }
                         });
    }

private:
    void read_signatures() {
        const auto tail = wire::greeting_tail_size(greeting_);
        if (!tail) {
            refuse(wire::malformed);
            return;
        }
        greeting_.resize(wire::kGreetingHeaderSize + *tail);
        asio::async_read(upstream_, asio::buffer(greeting_.data() + wire::kGreetingHeaderSize, *tail),
                         [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                             if (!ec) {
                                 self->admit();
                             } else {
                                 self->close_both();
                             }
                         });
    }

    void admit() {
        auto greeting = wire::decode_greeting(greeting_);
        if (!greeting || greeting->protocol != wire::transport_tcp) {
            refuse(wire::malformed);
            return;
        }
        if (const auto refusal = context_.check.admit(*greeting)) {
            refuse(*refusal);
            return;
        }
        if (greeting->hop_index + 1 == greeting->hop_count) {
            const auto destination = allowed_destination(*greeting);
            if (!destination) {
                refuse(wire::destination_not_allowed);
                return;
            }
            connect({tcp::endpoint(*destination, greeting->destination_port)}, wire::destination_unreachable);
            return;
        }
        const auto next = context_.directory.find(greeting->route[greeting->hop_index + 1]);
        if (next == context_.directory.end()) {
            refuse(wire::next_hop_unreachable);
            return;
        }
        ++greeting->hop_index;
        greeting_ = wire::encode(*greeting);
        connect(next->second.tcp, wire::next_hop_unreachable, true);
    }

    void connect(const std::vector<tcp::endpoint>& endpoints, wire::Refusal failure, bool forward = false) {
        asio::async_connect(
            downstream_, endpoints,
            [self = shared_from_this(), failure, forward](boost::system::error_code ec,
                                                          const tcp::endpoint&) {
                if (ec) {
                    self->refuse(failure);
                    return;
                }
                boost::system::error_code ignored;
                self->downstream_.set_option(tcp::no_delay(true), ignored);
                if (forward) {
                    self->forward_greeting();
                } else {
                    self->answer(wire::encode(wire::Answer{wire::ready, {}, wire::random_id()}));
                }
            });
    }

    // The next bridge answers for the rest of the route; its answer goes back as it is.
    void forward_greeting() {
        asio::async_write(downstream_, asio::buffer(greeting_),
                          [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                              if (ec) {
                                  self->refuse(wire::next_hop_unreachable);
                                  return;
                              }
                              asio::async_read(self->downstream_, asio::buffer(self->answer_),
                                               [self](boost::system::error_code ec, std::size_t) {
                                                   const auto answer =
                                                       ec ? std::nullopt : wire::decode_answer(self->answer_);
                                                   if (!answer) {
                                                       self->refuse(wire::next_hop_unreachable);
                                                   } else {
                                                       self->answer(self->answer_);
                                                   }
                                               });
                          });
    }

    void refuse(wire::Refusal code) { answer(wire::encode(wire::Answer{wire::refused, code, 0})); }

    void answer(const std::array<std::uint8_t, wire::kAnswerSize>& answer) {
        answer_ = answer;
        const bool ready = answer_[4] == wire::ready;
        asio::async_write(upstream_, asio::buffer(answer_),
                          [self = shared_from_this(), ready](boost::system::error_code ec, std::size_t) {
                              if (ec) {
                                  self->reset_both();
                                  return;
                              }
                              if (!ready) {
                                  self->close_both();
                                  return;
                              }
                              self->deadline_.cancel();
                              self->pump(self->upstream_, self->downstream_, self->up_buffer_, false);
                              self->pump(self->downstream_, self->upstream_, self->down_buffer_, true);
                          });
    }

    void pump(tcp::socket& from, tcp::socket& to, std::vector<char>& buffer, bool towards_client) {
        buffer.resize(kBufferSize);
        from.async_read_some(
            asio::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer, towards_client](
                                      boost::system::error_code ec, std::size_t size) {
                if (ec == asio::error::eof) {
                    boost::system::error_code ignored;
                    to.shutdown(tcp::socket::shutdown_send, ignored);
                    if (--self->open_directions_ == 0) {
                        self->close_both();
                    }
                    return;
                }
                if (ec) {
                    self->reset_both();
                    return;
                }
                const auto latency = self->context_.latency();
                if (towards_client && latency.count() > 0) {
                    self->delay_.expires_after(latency);
                    self->delay_.async_wait([self, &from, &to, &buffer, size](boost::system::error_code ec) {
                        if (!ec) {
                            self->write(from, to, buffer, size, true);
                        }
                    });
                    return;
                }
                self->write(from, to, buffer, size, towards_client);
            });
    }

    void write(tcp::socket& from, tcp::socket& to, std::vector<char>& buffer, std::size_t size,
               bool towards_client) {
        asio::async_write(to, asio::buffer(buffer.data(), size),
                          [self = shared_from_this(), &from, &to, &buffer, towards_client](
                              boost::system::error_code ec, std::size_t) {
                              if (ec) {
                                  self->reset_both();
                                  return;
                              }
                              self->pump(from, to, buffer, towards_client);
                          });
    }

    void close_both() {
        boost::system::error_code ignored;
        deadline_.cancel();
        delay_.cancel();
        upstream_.close(ignored);
        downstream_.close(ignored);
    }

    // A reset on one side becomes a reset on the other.
    void reset_both() {
        boost::system::error_code ignored;
        upstream_.set_option(asio::socket_base::linger(true, 0), ignored);
        downstream_.set_option(asio::socket_base::linger(true, 0), ignored);
        close_both();
    }

    BridgeContext& context_;
    tcp::socket upstream_;
    tcp::socket downstream_;
    asio::steady_timer deadline_;
    asio::steady_timer delay_;
    std::vector<std::uint8_t> greeting_;
    std::array<std::uint8_t, wire::kAnswerSize> answer_{};
    std::vector<char> up_buffer_;
    std::vector<char> down_buffer_;
    int open_directions_ = 2;
};

}  // namespace

TcpBridge::TcpBridge(BridgeContext& context, const tcp::endpoint& endpoint)
    : context_(context), acceptor_(context.io_context) {
    acceptor_.open(endpoint.protocol());
    if (endpoint.address().is_v6()) {
        acceptor_.set_option(asio::ip::v6_only(true));
    }
    acceptor_.bind(endpoint);
    acceptor_.listen();
}

void TcpBridge::start() {
    accept();
}

void TcpBridge::accept() {
    acceptor_.async_accept([self = shared_from_this()](boost::system::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !self->acceptor_.is_open()) {
            return;
        }
        if (!ec) {
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            std::make_shared<TcpRelay>(self->context_, std::move(socket))->start();
        }
        self->accept();
    });
}

void TcpBridge::close() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
}

}  // namespace devservice
