#include "bench/bench_drivers.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <future>
#include <vector>

namespace bench {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kMessage = 64;
constexpr std::size_t kWarmUp = 50;
constexpr std::size_t kChunk = 64 * 1024;
constexpr auto kReplyDeadline = std::chrono::seconds(1);
// Past this many lost replies the path is broken, not lossy: the run ends with what it has.
constexpr std::size_t kMaxLost = 20;

// Runs the function on the client's thread and waits for it.
template <class Function>
void on_thread(Client& client, Function function) {
    std::promise<void> done;
    asio::post(client.context(), [&] {
        function();
        done.set_value();
    });
    done.get_future().wait();
}

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

struct PingPong {
    Client& client;
    std::size_t rounds;
    std::chrono::milliseconds pace;
    asio::steady_timer timer;
    asio::steady_timer deadline;
    std::string message = std::string(kMessage, 'p');
    std::size_t round = 0;
    std::size_t received = 0;
    std::size_t lost = 0;
    bool finished = false;
    Clock::time_point sent_at;
    Clock::time_point next_at;
    std::vector<double> samples;
    std::promise<void> done;

    PingPong(Client& c, std::size_t r, std::chrono::milliseconds p)
        : client(c), rounds(r), pace(p), timer(c.context()), deadline(c.context()) {}

    void send() {
        sent_at = Clock::now();
        client.send(message.data(), message.size());
        // A datagram or its echo can be lost; without a deadline the run would wait for ever.
        deadline.expires_after(kReplyDeadline);
        deadline.async_wait([this, sent = round](boost::system::error_code ec) {
            if (!ec && !finished && sent == round) {
                reply_lost();
            }
        });
    }

    void received_bytes(std::size_t size) {
        if (finished) {
            return;
        }
        received += size;
        if (received < kMessage) {
            return;
        }
        received -= kMessage;
        if (round >= kWarmUp) {
            samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent_at).count());
        }
        next_round();
    }

    void reply_lost() {
        ++lost;
        received = 0;
        if (lost > kMaxLost) {
            finish();
            return;
        }
        next_round();
    }

    void next_round() {
        ++round;
        if (round == rounds + kWarmUp) {
            finish();
            return;
        }
        if (pace.count() == 0) {
            send();
            return;
        }
        next_at = std::max(next_at + pace, Clock::now());
        timer.expires_at(next_at);
        timer.async_wait([this](boost::system::error_code ec) {
            if (!ec && !finished) {
                send();
            }
        });
    }

    void finish() {
        finished = true;
        deadline.cancel();
        timer.cancel();
        done.set_value();
    }
};

}  // namespace

SocketClient::SocketClient(bool tcp, std::uint16_t port, const asio::ip::address& address)
    : buffer_(65536), chunk_(kChunk, 's') {
    if (tcp) {
        tcp_.emplace(io_.context());
        tcp_->connect(tcp::endpoint(address, port));
        tcp_->set_option(tcp::no_delay(true));
    } else {
        udp_.emplace(
            io_.context(),
            udp::endpoint(address.is_loopback() ? address : asio::ip::address(asio::ip::address_v4::any()),
                          0));
        udp_->connect(udp::endpoint(address, port));
    }
    asio::post(io_.context(), [this] { receive(); });
}

SocketClient::~SocketClient() {
    std::promise<void> closed;
    asio::post(io_.context(), [&] {
        boost::system::error_code ignored;
        if (tcp_) {
            tcp_->close(ignored);
        }
        if (udp_) {
            udp_->close(ignored);
        }
        closed.set_value();
    });
    closed.get_future().wait();
}

void SocketClient::receive() {
    auto handler = [this](boost::system::error_code ec, std::size_t size) {
        if (ec) {
            return;
        }
        if (on_receive) {
            on_receive(size);
        }
        receive();
    };
    if (tcp_) {
        tcp_->async_read_some(asio::buffer(buffer_), handler);
    } else {
        udp_->async_receive(asio::buffer(buffer_), handler);
    }
}

void SocketClient::send(const char* data, std::size_t size) {
    boost::system::error_code ignored;
    if (tcp_) {
        asio::write(*tcp_, asio::buffer(data, size), ignored);
    } else {
        udp_->send(asio::buffer(data, size), 0, ignored);
    }
}

void SocketClient::stream(std::uint64_t total) {
    write_more(total);
}

void SocketClient::write_more(std::uint64_t left) {
    if (left == 0) {
        return;
    }
    const auto size = std::min<std::uint64_t>(left, chunk_.size());
    asio::async_write(*tcp_, asio::buffer(chunk_.data(), size),
                      [this, left, size](boost::system::error_code ec, std::size_t) {
                          if (!ec) {
                              write_more(left - size);
                          }
                      });
}

Latencies ping_pong(Client& client, std::size_t rounds, std::chrono::milliseconds pace) {
    PingPong run(client, rounds, pace);
    auto finished = run.done.get_future();
    on_thread(client, [&] {
        client.on_receive = [&run](std::size_t size) { run.received_bytes(size); };
        run.next_at = Clock::now();
        run.send();
    });
    finished.wait();
    on_thread(client, [&] {
        client.on_receive = nullptr;
        run.timer.cancel();
        run.deadline.cancel();
    });
    Latencies figures;
    figures.lost = run.lost;
    if (!run.samples.empty()) {
        figures.p50_us = percentile(run.samples, 0.5);
        figures.p99_us = percentile(run.samples, 0.99);
    }
    return figures;
}

double stream_rate(Client& client, FarEnd& far_end, std::uint64_t total) {
    auto sunk = far_end.expect_sunk(total);
    const auto start = Clock::now();
    asio::post(client.context(), [&client, total] { client.stream(total); });
    sunk.wait();
    const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return static_cast<double>(total) / seconds / 1e6;
}

}  // namespace bench
