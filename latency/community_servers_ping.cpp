/*
 * Averages ping times for a set of servers. Servers are added first; start() then gives each its
 * own pinger, and every result triggers that server's next attempt until its quota is used up. The
 * last server to finish ends the whole run.
 */
#include "latency/community_servers_ping.h"

#include <boost/endian/conversion.hpp>

#include "core/log.h"
#include "latency/icmp_pinger.h"
#include "model/community_server.h"

namespace {

constexpr int kAttempts = 3;
constexpr std::chrono::milliseconds kPingTimeout{1000};

}  // namespace

CommunityServersPing::CommunityServersPing(QObject* parent, PingerFactory makePinger)
    : QObject(parent), makePinger_(std::move(makePinger)) {
    if (!makePinger_) {
        makePinger_ = [](QObject* owner) { return new IcmpPinger(owner); };
    }
}

CommunityServersPing::~CommunityServersPing() = default;

bool CommunityServersPing::addServer(const std::shared_ptr<CommunityServer>& server) {
    // The handlers connected in start() hold references into entries_, and growing the vector
    // could move the entries away from them.
    if (started_) {
        logError("Cannot add community servers to ping after ping start");
        return false;
    }
    // The server's address is in network byte order, while QHostAddress expects a native integer.
    const QHostAddress address(boost::endian::big_to_native(server->ipv4));
    if (address.isNull() || !address.isGlobal()) {
        if (hasLog()) {
            logDebug("Community server has bad address to ping: {}", address.toString().toStdString());
        }
        return false;
    }
    entries_.push_back(Entry{server, address});
    return true;
}

void CommunityServersPing::start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (entries_.empty()) {
        // Queued, so that the signal arrives after start() has returned.
        QMetaObject::invokeMethod(this, &CommunityServersPing::allServersPinged, Qt::QueuedConnection);
        return;
    }
    for (auto& entry : entries_) {
        entry.pinger = makePinger_(this);
        connect(entry.pinger, &Pinger::success, this, [this, &entry](int rtt) {
            entry.rttSum += rtt;
            ++entry.successes;
            onPingFinished(entry);
        });
        connect(entry.pinger, &Pinger::failed, this, [this, &entry] { onPingFinished(entry); });
        entry.pinger->ping(entry.address, kPingTimeout);
    }
}

void CommunityServersPing::onPingFinished(Entry& entry) {
    ++entry.attempts;
    if (entry.attempts < kAttempts) {
        entry.pinger->ping(entry.address, kPingTimeout);
        return;
    }
    // Only successes add to the sum, so a positive sum means the divisor is not zero. Replies of
    // 30 and 50 with one failure give 80 / 2 = 40.
    if (entry.rttSum > 0) {
        emit serverPinged(entry.server, entry.rttSum / entry.successes);
    }
    if (++finishedServers_ == static_cast<int>(entries_.size())) {
        emit allServersPinged();
    }
}
