/*
 * Sends DNS queries over one shared UDP socket and times their answers. Every ping adds an entry
 * under a fresh id, with its own timer, and that entry leaves the table either through a matching
 * datagram or through the timeout, whichever comes first. Removal comes before the signal, so a
 * query is reported once and a handler may start the next ping at once.
 */
#include "latency/dns_pinger.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include "latency/dns_message.h"
#include "latency/stamped_datagram_socket.h"

namespace {

// A socket serving both families can report an IPv4 sender in its IPv4-mapped IPv6 form; a plain
// comparison would then drop a genuine answer.
bool sameAddress(const QHostAddress& a, const QHostAddress& b) {
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

}  // namespace

DnsPinger::DnsPinger(QObject* parent) : DnsPinger(DnsPort, parent) {}

DnsPinger::DnsPinger(std::uint16_t serverPort, QObject* parent)
    : Pinger(parent), socket_(new StampedUdpSocket(this)), serverPort_(serverPort) {
    // A socket that did not open is not fatal here: the queries then time out like lost ones.
    socket_->setHandler([this](const StampedDatagram& datagram) { onDatagram(datagram); });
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
    // The entry exists before the send and starts with the current time, so a send that returns no
    // time still leaves a query for the timer to fail.
    PendingQuery& query = pending_[id] = PendingQuery{address, probe_clock::now(), timer};
    if (const auto sentAt = socket_->send(dns_message::buildQuery(queryName_, id), address, serverPort_)) {
        query.sentAt = *sentAt;
    }
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id] { onTimeout(id); });
    timer->start(timeout);
}

void DnsPinger::onTimeout(std::uint16_t id) {
    // An answer the kernel took in time still counts when the event loop comes late.
    QPointer<DnsPinger> self(this);
    // This can run onDatagram, which may erase this very id or, through a success handler, destroy
    // the pinger; hence the two checks that follow.
    socket_->readPending();
    if (!self) {
        return;
    }
    const auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    found->second.timer->deleteLater();
    pending_.erase(found);
    emit failed(QAbstractSocket::SocketTimeoutError);
}

void DnsPinger::onDatagram(const StampedDatagram& datagram) {
    const auto id = dns_message::responseId(datagram.data);
    if (!id) {
        return;
    }
    const auto found = pending_.find(*id);
    if (found == pending_.end() || !sameAddress(datagram.sender, found->second.server) ||
        datagram.senderPort != serverPort_) {
        return;
    }
    // Copied because the erase destroys the entry while its server, time and timer are still
    // needed. A duplicate answer finds no entry and is dropped.
    const PendingQuery query = found->second;
    pending_.erase(found);
    query.timer->stop();
    query.timer->deleteLater();
    const int rtt = probe_clock::roundTripMs(query.sentAt, datagram.receivedAt);
    const bool hasIpRecords = reportDnsReplies && dns_message::hasAddressRecords(datagram.data);
    // A success handler may delete the pinger, so members are read again only after this guard is
    // checked.
    QPointer<DnsPinger> self(this);
    emit success(rtt);
    if (self && reportDnsReplies) {
        emit dnsReply(query.server, hasIpRecords, rtt);
    }
}
