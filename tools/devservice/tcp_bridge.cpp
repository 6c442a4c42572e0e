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
// A TCP sender repeats a lost segment after at least this long.
constexpr std::chrono::milliseconds kRetransmissionTimeout{200};

// One relayed TCP connection through this bridge.
class TcpRelay : public std::enable_shared_from_this<TcpRelay> {
public:
    TcpRelay(BridgeContext& context, tcp::socket upstream)
        : context_(context),
          upstream_(std::move(upstream)),
          downstream_(context.io_context),
          deadline_(context.io_context),
          up_(upstream_, downstream_, context.io_context, false),
          down_(downstream_, upstream_, context.io_context, true) {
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
        boost::system::error_code ec;
        upstream_.remote_endpoint(ec);
        auto place =
            ec ? std::nullopt
               : context_.pending.enter(context_.id, identify_peer(upstream_), [weak = weak_from_this()] {
                     if (const auto self = weak.lock()) {
                         self->close_both();
                     }
                 });
        if (!place) {
            refuse(wire::too_many_sessions);
            return;
        }
        pending_ = std::move(*place);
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
        pending_.release();
        auto greeting = read_tcp_greeting(greeting_);
        if (!greeting) {
            refuse(wire::malformed);
            return;
        }
        if (const auto refusal = context_.check.admit(*greeting)) {
            refuse(*refusal);
            return;
        }
        // The connection from the previous hop and the one onwards.
        auto slot = context_.sessions.open(greeting->key_id, 2);
        if (!slot) {
            refuse(wire::too_many_sessions);
            return;
        }
        slot_ = std::move(*slot);
        if (greeting->hop_index + 1 == greeting->hop_count) {
            const auto destination = allowed_destination(*greeting, context_.limits.allowed_destinations);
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
                              self->pump(self->up_);
                              self->pump(self->down_);
                          });
    }

    // One direction of the relayed stream: what it reads from and writes to.
    struct Direction {
        Direction(tcp::socket& from, tcp::socket& to, asio::io_context& io_context, bool towards_client)
            : from(from), to(to), timer(io_context), towards_client(towards_client) {}
        tcp::socket& from;
        tcp::socket& to;
        std::vector<char> buffer;
        asio::steady_timer timer;
        const bool towards_client;
    };

    void pump(Direction& direction) {
        direction.buffer.resize(kBufferSize);
        direction.from.async_read_some(
            asio::buffer(direction.buffer),
            [self = shared_from_this(), &direction](boost::system::error_code ec, std::size_t size) {
                if (ec == asio::error::eof) {
                    boost::system::error_code ignored;
                    direction.to.shutdown(tcp::socket::shutdown_send, ignored);
                    if (--self->open_directions_ == 0) {
                        self->close_both();
                    }
                    return;
                }
                if (ec) {
                    self->reset_both();
                    return;
                }
                const auto intact = self->context_.tcp_bytes_before_loss(size);
                const auto latency =
                    direction.towards_client ? self->context_.latency() : std::chrono::milliseconds(0);
                self->send(direction, 0, intact, size, latency);
            });
    }

    // Writes bytes [begin, end) of what was read once the wait is over. Bytes after end were lost on
    // the way: they follow, in order, a retransmission timeout later. Then reading goes on.
    void send(Direction& direction, std::size_t begin, std::size_t end, std::size_t size,
              std::chrono::milliseconds wait) {
        if (wait.count() > 0) {
            direction.timer.expires_after(wait);
            direction.timer.async_wait(
                [self = shared_from_this(), &direction, begin, end, size](boost::system::error_code ec) {
                    if (!ec) {
                        self->send(direction, begin, end, size, std::chrono::milliseconds(0));
                    }
                });
            return;
        }
        auto written = [self = shared_from_this(), &direction, end, size](boost::system::error_code ec,
                                                                          std::size_t) {
            if (ec) {
                self->reset_both();
            } else if (end < size) {
                self->send(direction, end, size, size, kRetransmissionTimeout);
            } else {
                self->pump(direction);
            }
        };
        if (begin == end) {
            written({}, 0);
            return;
        }
        asio::async_write(direction.to, asio::buffer(direction.buffer.data() + begin, end - begin),
                          std::move(written));
    }

    void close_both() {
        boost::system::error_code ignored;
        deadline_.cancel();
        up_.timer.cancel();
        down_.timer.cancel();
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
    Direction up_;    // from the client towards the destination
    Direction down_;  // back towards the client
    std::vector<std::uint8_t> greeting_;
    std::array<std::uint8_t, wire::kAnswerSize> answer_{};
    int open_directions_ = 2;
    PendingGreeting pending_;
    SessionSlot slot_;
};

}  // namespace

std::optional<wire::Greeting> read_tcp_greeting(std::span<const std::uint8_t> bytes) {
    auto greeting = wire::decode_greeting(bytes);
    if (greeting && greeting->protocol != wire::transport_tcp) {
        greeting.reset();
    }
    return greeting;
}

TcpBridge::TcpBridge(BridgeContext& context, const tcp::endpoint& endpoint)
    : context_(context),
      acceptor_(context.io_context),
      retry_("bridge " + std::to_string(context.id) + " TCP " + endpoint.address().to_string()),
      retry_timer_(context.io_context) {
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
        if (ec) {
            // A connection left waiting makes the next accept fail at once: wait instead of spinning.
            if (self->retry_.failed(ec, self->acceptor_.is_open())) {
                self->retry_timer_.expires_after(AcceptRetry::delay);
                self->retry_timer_.async_wait([self](boost::system::error_code wait_error) {
                    if (!wait_error) {
                        self->accept();
                    }
                });
            }
            return;
        }
        self->retry_.succeeded();
        boost::system::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<TcpRelay>(self->context_, std::move(socket))->start();
        self->accept();
    });
}

void TcpBridge::close() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    retry_timer_.cancel();
}

}  // namespace devservice
