#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QThread>
#include <atomic>
#include <optional>

class QTcpSocket;

namespace testing_support {

// A loopback HTTP/1.1 peer, plain or TLS, on a thread of its own, that answers every request
// with its status and headers and then either streams body bytes without end (no length: the
// body would end with the connection) or, when it announces a length, sends nothing more.
// Either way only the client can end the exchange, by closing the connection; the peer counts
// what it handed over, so that a test sees how much the client took before it stopped.
class EndlessHttpPeer {
public:
    struct Answer {
        int status = 200;
        std::optional<qint64> announcedLength{};  // set: announced in Content-Length, never sent
    };

    // TLS with the server certificate and key (PEM files) when both are given.
    explicit EndlessHttpPeer(Answer answer, const QString& certificateFile = {}, const QString& keyFile = {});
    ~EndlessHttpPeer();
    EndlessHttpPeer(const EndlessHttpPeer&) = delete;
    EndlessHttpPeer& operator=(const EndlessHttpPeer&) = delete;

    quint16 port() const { return port_; }
    // "http(s)://127.0.0.1:<port>" + path.
    QString url(const QString& path = {}) const;

    // Bytes the kernel took from the connections, headers (and TLS records) included.
    qint64 bytesSent() const { return sent_.load(); }
    int connections() const { return connections_.load(); }
    // Connections that the client closed.
    int closed() const { return closed_.load(); }

private:
    class Listener;

    void accept(qintptr descriptor);
    void serve(QTcpSocket* socket);

    Answer answer_;
    bool tls_ = false;
    QSslConfiguration configuration_;
    QThread thread_;
    Listener* server_ = nullptr;
    quint16 port_ = 0;
    std::atomic<qint64> sent_{0};
    std::atomic<int> connections_{0};
    std::atomic<int> closed_{0};
};

}  // namespace testing_support
