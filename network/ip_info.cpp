#include "network/ip_info.h"

#include <QSslSocket>
#include <QTimer>

#include "core/log.h"
#include "network/network_host.h"

namespace {

IpInfoConfig& currentIpInfoConfig() {
    static IpInfoConfig config;
    return config;
}

}  // namespace

const IpInfoConfig& ipInfoConfig() {
    return currentIpInfoConfig();
}

void setIpInfoConfig(IpInfoConfig config) {
    currentIpInfoConfig() = std::move(config);
}

IpInfo::IpInfo(QObject* parent, QString host, int port)
    : QObject(parent),
      socket_(new QSslSocket(this)),
      timeout_(new QTimer(this)),
      host_(std::move(host)),
      port_(port) {
    timeout_->setSingleShot(true);
    connect(timeout_, &QTimer::timeout, this, [this] {
        if (hasLog()) {
            logWarning("[IpInfo][{}] No answer within {} ms", tag(), ipInfoConfig().timeout.count());
        }
        done();
    });
}

IpInfo* IpInfo::create(QObject* parent, const std::optional<QHostAddress>& local) {
    auto* host = networkHost();
    if (!host) {
        return nullptr;
    }
    QString webHost;
    int webPort = 443;
    host->webServiceHostPort(webHost, webPort);
    auto* lookup = new IpInfo(parent, webHost, webPort);
    if (local) {
        if (!lookup->socket_->bind(*local, 0)) {
            logError("[IpInfo] Socket bind to {} failed", local->toString().toStdString());
            lookup->deleteLater();
            return nullptr;
        }
        lookup->protocol_ = local->protocol();
        lookup->localAddressText_ = local->toString().toUtf8();
    }
    lookup->start();
    return lookup;
}

std::string IpInfo::tag() const {
    return localAddressText_.toStdString();
}

void IpInfo::start() {
    connect(socket_, &QSslSocket::connected, this, [this] {
        if (hasLog()) {
            logDebug("[IpInfo][{}] Connected", tag());
        }
        result_.isIpv6 = socket_->localAddress().protocol() == QAbstractSocket::IPv6Protocol;
        emit connected();
    });
    connect(socket_, &QSslSocket::encrypted, this, &IpInfo::sendRequest);
    connect(socket_, &QSslSocket::readyRead, this, &IpInfo::onReadyRead);
    connect(socket_, &QSslSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { onSocketError(static_cast<int>(error)); });
    if (hasLog()) {
        logDebug("[IpInfo][{}] Connecting...", tag());
    }
    timeout_->start(ipInfoConfig().timeout);
    // A host that cannot be used is reported within the connect call: the caller connects to
    // finished() once create() returned.
    QMetaObject::invokeMethod(this, &IpInfo::connectToHost, Qt::QueuedConnection);
}

void IpInfo::connectToHost() {
    socket_->connectToHostEncrypted(host_, static_cast<quint16>(port_), QIODevice::ReadWrite, protocol_);
}

void IpInfo::sendRequest() {
    const auto& config = ipInfoConfig();
    QByteArray request = config.requestLine;
    request += "Host: " + host_.toUtf8() + "\r\n";
    request += config.headerBlock;
    request += "Accept: application/json\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
    socket_->write(request);
}

void IpInfo::onReadyRead() {
    const QByteArray bytes = socket_->readAll();
    if (finished_) {
        return;
    }
    const bool headerBefore = reply_.headerRead();
    const auto status = reply_.feed(bytes);
    if (!headerBefore && reply_.headerRead() && hasLog()) {
        if (reply_.contentLength() > 0) {
            logDebug("[IpInfo][{}] Content length: {}", tag(), reply_.contentLength());
        }
        if (reply_.chunked()) {
            logDebug("[IpInfo][{}] Chunked transfer", tag());
        }
    }
    if (status == IpInfoReply::Status::Failed) {
        logError("[IpInfo][{}] {}", tag(), reply_.failure());
        done();
    } else if (status == IpInfoReply::Status::Body) {
        parseResponse(reply_.body());
        done();
    }
}

void IpInfo::onSocketError(int error) {
    if (finished_) {
        return;
    }
    if (hasLog()) {
        logWarning("[IpInfo][{}] (host {}) socket error[{}]: {}", tag(), host_.toStdString(), error,
                   socket_->errorString().toStdString());
    }
    if (error == QAbstractSocket::HostNotFoundError && protocol_ == QAbstractSocket::IPv6Protocol) {
        const auto& prefixes = ipInfoConfig().ipv6FallbackPrefixes;
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            if (prefixes[i].size() == 7 && host_.startsWith(prefixes[i], Qt::CaseSensitive)) {
                host_[6] = QChar(static_cast<char16_t>(u'1' + i));
                if (hasLog()) {
                    logDebug("[IpInfo][{}] Retry with host {}", tag(), host_.toStdString());
                }
                connectToHost();
                return;
            }
        }
    }
    done();
}

void IpInfo::parseResponse(const QByteArray& body) {
    if (!parseIpInfoBody(body, result_)) {
        logError("[IpInfo][{}] Invalid response", tag());
        return;
    }
    if (hasLog()) {
        logDebug("[IpInfo][{}] Parsed successfully", tag());
    }
}

void IpInfo::done() {
    if (std::exchange(finished_, true)) {
        return;
    }
    timeout_->stop();
    const bool success = !result_.ip.isEmpty();
    if (hasLog()) {
        logDebug("[IpInfo][{}] Done (success={})", tag(), (success ? 1 : 0));
    }
    // Closing may report an error of its own; the lookup is over by then.
    socket_->abort();
    emit finished(success);
}
