/*
 * Traces the route to a host by sending ICMP echoes with a cycling TTL and sorting the answers
 * into one entry per TTL. onHostResolved() creates trace_ and starts the timer that drives
 * sendProbe(); answers return through onEchoSendCompleted(), where placeAnswer() chooses the entry
 * and an echo reply sets serverTtl_, which shortens the cycle. While probing, the index in hops
 * equals the TTL; finalizeHops() drops entry 0 and shifts the rest, so no index may be kept across
 * it.
 */
#include "diagnostics/mtr.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QTimer>
#include <algorithm>

#include "core/log.h"
#include "latency/icmp_pinger.h"

namespace {

void debugLine(const QString& text) {
    if (hasLog()) {
        logDebug(text.toStdString());
    }
}

}  // namespace

QJsonObject Mtr::Result::toJson() const {
    QJsonArray rows;
    for (const Hop& hop : hops) {
        rows.append(
            QJsonObject{{QStringLiteral("ip"), hop.address.isNull() ? QString() : hop.address.toString()},
                        {QStringLiteral("host"), hop.host},
                        {QStringLiteral("rtt"), static_cast<qint64>(hop.averageRtt())},
                        {QStringLiteral("minRtt"), hop.minRtt},
                        {QStringLiteral("maxRtt"), hop.maxRtt},
                        {QStringLiteral("lastRtt"), hop.lastRtt},
                        {QStringLiteral("sent"), static_cast<qint64>(hop.sent)},
                        {QStringLiteral("recv"), static_cast<qint64>(hop.recv)},
                        {QStringLiteral("error"), static_cast<int>(hop.error)}});
    }
    return {{QStringLiteral("hops"), rows}};
}

Mtr::Mtr(const QString& host, int durationMs, QObject* parent, const DiagnosticsConfig& config)
    : DiagnosticTest(parent), config_(config), pinger_(new IcmpPinger(this)), host_(host) {
    setDuration(durationMs);
    // The direct connection sets finished_ inside the emit, so later answers leave the hops alone.
    // The id list is emptied before the aborts, and the loop runs on its own copy.
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            finished_ = true;
            for (const int id : std::exchange(reverseLookups_, {})) {
                QHostInfo::abortHostLookup(id);
            }
        },
        Qt::DirectConnection);
    connect(pinger_, &IcmpPinger::echoSendCompleted, this, &Mtr::onEchoSendCompleted);
    connect(pinger_, &Pinger::failed, this, &Mtr::onProbeFailed);
}

Mtr::~Mtr() = default;

int Mtr::replyType(IcmpStatus status) {
    switch (status) {
        case IcmpStatus::Success:
            return 0;
        case IcmpStatus::TtlExpiredInTransit:
        case IcmpStatus::TtlExpiredDuringReassembly:
            return 11;
        case IcmpStatus::DestinationNetUnreachable:
        case IcmpStatus::DestinationHostUnreachable:
        case IcmpStatus::DestinationProtocolUnreachable:
        case IcmpStatus::DestinationPortUnreachable:
        case IcmpStatus::BadRoute:
        case IcmpStatus::BadDestination:
        case IcmpStatus::DestinationUnreachable:
            return 3;
        default:
            return -1;
    }
}

void Mtr::onStart() {
    logInfo("Starting MTR for " + host_.toStdString());
    const QHostAddress literal(host_);
    if (!literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(
        host_,
        [this](const QHostAddress& address) {
            // Storing the given name first makes recordAddress() show it for the target and skip
            // the reverse lookup.
            names_[address] = host_;
            onHostResolved(address);
        },
        true);
}

void Mtr::onHostResolved(const QHostAddress& target) {
    address_ = target;
    auto* timer = new QTimer(this);
    timer->setInterval(config_.traceInterval);
    connect(timer, &QTimer::timeout, this, &Mtr::sendProbe);
    connect(this, &DiagnosticTest::finished, timer, &QTimer::stop);
    timer->start();
    runBeforeDeadline(config_.drainLead, [timer] {
        logDebug("Waiting for remaining MTR replies...");
        timer->stop();
    });
    trace_ = std::make_unique<Result>();
    sendProbe();
}

void Mtr::sendProbe() {
    const int ttl = currentTtl_;
    int limit = config_.maxTtl;
    const auto& hops = trace_->hops;
    // Once the target has answered, the cycle ends there: with serverTtl_ 5, TTL 5 is followed by
    // 1. If that hop turns lost, the limit is maxTtl again, so a target now further away can still
    // be found.
    if (serverTtl_ > 0 && serverTtl_ < hops.size() && !hops[serverTtl_].lost) {
        limit = serverTtl_;
    }
    currentTtl_ = currentTtl_ < limit ? currentTtl_ + 1 : 1;
    ++hopAt(ttl).sent;
    pinger_->setTtl(static_cast<std::uint8_t>(ttl));
    sending_ = true;
    sendFailed_ = false;
    pinger_->ping(address_, config_.probeTimeout);
    sending_ = false;
    anyProbeSent_ = anyProbeSent_ || !sendFailed_;
}

void Mtr::onProbeFailed() {
    // A machine that refuses ICMP sends nothing at all: its reason is the trace's failure, not a
    // missing route.
    sendFailed_ = sendFailed_ || sending_;
    if (sending_ && !anyProbeSent_ && !finished_) {
        emit errorOccurred(pinger_->errorText());
    }
}

void Mtr::onEchoSendCompleted(std::uint8_t reqTtl, const IcmpEchoReply& reply) {
    if (finished_ || !trace_) {
        return;
    }
    const int type = replyType(reply.status);
    Hop* hop = placeAnswer(reqTtl, type, reply.source);
    if (!hop) {
        return;
    }
    // Time exceeded counts as an answer only with a source address; without one it marks the hop
    // lost like other failures and leaves the round-trip figures untouched.
    if (type != 0 && (type != 11 || reply.source.isNull())) {
        hop->lost = true;
        if (type == 3) {
            hop->error = Error::Unreacheable;
        }
        return;
    }
    const auto rtt = static_cast<qint32>(reply.roundTripMs);
    // Duplicates, or answers credited to a hop found at another TTL, could outnumber its requests,
    // so recv stops at sent.
    hop->recv = std::min(hop->recv + 1, hop->sent);
    hop->rttSum += reply.roundTripMs;
    if (hop->minRtt == 0 || rtt < hop->minRtt) {
        hop->minRtt = rtt;
    }
    hop->maxRtt = std::max(hop->maxRtt, rtt);
    hop->lastRtt = rtt;
    hop->lost = false;
    if (type == 0) {
        serverTtl_ = reqTtl;
    }
}

// Chooses the entry for an answer, or null to ignore it. An unknown or missing source goes by the
// request's TTL; a known router stays where it stands. Only an echo reply moves an entry, and only
// to a lower TTL: with the target at 7, a reply to TTL 9 is dropped, while one to TTL 5 moves the
// entry to 5.
Mtr::Hop* Mtr::placeAnswer(int reqTtl, int type, const QHostAddress& source) {
    const int seenAt = source.isNull() ? -1 : findHop(source);
    if (seenAt < 0) {
        Hop& hop = hopAt(reqTtl);
        if (!source.isNull()) {
            recordAddress(hop, source);
        }
        return &hop;
    }
    auto& hops = trace_->hops;
    if (seenAt == reqTtl) {
        return &hops[seenAt];
    }
    if (type != 0) {
        debugLine(QStringLiteral("Intermediate hop %1 TTL changed from %2 to %3, ignore")
                      .arg(source.toString())
                      .arg(seenAt)
                      .arg(reqTtl));
        return &hops[seenAt];
    }
    if (reqTtl > seenAt) {
        logDebug("The actual server TTL is lower, ignore");
        return nullptr;
    }
    debugLine(QStringLiteral("Refined server TTL: %1 to %2").arg(seenAt).arg(reqTtl));
    // The entry moves with its counters, and the old slot is blanked so that findHop() meets the
    // address only once. reqTtl is below seenAt here, so the index exists.
    hops[reqTtl] = hops[seenAt];
    hops[seenAt] = Hop{};
    return &hops[reqTtl];
}

void Mtr::recordAddress(Hop& hop, const QHostAddress& source) {
    hop.address = source;
    hop.error = Error::NoError;
    if (hop.host.isEmpty()) {
        hop.host = source.toString();
    }
    if (const auto known = names_.constFind(source); known != names_.constEnd()) {
        hop.host = *known;
        return;
    }
    // The empty name marks the address as already handled, so a route that alternates between
    // routers starts at most one lookup per address.
    names_.insert(source, QString());
    if (!config_.resolveHopNames) {
        return;
    }
    reverseLookups_.append(QHostInfo::lookupHost(
        source.toString(), this, [this, source](const QHostInfo& info) { onReverseLookup(source, info); }));
}

void Mtr::onReverseLookup(const QHostAddress& address, const QHostInfo& info) {
    reverseLookups_.removeOne(info.lookupId());
    if (finished_) {
        return;
    }
    if (info.error() != QHostInfo::NoError || info.hostName().isEmpty()) {
        debugLine(QStringLiteral("%1 reverse lookup failed: %2").arg(address.toString(), info.errorString()));
        return;
    }
    names_[address] = info.hostName();
    if (info.hostName() == address.toString()) {
        return;
    }
    debugLine(QStringLiteral("Address %1 resolved to %2").arg(address.toString(), info.hostName()));
    // The address may have moved or been replaced while the lookup ran, so its hop is searched
    // anew.
    if (const int index = findHop(address); index >= 0) {
        trace_->hops[index].host = info.hostName();
    }
}

// Fills gaps with blank entries to keep index and TTL equal. Growing the list can invalidate
// earlier Hop references.
Mtr::Hop& Mtr::hopAt(int ttl) {
    auto& hops = trace_->hops;
    while (hops.size() <= ttl) {
        hops.append(Hop{});
    }
    return hops[ttl];
}

int Mtr::findHop(const QHostAddress& address) const {
    const auto& hops = trace_->hops;
    const auto found =
        std::find_if(hops.begin(), hops.end(), [&](const Hop& hop) { return hop.address == address; });
    return found == hops.end() ? -1 : static_cast<int>(found - hops.begin());
}

// Runs once, as a second pass would cut off TTL 1. With serverTtl_ 5 and ten probed TTLs, mid(1,
// 5) keeps TTLs 1 to 5. If the target never replied, the last hop with an address ends the list:
// answers at 1, 2 and 4 keep four hops, the third as NoReply.
void Mtr::finalizeHops() {
    if (finalized_ || !trace_ || trace_->hops.isEmpty()) {
        finalized_ = true;
        return;
    }
    finalized_ = true;
    auto& hops = trace_->hops;
    int last = std::min<int>(serverTtl_, static_cast<int>(hops.size()) - 1);
    if (serverTtl_ <= 0) {
        last = 0;
        for (int ttl = 1; ttl < hops.size(); ++ttl) {
            if (!hops[ttl].address.isNull()) {
                last = ttl;
            }
        }
    }
    QList<Hop> kept = hops.mid(1, last);
    for (Hop& hop : kept) {
        if (hop.error == Error::WaitingReply) {
            hop.error = Error::NoReply;
        }
    }
    hops = kept;
}

// trace_ keeps ownership of the returned result. A trace that ends at a router fails the address
// comparison.
Mtr::Result* Mtr::result() {
    finalizeHops();
    if (trace_ && !trace_->hops.isEmpty() && trace_->hops.back().address == address_) {
        return trace_.get();
    }
    emit errorOccurred(tr("No route to the test server"));
    return nullptr;
}
