/*
 * Collects pings from several threads in a table keyed by bridge and protocol, then turns them
 * once into a JSON report and posts it. finalize_and_send raises the finalizing flag, fills in the
 * last document fields and hands document and table to a thread-pool job. The job's signal brings
 * the finished bytes back to the report's own thread, where send posts them. The mutex guards the
 * shared table while pings arrive; the job works on values of its own and needs no lock.
 */
#include "latency/user_ping_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <boost/container_hash/hash.hpp>

#include "core/log.h"
#include "latency/event_poster.h"
#include "latency/measurement_host.h"

namespace {

const QString kReportPath = QStringLiteral("/event.v1.EventService/UserPingsReport");

// The report numbers protocols 1 ICMP, 2 TCP, 3 UDP; the library reports them as bits 1, 2 and 4.
int protocolCode(std::uint32_t protocol) {
    switch (protocol) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

std::size_t UserPingReport::KeyHash::operator()(const Key& key) const {
    std::size_t seed = 0;
    boost::hash_combine(seed, key.bridge);
    boost::hash_combine(seed, key.protocol);
    return seed;
}

UserPingReport::UserPingReport(QObject* parent) : QObject(parent) {}

UserPingReport::~UserPingReport() {
    // A default-constructed future is not valid, so a report that was never finalized is destroyed
    // without waiting.
    if (serialization_.isValid() && !serialization_.isFinished()) {
        logError("[UserPingReport] Serialization is still in progress, wait for finished...");
        serialization_.waitForFinished();
    }
}

void UserPingReport::addPing(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ipVersion,
                             std::int32_t ping) {
    std::lock_guard lock(mutex_);
    // Checked under the lock: a ping let in here is appended before finalize_and_send can swap the
    // table out, and one that gets the lock after the swap sees the flag and is dropped.
    if (finalizing.load()) {
        return;
    }
    table_[Key{bridge, protocol}].push_back(Ping{ipVersion, ping});
}

bool UserPingReport::hasPings() {
    std::lock_guard lock(mutex_);
    return !finalizing.load() && !table_.empty();
}

void UserPingReport::finalize_and_send(EventPoster* eventService) {
    if (finalizing.exchange(true)) {
        logError("[UserPingReport] Finalization has been already initiated");
        return;
    }
    if (eventService) {
        document[QStringLiteral("session")] = eventService->session();
    }
    document[QStringLiteral("networkmap_id")] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (startTime) {
        // Whole seconds, cut rather than rounded: 2.9 s is reported as 2. Without a start time the
        // field is left out.
        const auto elapsed = std::chrono::steady_clock::now() - *startTime;
        document[QStringLiteral("elapsed_seconds")] =
            static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    }
    // The signal is emitted on a pool thread; the queued connection makes send run on the thread
    // the report lives in.
    connect(this, &UserPingReport::json_serialized, this, &UserPingReport::send, Qt::QueuedConnection);
    Table table;
    {
        std::lock_guard lock(mutex_);
        table.swap(table_);
    }
    serialization_ =
        QtConcurrent::run(&UserPingReport::serialize, this, std::move(document), std::move(table));
    document = QJsonObject();
}

void UserPingReport::serialize(UserPingReport* report, QJsonObject document, Table table) {
    const auto began = std::chrono::steady_clock::now();
    QJsonArray items;
    std::uint32_t protocolBits = 0;
    for (const auto& [key, pings] : table) {
        QJsonArray list;
        for (const auto& ping : pings) {
            list.append(QJsonObject{{QStringLiteral("ip_version"), ping.ipVersion},
                                    {QStringLiteral("ping"), ping.ping}});
        }
        items.append(QJsonObject{{QStringLiteral("bridge_id"), static_cast<std::int32_t>(key.bridge)},
                                 {QStringLiteral("protocol"), protocolCode(key.protocol)},
                                 {QStringLiteral("pings2"), list}});
        // The bits of all keys are gathered here: keys with 1 and 4 give 5, from which the loop
        // below lists codes 1 and 3.
        protocolBits |= key.protocol;
    }
    document[QStringLiteral("items")] = items;
    QJsonArray protocols;
    for (const auto& [bit, code] : {std::pair{1u, 1}, {2u, 2}, {4u, 3}}) {
        if (protocolBits & bit) {
            protocols.append(code);
        }
    }
    document[QStringLiteral("protocols")] = protocols;
    const auto body = QJsonDocument(document).toJson(QJsonDocument::Compact);
    if (hasLog()) {
        const auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        logDebug("[UserPingReport] Time to finalize: {} ms. (thread pool)", spent.count());
    }
    emit report->json_serialized(body);
}

void UserPingReport::send(const QByteArray& body) {
    auto* host = measurementHost();
    // Without a host or an event service nothing is posted, yet finished is still emitted, so
    // whoever waits for it is not left hanging.
    if (auto* service = host ? host->eventService() : nullptr) {
        service->post(kReportPath, body);
    }
    emit finished();
}
