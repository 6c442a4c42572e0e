#include "tests/support/endless_http_peer.h"

#include <QFile>
#include <QMetaObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

namespace testing_support {

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr qint64 kChunk = 64 * 1024;
// The socket's own queue stays below this, so that what the peer holds is no part of the count.
constexpr qint64 kQueued = 4 * kChunk;

}  // namespace

// Hands each accepted descriptor over at once, before any byte of it is read: a TLS socket gets
// its handlers before its handshake, so that a request sent right after the handshake is not missed.
class EndlessHttpPeer::Listener : public QTcpServer {
public:
    explicit Listener(std::function<void(qintptr)> accepted) : accepted_(std::move(accepted)) {}

protected:
    void incomingConnection(qintptr descriptor) override { accepted_(descriptor); }

private:
    std::function<void(qintptr)> accepted_;
};

EndlessHttpPeer::EndlessHttpPeer(Answer answer, const QString& certificateFile, const QString& keyFile)
    : answer_(answer), tls_(!certificateFile.isEmpty() && !keyFile.isEmpty()) {
    if (tls_) {
        configuration_ = QSslConfiguration::defaultConfiguration();
        configuration_.setLocalCertificate(QSslCertificate(readFile(certificateFile), QSsl::Pem));
        configuration_.setPrivateKey(QSslKey(readFile(keyFile), QSsl::Rsa, QSsl::Pem));
        configuration_.setPeerVerifyMode(QSslSocket::VerifyNone);
    }
    thread_.start();
    server_ = new Listener([this](qintptr descriptor) { accept(descriptor); });
    server_->moveToThread(&thread_);
    QMetaObject::invokeMethod(
        server_,
        [this] {
            server_->listen(QHostAddress::LocalHost, 0);
            port_ = server_->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

EndlessHttpPeer::~EndlessHttpPeer() {
    QMetaObject::invokeMethod(
        server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

QString EndlessHttpPeer::url(const QString& path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? "https" : "http").arg(port_).arg(path);
}

void EndlessHttpPeer::accept(qintptr descriptor) {
    QTcpSocket* socket = tls_ ? new QSslSocket(server_) : new QTcpSocket(server_);
    serve(socket);
    socket->setSocketDescriptor(descriptor);
    if (auto* tls = qobject_cast<QSslSocket*>(socket)) {
        tls->setSslConfiguration(configuration_);
        tls->startServerEncryption();
    }
}

void EndlessHttpPeer::serve(QTcpSocket* socket) {
    connections_ += 1;
    auto request = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    auto ended = std::make_shared<bool>(false);
    const auto end = [this, socket, ended] {
        if (!*ended) {
            *ended = true;
            closed_ += 1;
            socket->deleteLater();
        }
    };
    // Over TLS the plaintext is encrypted into a queue of its own at once: only what the kernel took
    // counts as sent, and both queues are kept short, or the peer would encrypt into memory without end.
    auto* tls = qobject_cast<QSslSocket*>(socket);
    const auto topUp = [this, socket, tls, answered] {
        static const QByteArray chunk(kChunk, 'x');
        // The handshake's own writes come before the request and must not start the body.
        while (*answered && !answer_.announcedLength && socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0) < kQueued) {
            socket->write(chunk);
        }
    };
    const auto count = [this, topUp](qint64 written) {
        sent_ += written;
        topUp();
    };
    QObject::connect(socket, &QTcpSocket::disconnected, socket, end);
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, end);
    if (tls) {
        QObject::connect(tls, &QSslSocket::encryptedBytesWritten, socket, count);
    } else {
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, count);
    }
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, answered, topUp] {
        if (*answered) {
            socket->readAll();
            return;
        }
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n")) {
            return;
        }
        *answered = true;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer_.status) + " Scripted\r\n";
        head += "Content-Type: application/json\r\n";
        if (answer_.announcedLength) {
            head += "Content-Length: " + QByteArray::number(*answer_.announcedLength) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        topUp();
    });
}

}  // namespace testing_support
