#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QUdpSocket>
#include <chrono>
#include <deque>
#include <optional>

namespace testing_support {

// A loopback UDP peer whose answers tests can delay, drop, duplicate,
// reorder or send from elsewhere. Subclasses decide what a request's answer is.
class ScriptedUdpServer : public QObject {
public:
    // Where answers come from: the server's own socket, another port of its
    // address, or the server's port on another loopback address (127.0.0.2).
    enum class ReplySource { Server, OtherPort, OtherAddress };

    // port 0: one of the system's choosing. Throws when the socket cannot be bound.
    explicit ScriptedUdpServer(const QHostAddress& address = QHostAddress::LocalHost, std::uint16_t port = 0);

    QHostAddress address() const { return address_; }
    std::uint16_t port() const { return socket_.localPort(); }

    using Step = std::optional<std::chrono::milliseconds>;
    static constexpr Step Drop = std::nullopt;

    // Every answer waits at least this long, unless the script says otherwise.
    void setDelay(std::chrono::milliseconds delay) { delay_ = delay; }
    // What happens to the next requests, one step each in arrival order: a delay, or Drop for no answer.
    void script(std::deque<Step> steps) { script_ = std::move(steps); }
    // Each answer is sent twice.
    void setDuplicate(bool duplicate) { duplicate_ = duplicate; }
    // An answer is held until the next one is ready, then the two go out newest first.
    void setReorder(bool reorder) { reorder_ = reorder; }
    // Chosen once per server; throws when the other socket cannot be bound.
    void setReplySource(ReplySource source);

    // Requests received so far, in arrival order.
    const std::vector<QByteArray>& received() const { return received_; }

protected:
    // The answer to one request; nothing for no answer.
    virtual std::optional<QByteArray> answer(const QNetworkDatagram& request) = 0;

private:
    struct Reply {
        QByteArray data;
        QHostAddress to;
        std::uint16_t port;
    };
    void onReadyRead();
    void deliver(const Reply& reply);
    void send(const Reply& reply);

    QHostAddress address_;
    QUdpSocket socket_;
    QUdpSocket otherSocket_;
    std::chrono::milliseconds delay_{0};
    std::deque<Step> script_;
    bool duplicate_ = false;
    bool reorder_ = false;
    ReplySource replySource_ = ReplySource::Server;
    std::optional<Reply> held_;
    std::vector<QByteArray> received_;
};

// Sends every request back as it came.
class UdpEchoServer : public ScriptedUdpServer {
public:
    using ScriptedUdpServer::ScriptedUdpServer;

protected:
    std::optional<QByteArray> answer(const QNetworkDatagram& request) override { return request.data(); }
};

}  // namespace testing_support
