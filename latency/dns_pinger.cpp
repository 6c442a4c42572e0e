#include "latency/dns_pinger.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

#include "latency/dns_message.h"

namespace {

bool sameAddress(const QHostAddress& a, const QHostAddress& b) {
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

}  // namespace

DnsPinger::DnsPinger(QObject* parent) : DnsPinger(DnsPort, parent) {}

DnsPinger::DnsPinger(std::uint16_t serverPort, QObject* parent)
    : Pinger(parent), socket_(new QUdpSocket(this)), serverPort_(serverPort) {
    // A failed bind is not fatal here: the queries then time out like lost ones.
    socket_->bind(QHostAddress::Any, 0);
    connect(socket_, &QUdpSocket::readyRead, this, &DnsPinger::onReadyRead);
}

QString DnsPinger::defaultQueryName() {
    return QStringLiteral("example.com");
}

std::uint16_t DnsPinger::unusedQueryId() const {
    // Unpredictable, so that an off-path sender cannot forge an answer; distinct from every outstanding id.
    for (;;) {
        const auto id = static_cast<std::uint16_t>(QRandomGenerator::system()->bounded(65536));
        if (!pending_.contains(id)) {
            return id;
        }
    }
}

void DnsPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    const std::uint16_t id = unusedQueryId();
    auto* timer = new QTimer(this);
    pending_[id] = PendingQuery{address, std::chrono::steady_clock::now(), timer};
    socket_->writeDatagram(dns_message::buildQuery(queryName_, id), address, serverPort_);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id] { onTimeout(id); });
    timer->start(timeout);
}

void DnsPinger::onTimeout(std::uint16_t id) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    found->second.timer->deleteLater();
    pending_.erase(found);
    emit failed(QAbstractSocket::SocketTimeoutError);
}

void DnsPinger::onReadyRead() {
    QPointer<DnsPinger> self(this);
    while (self && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        const auto id = dns_message::responseId(datagram.data());
        if (!id) {
            continue;
        }
        const auto found = pending_.find(*id);
        if (found == pending_.end() || !sameAddress(datagram.senderAddress(), found->second.server) ||
            datagram.senderPort() != serverPort_) {
            continue;
        }
        const PendingQuery query = found->second;
        pending_.erase(found);
        query.timer->stop();
        query.timer->deleteLater();
        const int rtt = elapsedMilliseconds(query.sentAt, std::chrono::steady_clock::now());
        const bool hasIpRecords = reportDnsReplies && dns_message::hasAddressRecords(datagram.data());
        emit success(rtt);
        if (self && reportDnsReplies) {
            emit dnsReply(query.server, hasIpRecords, rtt);
        }
    }
}
