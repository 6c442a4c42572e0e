#include "bench/bench_peers.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace bench {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

namespace {

const auto kLoopback = asio::ip::make_address("127.0.0.1");

// Copies one direction of a TCP connection with a buffer of the given size.
class Pipe : public std::enable_shared_from_this<Pipe> {
public:
    Pipe(std::shared_ptr<tcp::socket> from, std::shared_ptr<tcp::socket> to, std::size_t buffer_size)
        : from_(std::move(from)), to_(std::move(to)), buffer_(buffer_size) {}

    void read() {
        from_->async_read_some(asio::buffer(buffer_),
                               [self = shared_from_this()](boost::system::error_code ec, std::size_t size) {
                                   boost::system::error_code ignored;
                                   if (ec == asio::error::eof) {
                                       self->to_->shutdown(tcp::socket::shutdown_send, ignored);
                                   } else if (ec) {
                                       self->to_->close(ignored);
                                   } else {
                                       self->write(size);
                                   }
                               });
    }

private:
    void write(std::size_t size) {
        asio::async_write(*to_, asio::buffer(buffer_.data(), size),
                          [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                              if (!ec) {
                                  self->read();
                              } else {
                                  boost::system::error_code ignored;
                                  self->from_->close(ignored);
                              }
                          });
    }

    std::shared_ptr<tcp::socket> from_;
    std::shared_ptr<tcp::socket> to_;
    std::vector<char> buffer_;
};

void pump(std::shared_ptr<tcp::socket> from, std::shared_ptr<tcp::socket> to, std::size_t buffer_size) {
    std::make_shared<Pipe>(std::move(from), std::move(to), buffer_size)->read();
}

// Counts what one connection delivers and resolves the expectation once it reached its target.
class Sink : public std::enable_shared_from_this<Sink> {
public:
    Sink(std::shared_ptr<tcp::socket> socket, std::shared_ptr<FarEnd::State> state)
        : socket_(std::move(socket)), state_(std::move(state)), buffer_(65536) {}
    void read();

private:
    std::shared_ptr<tcp::socket> socket_;
    std::shared_ptr<FarEnd::State> state_;
    std::vector<char> buffer_;
    std::uint64_t count_ = 0;
};

// Answers each datagram to its sender.
class UdpEcho : public std::enable_shared_from_this<UdpEcho> {
public:
    explicit UdpEcho(std::shared_ptr<udp::socket> socket) : socket_(std::move(socket)), buffer_(65536) {}
    void receive() {
        socket_->async_receive_from(
            asio::buffer(buffer_), sender_,
            [self = shared_from_this()](boost::system::error_code ec, std::size_t size) {
                if (ec == asio::error::operation_aborted) {
                    return;
                }
                boost::system::error_code ignored;
                self->socket_->send_to(asio::buffer(self->buffer_.data(), size), self->sender_, 0, ignored);
                self->receive();
            });
    }

private:
    std::shared_ptr<udp::socket> socket_;
    std::vector<char> buffer_;
    udp::endpoint sender_;
};

template <class Accepted>
void accept_loop(std::shared_ptr<tcp::acceptor> acceptor, Accepted on_accept) {
    acceptor->async_accept([acceptor, on_accept](boost::system::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        socket.set_option(tcp::no_delay(true));
        on_accept(std::make_shared<tcp::socket>(std::move(socket)));
        accept_loop(acceptor, on_accept);
    });
}

// A port free for the protocol the hop listens with: a free TCP port can be taken for UDP.
std::uint16_t free_port(bool tcp) {
    asio::io_context context;
    if (tcp) {
        tcp::acceptor probe(context, tcp::endpoint(kLoopback, 0));
        return probe.local_endpoint().port();
    }
    udp::socket probe(context, udp::endpoint(kLoopback, 0));
    return probe.local_endpoint().port();
}

}  // namespace

IoThread::IoThread() : work_(asio::make_work_guard(context_)), thread_([this] { context_.run(); }) {}

IoThread::~IoThread() {
    work_.reset();
    context_.stop();
    thread_.join();
}

struct FarEnd::State {
    std::shared_ptr<tcp::acceptor> echo_acceptor;
    std::shared_ptr<tcp::acceptor> sink_acceptor;
    std::shared_ptr<udp::socket> datagrams;
    std::atomic<std::uint64_t> sink_target{0};
    std::shared_ptr<std::promise<void>> sunk;
};

FarEnd::FarEnd(const asio::ip::address& address) : state_(std::make_shared<State>()) {
    auto& context = io_.context();
    state_->echo_acceptor = std::make_shared<tcp::acceptor>(context, tcp::endpoint(address, 0));
    state_->sink_acceptor = std::make_shared<tcp::acceptor>(context, tcp::endpoint(address, 0));
    state_->datagrams = std::make_shared<udp::socket>(context, udp::endpoint(address, 0));
    echo_tcp_ = state_->echo_acceptor->local_endpoint().port();
    sink_ = state_->sink_acceptor->local_endpoint().port();
    echo_udp_ = state_->datagrams->local_endpoint().port();

    asio::post(context, [state = state_] {
        accept_loop(state->echo_acceptor,
                    [](std::shared_ptr<tcp::socket> socket) { pump(socket, socket, 65536); });
        accept_loop(state->sink_acceptor, [state](std::shared_ptr<tcp::socket> socket) {
            std::make_shared<Sink>(socket, state)->read();
        });
        std::make_shared<UdpEcho>(state->datagrams)->receive();
    });
}

void Sink::read() {
    socket_->async_read_some(asio::buffer(buffer_),
                             [self = shared_from_this()](boost::system::error_code ec, std::size_t size) {
                                 self->count_ += size;
                                 if (self->count_ >= self->state_->sink_target && self->state_->sunk) {
                                     std::exchange(self->state_->sunk, nullptr)->set_value();
                                 }
                                 if (!ec) {
                                     self->read();
                                 }
                             });
}

std::future<void> FarEnd::expect_sunk(std::uint64_t bytes) {
    std::promise<void> done;
    auto future = done.get_future();
    asio::post(io_.context(),
               [state = state_, bytes, done = std::make_shared<std::promise<void>>(std::move(done))] {
                   state->sink_target = bytes;
                   state->sunk = done;
               });
    return future;
}

struct ReferenceRelay::State {
    std::shared_ptr<tcp::acceptor> acceptor;
    std::shared_ptr<udp::socket> datagrams;
    udp::endpoint udp_target;
    std::map<udp::endpoint, std::shared_ptr<udp::socket>> upstreams;
    std::vector<char> buffer = std::vector<char>(16384);
    udp::endpoint sender;
};

namespace {

void relay_datagrams(std::shared_ptr<ReferenceRelay::State> state);

void relay_replies(std::shared_ptr<ReferenceRelay::State> state, std::shared_ptr<udp::socket> upstream,
                   udp::endpoint client) {
    auto buffer = std::make_shared<std::vector<char>>(16384);
    upstream->async_receive(asio::buffer(*buffer), [state, upstream, client, buffer](
                                                       boost::system::error_code ec, std::size_t size) {
        if (ec == asio::error::operation_aborted) {
            return;
        }
        boost::system::error_code ignored;
        state->datagrams->send_to(asio::buffer(buffer->data(), size), client, 0, ignored);
        relay_replies(state, upstream, client);
    });
}

void relay_datagrams(std::shared_ptr<ReferenceRelay::State> state) {
    state->datagrams->async_receive_from(
        asio::buffer(state->buffer), state->sender, [state](boost::system::error_code ec, std::size_t size) {
            if (ec == asio::error::operation_aborted) {
                return;
            }
            auto& upstream = state->upstreams[state->sender];
            if (!upstream) {
                upstream = std::make_shared<udp::socket>(state->datagrams->get_executor(), udp::v4());
                upstream->connect(state->udp_target);
                relay_replies(state, upstream, state->sender);
            }
            boost::system::error_code ignored;
            upstream->send(asio::buffer(state->buffer.data(), size), 0, ignored);
            relay_datagrams(state);
        });
}

}  // namespace

ReferenceRelay::ReferenceRelay(std::uint16_t tcp_target, std::uint16_t udp_target,
                               const asio::ip::address& target_address)
    : state_(std::make_shared<State>()) {
    auto& context = io_.context();
    state_->acceptor = std::make_shared<tcp::acceptor>(context, tcp::endpoint(kLoopback, 0));
    state_->datagrams = std::make_shared<udp::socket>(context, udp::endpoint(kLoopback, 0));
    state_->udp_target = udp::endpoint(target_address, udp_target);
    tcp_port_ = state_->acceptor->local_endpoint().port();
    udp_port_ = state_->datagrams->local_endpoint().port();
    asio::post(context, [state = state_, target = tcp::endpoint(target_address, tcp_target)] {
        accept_loop(state->acceptor, [target](std::shared_ptr<tcp::socket> client) {
            auto server = std::make_shared<tcp::socket>(client->get_executor());
            server->connect(target);
            server->set_option(tcp::no_delay(true));
            pump(client, server, 16384);
            pump(server, client, 16384);
        });
        relay_datagrams(state);
    });
}

ReferenceRelay::~ReferenceRelay() = default;

bool SocatHop::available() {
    const char* path = std::getenv("PATH");
    std::stringstream entries(path != nullptr ? path : "");
    std::string directory;
    while (std::getline(entries, directory, ':')) {
        const auto candidate = directory + "/socat";
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

SocatHop::SocatHop(bool tcp, std::uint16_t target, const std::string& target_address)
    : port_(free_port(tcp)) {
    const auto listen = std::string(tcp ? "TCP-LISTEN:" : "UDP-LISTEN:") + std::to_string(port_) +
                        ",bind=127.0.0.1,reuseaddr,fork" + (tcp ? ",nodelay" : "");
    const auto connect = std::string(tcp ? "TCP:" : "UDP:") + target_address + ":" + std::to_string(target) +
                         (tcp ? ",nodelay" : "");
    std::vector<std::string> arguments{"socat", "-b16384", listen, connect};
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);  // its forked children share the group, so they end with it
    if (posix_spawnp(&pid_, "socat", nullptr, &attributes, argv.data(), environ) != 0) {
        pid_ = -1;
    }
    posix_spawnattr_destroy(&attributes);
    // Give it time to listen; a TCP hop is ready once it accepts.
    asio::io_context context;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!tcp && attempt >= 10) {
            break;
        }
        tcp::socket probe(context);
        boost::system::error_code ec;
        if (tcp && !probe.connect(tcp::endpoint(kLoopback, port_), ec)) {
            break;
        }
    }
    // A hop that could not listen has exited by now; measuring through it would wait for ever.
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        throw std::runtime_error("socat did not start listening on port " + std::to_string(port_));
    }
}

SocatHop::~SocatHop() {
    if (pid_ > 0) {
        ::kill(-pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

}  // namespace bench
