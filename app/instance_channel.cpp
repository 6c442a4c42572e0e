#include "app/instance_channel.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "core/paths.h"
#include "core/waiting_connections.h"
#include "platform/win/named_mutex.h"

QString instanceServerPath() {
    return runtimeDirectory() + QLatin1Char('/') + QLatin1String(instanceServerName);
}

bool sendShowToRunningInstance(const QString& serverName, int connectTimeoutMs, int writeTimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(connectTimeoutMs)) {
        return false;
    }
    socket.write("show", 4);
    socket.flush();
    return socket.bytesToWrite() == 0 || socket.waitForBytesWritten(writeTimeoutMs);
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
