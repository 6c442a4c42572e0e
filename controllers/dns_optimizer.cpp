/*
 * Measures DNS servers by probing them on a repeating timer for a fixed time and ranks them by
 * average reply time. startTest clears the counters in stats_ and brings the server in use up to
 * date; probeServers and onDnsReply then fill the counters. The test ends either in completeTest,
 * which ranks, or in stopTest, which leaves the last ranking alone. Both emit testFinished, which
 * also stops and deletes the test's timers.
 */
#include "controllers/dns_optimizer.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <algorithm>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "latency/dns_pinger.h"
#include "platform/win/system_dns.h"

namespace {

// Turns null when the object is deleted, so the next create makes a new instance instead of
// returning a dangling pointer.
QPointer<DnsOptimizer> dnsOptimizerInstance;

// Stands in for the time of a server that never replied; rankServers compares with it exactly.
constexpr int NoReplyMs = 201;

// QML reads a server's grade through DnsOptimizer.Status, so both enums need the same numbers.
// Reordering one of them alone could make one grade read as another.
static_assert(static_cast<int>(DnsOptimizer::Status::Good) == static_cast<int>(DnsServer::Status::Good) &&
              static_cast<int>(DnsOptimizer::Status::NotMeasured) ==
                  static_cast<int>(DnsServer::Status::NotMeasured) &&
              static_cast<int>(DnsOptimizer::Status::Unresponsive) ==
                  static_cast<int>(DnsServer::Status::Unresponsive));

}  // namespace

// pinger_ takes its port from config_, so config_ must stay declared before it in the class:
// members are initialised in declaration order.
DnsOptimizer::DnsOptimizer(DiskStorage* storage, DnsOptimizerConfig config, QObject* parent)
    : QObject(parent),
      storage_(storage),
      config_(std::move(config)),
      pinger_(new DnsPinger(config_.port, this)) {
    (void)localRanges_.addSpecialPurposeRanges(true);
    loadServers();
    recheckAvailability();
    pinger_->reportDnsReplies = true;
    if (!config_.queryName.isEmpty()) {
        pinger_->setQueryName(config_.queryName);
    }
    connect(pinger_, &DnsPinger::dnsReply, this, &DnsOptimizer::onDnsReply);
    // Last, so the state found while constructing is not announced to the rest of the program.
    connect(this, &DnsOptimizer::optimizedServerInUseChanged, this, [](bool inUse) {
        if (auto* host = controllersHost()) {
            host->dnsOptimizerInUseChanged(inUse);
        }
    });
}

DnsOptimizer::~DnsOptimizer() = default;

DnsOptimizer* DnsOptimizer::create(QQmlEngine*, QJSEngine*) {
    if (!dnsOptimizerInstance) {
        dnsOptimizerInstance = new DnsOptimizer(hostStorage(), activeDnsOptimizerConfig());
    }
    return dnsOptimizerInstance;
}

QList<DnsServer*> DnsOptimizer::allServers() const {
    QList<DnsServer*> all;
    for (const ServerStats& stats : stats_) {
        all.append(stats.server);
    }
    return all;
}

void DnsOptimizer::loadServers() {
    for (const DnsResolverEntry& entry : config_.servers) {
        auto* server = new DnsServer(this);
        server->setName(entry.name);
        server->setPrimaryIp(entry.primary);
        server->setSecondaryIp(entry.secondary);
        stats_.push_back(ServerStats{server});
    }
    windowsServer_ = new DnsServer(this);
    windowsServer_->setName(WindowsName);
    stats_.push_back(ServerStats{windowsServer_});
    // Makes the first startTest read the system's DNS servers, unless the flag is cleared before
    // then.
    refreshWindowsServer_ = true;
    updateCurrentServer();
    if (optimizedServerInUse_) {
        restoreSavedPair();
    }
}

bool DnsOptimizer::startTest() {
    if (testRunning_) {
        return false;
    }
    logInfo("[DNS] Start test");
    for (ServerStats& stats : stats_) {
        stats.sent = stats.replies = stats.totalRttMs = 0;
    }
    // With no refresh pending, the system's servers are read again only when no table pair is in
    // use any more. While one is, the adapters carry that pair rather than the machine's own
    // servers.
    if (refreshWindowsServer_) {
        readSystemDns();
        updateCurrentServer();
    } else {
        updateCurrentServer();
        if (!optimizedServerInUse_) {
            erasePairAndRecord(true);
            refreshWindowsServer_ = true;
            readSystemDns();
            updateCurrentServer();
        }
    }
    auto* cycle = new QTimer(this);
    cycle->setInterval(config_.cycleInterval);
    connect(cycle, &QTimer::timeout, this, &DnsOptimizer::probeServers);
    auto* end = new QTimer(this);
    end->setSingleShot(true);
    end->setInterval(config_.testLength);
    connect(end, &QTimer::timeout, this, &DnsOptimizer::completeTest);
    // On completion testFinished is emitted from inside the end timer's own timeout, so the timers
    // are deleted later, not on the spot. Stopping them at once keeps an old timer from ending a
    // test started before that deletion.
    for (QTimer* timer : {cycle, end}) {
        connect(this, &DnsOptimizer::testFinished, timer, &QTimer::stop);
        connect(this, &DnsOptimizer::testFinished, timer, &QObject::deleteLater);
        timer->start();
    }
    setTestRunning(true);
    // The first round goes out now instead of one interval later. The running flag is already set,
    // since onDnsReply drops replies without it.
    probeServers();
    return true;
}

void DnsOptimizer::probeServers() {
    QSet<QString> probed;
    for (ServerStats& stats : stats_) {
        DnsServer* server = stats.server;
        // A Windows entry on local DNS is not probed; rankServers then lists it as not measured,
        // not as silent.
        if (isWindows(server) && windowsUsesLocalDns_) {
            continue;
        }
        // Alternates the two addresses: with sent at 0, 1, 2 the probe goes to the primary, the
        // secondary, the primary. Without a secondary it is the primary each time.
        const QString& text = server->secondaryIp().isEmpty() || stats.sent % 2 == 0 ? server->primaryIp()
                                                                                     : server->secondaryIp();
        const QHostAddress address(text);
        // An address shared by several servers is probed once a round. The skipped server's sent
        // stays as it is, so it tries the same address next round.
        if (address.isNull() || probed.contains(address.toString())) {
            continue;
        }
        probed.insert(address.toString());
        pinger_->ping(address, config_.probeTimeout);
        ++stats.sent;
    }
}

// Credits the reply to each server that has the address, so one probe serves all that share it.
// Addresses are compared as text and must be written the way QHostAddress prints them. The unnamed
// flag is ignored.
void DnsOptimizer::onDnsReply(const QHostAddress& dnsServer, bool, int rtt) {
    if (!testRunning_) {
        return;
    }
    const QString text = dnsServer.toString();
    for (ServerStats& stats : stats_) {
        if (stats.server->primaryIp() == text || stats.server->secondaryIp() == text) {
            ++stats.replies;
            // The clamp comes before the cast: -1 would otherwise become 4294967295 and ruin the
            // average.
            stats.totalRttMs += static_cast<quint32>(std::max(rtt, 0));
        }
    }
}

void DnsOptimizer::stopTest() {
    if (!testRunning_) {
        return;
    }
    logInfo("[DNS] Abort test");
    // Lowered before testFinished, so a handler that calls startTest is not refused.
    setTestRunning(false);
    emit testFinished(false);
}

void DnsOptimizer::completeTest() {
    logInfo("[DNS] Test completed");
    // Ranking and timestamp come first, so handlers of testFinished read this test's results.
    rankServers();
    setTestTimestamp(static_cast<uint>(QDateTime::currentSecsSinceEpoch()));
    setTestRunning(false);
    emit testFinished(true);
}

void DnsOptimizer::rankServers() {
    QList<DnsServer*> ranked;
    bool windowsListed = false;
    for (const ServerStats& stats : stats_) {
        DnsServer* server = stats.server;
        if (isWindows(server) && windowsUsesLocalDns_) {
            server->setResponseTimeMs(DnsServer::NotMeasuredMs);
        } else {
            // The average is over replies, not probes sent: 3 replies totalling 100 ms give 33,
            // however many probes were lost.
            server->setResponseTimeMs(stats.replies ? static_cast<int>(stats.totalRttMs / stats.replies)
                                                    : NoReplyMs);
        }
        // Notes whether a table server has the same pair as the Windows entry, which would then
        // show up twice.
        windowsListed =
            windowsListed || (!isWindows(server) && server->primaryIp() == windowsServer_->primaryIp() &&
                              server->secondaryIp() == windowsServer_->secondaryIp());
        ranked.append(server);
    }
    // Measured times first, then the not measured entry, then the silent ones; the current server
    // leads its equals, and the table order stands among the rest.
    std::stable_sort(ranked.begin(), ranked.end(), [this](const DnsServer* a, const DnsServer* b) {
        const int ra = a->responseTimeMs();
        const int rb = b->responseTimeMs();
        if (ra == rb) {
            return a == currentServer_ && b != currentServer_;
        }
        // Equal times have returned above, so at most one side holds the marker, and a goes first
        // exactly when b does. The times 35, silent, not measured and 20 sort to 20, 35, not
        // measured, silent.
        if (ra == NoReplyMs || rb == NoReplyMs) {
            return rb == NoReplyMs;
        }
        if (ra == DnsServer::NotMeasuredMs || rb == DnsServer::NotMeasuredMs) {
            return rb == DnsServer::NotMeasuredMs;
        }
        return ra < rb;
    });
    for (qsizetype i = 0; i < ranked.size();) {
        DnsServer* server = ranked[i];
        if (windowsListed && isWindows(server) && server != currentServer_) {
            // The next server slides into position i, so i stays and the numbering has no gap.
            ranked.removeAt(i);
            continue;
        }
        // Only a measured time makes a server the fastest: a not measured one ranks first when
        // nobody answered, but nothing says it is fast.
        const int rtt = server->responseTimeMs();
        server->setIsFastest(i == 0 && rtt >= 0 && rtt != NoReplyMs);
        server->setIndex(static_cast<int>(i) + 1);
        ++i;
    }
    // The current server leaves the list after numbering, so the others keep their rank: if it is
    // 2nd of 4, the list holds 1, 3 and 4. The loop above never drops it, so its index is fresh.
    if (currentServer_ && currentServer_->index() >= 1 && currentServer_->index() <= ranked.size()) {
        ranked.removeAt(currentServer_->index() - 1);
    }
    // Compares pointers and order only; new times in an unchanged order emit no serversChanged.
    if (ranked != servers_) {
        servers_ = ranked;
        emit serversChanged(servers_);
    }
}

void DnsOptimizer::recheckAvailability() {
    setAvailable(!getActiveAdapters(config_.routeTable).empty());
}

// Stores the value before emitting, so a handler that reads the property gets the new one; an
// equal value emits nothing.
template <typename T>
void DnsOptimizer::setIfChanged(T& member, T value, void (DnsOptimizer::*changed)(T)) {
    if (member != value) {
        member = value;
        emit(this->*changed)(value);
    }
}

void DnsOptimizer::setAvailable(bool value) {
    setIfChanged(available_, value, &DnsOptimizer::availableChanged);
}

void DnsOptimizer::setTestRunning(bool value) {
    setIfChanged(testRunning_, value, &DnsOptimizer::testRunningChanged);
}

void DnsOptimizer::setTestTimestamp(uint value) {
    setIfChanged(testTimestamp_, value, &DnsOptimizer::testTimestampChanged);
}

// A change after construction also reaches the controllers' host, through the constructor's last
// connection.
void DnsOptimizer::setOptimizedServerInUse(bool value) {
    setIfChanged(optimizedServerInUse_, value, &DnsOptimizer::optimizedServerInUseChanged);
}
