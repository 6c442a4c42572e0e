#include "tests/ui_support/http_test_server.h"

#include <QMetaObject>
#include <QTcpSocket>
#include <memory>

HttpTestServer::HttpTestServer() {
    thread_.start();
    server_ = new QTcpServer;
    server_->moveToThread(&thread_);
    QMetaObject::invokeMethod(
        server_,
        [this] {
            connect(server_, &QTcpServer::newConnection, server_, [this] {
                while (QTcpSocket* socket = server_->nextPendingConnection()) {
                    serve(socket);
                }
            });
            server_->listen(QHostAddress::LocalHost, 0);
            port_ = server_->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

HttpTestServer::~HttpTestServer() {
    QMetaObject::invokeMethod(
        server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void HttpTestServer::setReply(const QString& path, const Reply& reply) {
    QMutexLocker lock(&mutex_);
    replies_.insert(path, reply);
}

QString HttpTestServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

int HttpTestServer::hits(const QString& path) const {
    QMutexLocker lock(&mutex_);
    return hits_.value(path);
}

QStringList HttpTestServer::requests() const {
    QMutexLocker lock(&mutex_);
    return requests_;
}

void HttpTestServer::serve(QTcpSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (!buffer->contains("\r\n\r\n")) {
            return;
        }
        const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
        Reply reply{404, "not found", "text/plain"};
        {
            QMutexLocker lock(&mutex_);
            hits_[path] += 1;
            requests_ << path;
            reply = replies_.value(path, reply);
        }
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
        answer += "Content-Type: " + reply.contentType + "\r\n";
        answer += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        if (!reply.location.isEmpty()) {
            answer += "Location: " + reply.location + "\r\n";
        }
        answer += "Connection: close\r\n\r\n";
        answer += reply.body;
        socket->write(answer);
        socket->disconnectFromHost();
    });
}
