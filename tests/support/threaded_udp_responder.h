#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

// A UDP peer that answers on a thread of its own, so it keeps answering on time while the test's
// event loop is held up on purpose. Its socket belongs to the network namespace the constructing
// thread is in.
class ThreadedUdpResponder {
public:
    // The answer to one request; nothing for no answer.
    using Answer = std::function<std::optional<QByteArray>(const QByteArray& request)>;

    // An IPv4 address; port 0: one of the system's choosing. Throws when the socket cannot be bound.
    ThreadedUdpResponder(const QHostAddress& address, Answer answer, std::uint16_t port = 0);
    ~ThreadedUdpResponder();  // stops the thread within a few milliseconds
    ThreadedUdpResponder(const ThreadedUdpResponder&) = delete;
    ThreadedUdpResponder& operator=(const ThreadedUdpResponder&) = delete;

    std::uint16_t port() const { return port_; }
    // Requests answered or dropped so far.
    int received() const { return received_.load(); }
    // Answers at a real-time priority (root), on time while every core is busy; false, with the
    // reason in *whyNot, where the system refuses.
    bool makeRealtime(std::string* whyNot);

    // Sends every request back as it came.
    static Answer echo();
    // Answers every DNS query with one A record of `ipv4` (four bytes, network order).
    static Answer resolver(const QByteArray& ipv4);

private:
    void run();

    int fd_ = -1;
    std::uint16_t port_ = 0;
    Answer answer_;
    std::atomic<bool> stop_{false};
    std::atomic<int> received_{0};
    std::thread thread_;
};

}  // namespace testing_support
