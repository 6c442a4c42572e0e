#include "network/ip_info.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSslSocket>
#include <QTimer>
#include <boost/format.hpp>

#include "core/log.h"
#include "network/network_host.h"

namespace {

// A reply body larger than this is no answer of the lookup's endpoint.
constexpr std::uint64_t maxIpInfoBody = 64 * 1024;

IpInfoConfig& currentIpInfoConfig() {
    static IpInfoConfig config;
    return config;
}

// The JSON string under the key, empty when absent or of another type.
QString ipInfoJsonText(const QJsonObject& object, const char* key) {
    const auto value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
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
            logWarning(boost::format("[IpInfo][%1%] No answer within %2% ms") % tag() %
                       ipInfoConfig().timeout.count());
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
            logError(boost::format("[IpInfo] Socket bind to %1% failed") % local->toString().toStdString());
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
            logDebug(boost::format("[IpInfo][%1%] Connected") % tag());
        }
        result_.isIpv6 = socket_->localAddress().protocol() == QAbstractSocket::IPv6Protocol;
        emit connected();
    });
    connect(socket_, &QSslSocket::encrypted, this, &IpInfo::sendRequest);
    connect(socket_, &QSslSocket::readyRead, this, &IpInfo::onReadyRead);
    connect(socket_, &QSslSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { onSocketError(static_cast<int>(error)); });
    if (hasLog()) {
        logDebug(boost::format("[IpInfo][%1%] Connecting...") % tag());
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
    receiveBuffer_ += socket_->readAll();
    if (finished_ || (!headerRead_ && !readHeader())) {
        return;
    }
    if (chunked_) {
        readChunks();
        return;
    }
    if (static_cast<std::uint64_t>(receiveBuffer_.size()) >= contentLength_) {
        // The whole buffer is the body: bytes after the announced length make it no JSON answer.
        const QByteArray body = std::exchange(receiveBuffer_, {});
        parseResponse(body);
        done();
    }
}

// Reads the header once its empty line is there; false while more is needed or when it ended the
// lookup.
bool IpInfo::readHeader() {
    const auto end = receiveBuffer_.indexOf("\r\n\r\n");
    if (end <= 0) {
        return false;
    }
    for (const auto& raw : receiveBuffer_.left(end).split('\n')) {
        const QByteArray line = raw.trimmed();
        static const QByteArray lengthField = "Content-Length: ";
        if (line.startsWith(lengthField)) {
            bool number = false;
            contentLength_ = line.mid(lengthField.size()).toULongLong(&number);
            if (!number) {
                contentLength_ = 0;
            }
            if (hasLog()) {
                logDebug(boost::format("[IpInfo][%1%] Content length: %2%") % tag() % contentLength_);
            }
        } else if (line.compare("Transfer-Encoding: chunked", Qt::CaseInsensitive) == 0) {
            chunked_ = true;
            if (hasLog()) {
                logDebug(boost::format("[IpInfo][%1%] Chunked transfer") % tag());
            }
        }
    }
    if (contentLength_ == 0 && !chunked_) {
        logError(boost::format("[IpInfo][%1%] Content length missing or 0") % tag());
        done();
        return false;
    }
    if (!chunked_ && contentLength_ > maxIpInfoBody) {
        logError(boost::format("[IpInfo][%1%] Content length %2% too large") % tag() % contentLength_);
        done();
        return false;
    }
    receiveBuffer_.remove(0, end + 4);
    headerRead_ = true;
    return true;
}

// Takes the chunks that are whole; the last one finishes the lookup, as does a bad size line.
bool IpInfo::readChunks() {
    for (;;) {
        const auto lineEnd = receiveBuffer_.indexOf("\r\n");
        if (lineEnd < 0) {
            return false;
        }
        bool number = false;
        // An extension after the size is no part of the number: such a line is refused.
        const auto size = receiveBuffer_.left(lineEnd).toULongLong(&number, 16);
        if (!number || size > maxIpInfoBody - static_cast<std::uint64_t>(chunkedBody_.size())) {
            logError(boost::format("[IpInfo][%1%] Invalid chunk size") % tag());
            done();
            return true;
        }
        const auto whole = static_cast<qsizetype>(lineEnd + size + 4);
        if (receiveBuffer_.size() < whole) {
            return false;
        }
        if (size == 0) {
            parseResponse(chunkedBody_);
            done();
            return true;
        }
        chunkedBody_ += receiveBuffer_.mid(lineEnd + 2, static_cast<qsizetype>(size));
        receiveBuffer_.remove(0, whole);
    }
}

void IpInfo::onSocketError(int error) {
    if (finished_) {
        return;
    }
    if (hasLog()) {
        logWarning(boost::format("[IpInfo][%1%] (host %2%) socket error[%3%]: %4%") % tag() %
                   host_.toStdString() % error % socket_->errorString().toStdString());
    }
    if (error == QAbstractSocket::HostNotFoundError && protocol_ == QAbstractSocket::IPv6Protocol) {
        const auto& prefixes = ipInfoConfig().ipv6FallbackPrefixes;
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            if (prefixes[i].size() == 7 && host_.startsWith(prefixes[i], Qt::CaseSensitive)) {
                host_[6] = QChar(static_cast<char16_t>(u'1' + i));
                if (hasLog()) {
                    logDebug(boost::format("[IpInfo][%1%] Retry with host %2%") % tag() %
                             host_.toStdString());
                }
                connectToHost();
                return;
            }
        }
    }
    done();
}

void IpInfo::parseResponse(const QByteArray& body) {
    const auto document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        logError(boost::format("[IpInfo][%1%] Invalid response") % tag());
        return;
    }
    const auto object = document.object();
    result_.ip = ipInfoJsonText(object, "ip");
    result_.region = ipInfoJsonText(object, "region");
    result_.countryCode = ipInfoJsonText(object, "countryCode");
    result_.country = ipInfoJsonText(object, "country");
    result_.city = ipInfoJsonText(object, "city");
    result_.asn = ipInfoJsonText(object, "asn");
    result_.isp = ipInfoJsonText(object, "isp");
    if (hasLog()) {
        logDebug(boost::format("[IpInfo][%1%] Parsed successfully") % tag());
    }
}

void IpInfo::done() {
    if (std::exchange(finished_, true)) {
        return;
    }
    timeout_->stop();
    const bool success = !result_.ip.isEmpty();
    if (hasLog()) {
        logDebug(boost::format("[IpInfo][%1%] Done (success=%2%)") % tag() % (success ? 1 : 0));
    }
    // Closing may report an error of its own; the lookup is over by then.
    socket_->abort();
    emit finished(success);
}
