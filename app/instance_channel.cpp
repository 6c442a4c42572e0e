#include "app/instance_channel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <memory>

#include "core/paths.h"
#include "core/waiting_connections.h"
#include "platform/win/named_mutex.h"

QString instanceServerPath() {
    return runtimeDirectory() + QLatin1Char('/') + QLatin1String(instanceServerName);
}

namespace {

// The connection the four bytes went out on, or null when they did not.
std::unique_ptr<QLocalSocket> writeShow(const QString& serverName, int connectTimeoutMs, int writeTimeoutMs) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket->waitForConnected(connectTimeoutMs)) {
        return nullptr;
    }
    socket->write("show", 4);
    socket->flush();
    if (socket->bytesToWrite() > 0 && !socket->waitForBytesWritten(writeTimeoutMs)) {
        return nullptr;
    }
    return socket;
}

}  // namespace

bool sendShowToRunningInstance(const QString& serverName, int connectTimeoutMs, int writeTimeoutMs) {
    return writeShow(serverName, connectTimeoutMs, writeTimeoutMs) != nullptr;
}

bool handOverOrTakeLock(NamedMutex& instanceLock, const QString& serverName) {
    constexpr int listenPatienceMs = 5000;
    constexpr int connectRetryMs = 50;
    constexpr int timeoutMs = 500;
    constexpr int readTimeoutMs = 2000;
    // The kernel closes an ending holder's files one after the other: its lock goes moments
    // before or after the connection.
    constexpr auto lockRelease = std::chrono::milliseconds(300);
    const QDeadlineTimer patience(listenPatienceMs);
    while (!instanceLock.tryAgain()) {
        if (const auto socket = writeShow(serverName, timeoutMs, timeoutMs)) {
            // The holder closes the connection once it has read the message; the kernel closes
            // it unread when the holder ends.
            if (socket->state() != QLocalSocket::UnconnectedState) {
                socket->waitForDisconnected(readTimeoutMs);
            }
            return instanceLock.tryAgain(lockRelease);
        }
        if (patience.hasExpired()) {
            return false;
        }
        QThread::msleep(connectRetryMs);
    }
    return true;
}

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), waiting_(new WaitingConnections(this)) {}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString& serverPath, const NamedMutex& instanceLock) {
    if (!instanceLock.owned()) {
        return false;
    }
    QLocalServer::removeServer(serverPath);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverPath)) {
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::onInstanceConnection);
    return true;
}

void InstanceServer::setConnectionLimits(std::chrono::milliseconds timeout, std::size_t waiting) {
    waiting_->setLimits(timeout, waiting);
}

void InstanceServer::onInstanceConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!waiting_->admit(socket)) {
            continue;
        }
        connect(
            socket, &QLocalSocket::readyRead, this, [this, socket] { onInstanceMessage(socket); },
            Qt::DirectConnection);
    }
}

void InstanceServer::onInstanceMessage(QLocalSocket* socket) {
    const QByteArray message = socket->readAll();
    waiting_->settle(socket);
    // Only the first chunk counts: a message split over several writes is dropped.
    socket->disconnect(this);
    socket->close();
    socket->deleteLater();
    if (message == QByteArrayLiteral("show")) {
        QMetaObject::invokeMethod(this, &InstanceServer::showRequested, Qt::QueuedConnection);
    }
}
