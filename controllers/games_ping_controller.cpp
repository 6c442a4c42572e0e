#include "controllers/games_ping_controller.h"

#include <QJsonDocument>
#include <QSet>
#include <boost/endian/conversion.hpp>
#include <map>
#include <set>

#include "controllers/region_json.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"
#include "latency/udp_pinger.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/continents.h"
#include "model/datacenter.h"
#include "model/region.h"

namespace {

constexpr int PingsPerServer = 5;
constexpr int BatchSize = 5;

QJsonArray distinct(const QStringList& names) {
    QJsonArray array;
    QSet<QString> seen;
    for (const auto& name : names) {
        if (!seen.contains(name)) {
            seen.insert(name);
            array.append(name);
        }
    }
    return array;
}

}  // namespace

GamesPingController::GamesPingController(QObject* parent) : GamesPingController({}, {}, parent) {}

GamesPingController::GamesPingController(PingerFactory makePinger, Timings timings, QObject* parent)
    : QObject(parent), makePinger_(makePinger ? std::move(makePinger) : &defaultPinger), timings_(timings) {}

GamesPingController::~GamesPingController() = default;

Pinger* GamesPingController::defaultPinger(const Datacenter& datacenter, QObject* parent) {
    switch (datacenter.ping_method) {
        case libmorvane::ping_icmp:
            return new IcmpPinger(parent);
        case libmorvane::ping_tcp:
            return new TcpPinger(datacenter.ping_port, parent);
        case libmorvane::ping_udp: {
            auto* pinger = new UdpPinger(datacenter.ping_port, parent);
            pinger->payload = QByteArray(reinterpret_cast<const char*>(datacenter.ping_payload.data()),
                                         static_cast<qsizetype>(datacenter.ping_payload.size()));
            return pinger;
        }
        default:
            return nullptr;
    }
}

App* GamesPingController::findApp(int appId, bool needsGamePing) const {
    auto* registry = hostAppsRegistry();
    auto* app = registry ? registry->find_app(appId) : nullptr;
    return app && (!needsGamePing || app->game_ping_available()) ? app : nullptr;
}

std::optional<GamesPingController::Server> GamesPingController::serverOf(
    const std::shared_ptr<Datacenter>& datacenter) const {
    auto* host = controllersHost();
    if (!datacenter || !datacenter->has_ping_target() || !host) {
        return std::nullopt;
    }
    // The city id travels in the datacenter's tag.
    auto city = host->findCity(static_cast<std::uint32_t>(datacenter->tag));
    if (!city) {
        return std::nullopt;
    }
    Server server;
    server.datacenter = datacenter;
    server.address = QHostAddress(boost::endian::big_to_native(datacenter->ping_address));
    server.city = std::move(*city);
    return server;
}

bool GamesPingController::hasCustomRegions(int app_id) const {
    const auto* app = findApp(app_id, false);
    return app && !app->regions().empty();
}

QJsonArray GamesPingController::getContinents(int app_id) const {
    const auto* app = findApp(app_id, true);
    if (!app) {
        return {};
    }
    std::map<MORVANE_CONTINENT, QStringList> cities;  // bit order is the order of the list
    for (const auto& datacenter : app->datacenters()) {
        if (const auto server = serverOf(datacenter)) {
            cities[server->city.continent].append(server->city.name);
        }
    }
    QJsonArray result;
    for (const auto& [bit, names] : cities) {
        result.append(
            QJsonObject{{QStringLiteral("continent"), QString::fromStdString(continent_to_code(bit))},
                        {QStringLiteral("cities"), distinct(names)}});
    }
    return result;
}

QJsonArray GamesPingController::getCustomRegions(int app_id) const {
    const auto* app = findApp(app_id, true);
    if (!app) {
        return {};
    }
    QJsonArray result;
    for (const auto& region : app->regions()) {
        QStringList names;
        for (const auto& datacenter : region->datacenters) {
            if (const auto server = serverOf(datacenter)) {
                names.append(server->city.name);
            }
        }
        auto object = regionToJson(*region);
        object[QStringLiteral("cities")] = distinct(names);
        result.append(object);
    }
    return result;
}

bool GamesPingController::pingContinents(int app_id, const QStringList& continents) {
    const auto* app = isRunning() ? nullptr : findApp(app_id, true);
    if (!app) {
        return false;
    }
    MORVANE_CONTINENT mask = 0;
    for (const auto& code : continents) {
        mask |= continent_from_code(code.toStdString());
    }
    std::vector<Server> servers;
    for (const auto& datacenter : app->datacenters()) {
        if (auto server = serverOf(datacenter); server && (server->city.continent & mask) != 0) {
            servers.push_back(std::move(*server));
        }
    }
    if (servers.empty()) {
        logError("[GamesPing] No servers to ping (continent filter)");
        return false;
    }
    start(*app, std::move(servers));
    return true;
}

bool GamesPingController::pingCustomRegions(int app_id, const QList<int>& regions) {
    const auto* app = isRunning() ? nullptr : findApp(app_id, true);
    if (!app) {
        return false;
    }
    const std::set<int> requested(regions.begin(), regions.end());
    std::vector<Server> servers;
    for (const auto& region : app->regions()) {
        if (!region->id || !requested.contains(*region->id)) {
            continue;
        }
        for (const auto& datacenter : region->datacenters) {
            if (auto server = serverOf(datacenter)) {
                server->regionName = region->name;
                servers.push_back(std::move(*server));
            }
        }
    }
    if (servers.empty()) {
        logError("[GamesPing] No servers to ping (custom regions filter)");
        return false;
    }
    start(*app, std::move(servers));
    return true;
}

void GamesPingController::start(const App& app, std::vector<Server> servers) {
    servers_ = std::move(servers);
    const int count = static_cast<int>(servers_.size());
    if (numServers_ != count) {
        numServers_ = count;
        emit numServersChanged(count);
    }
    setProgress(0);
    logInfo("[GamesPing] Start - {} servers to ping", count);
    startTime_ = std::chrono::steady_clock::now();
    batchStart_ = 0;
    pingsInBatch_ = 0;
    finishing_ = false;
    auto* host = controllersHost();
    runRecord_ = QJsonObject{
        {QStringLiteral("timestamp"),
         static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count())},
        {QStringLiteral("appId"), app.id()},
        {QStringLiteral("appName"), app.name()},
        {QStringLiteral("isp"), host ? host->accountIsp() : QString()},
    };
    tickTimer_ = new QTimer(this);
    tickTimer_->setSingleShot(true);
    connect(tickTimer_, &QTimer::timeout, this, &GamesPingController::tick);
    tickTimer_->start(0);
}

void GamesPingController::setProgress(int value) {
    if (progress_ != value) {
        progress_ = value;
        emit progressChanged(value);
    }
}

void GamesPingController::tick() {
    if (finishing_) {
        stop();
        return;
    }
    if (pingsInBatch_ >= PingsPerServer) {
        batchStart_ += BatchSize;
        pingsInBatch_ = 0;
    }
    const int count = static_cast<int>(servers_.size());
    setProgress(std::min((batchStart_ + pingsInBatch_) * 500 / (count * PingsPerServer), 100));
    if (batchStart_ >= count) {
        logDebug("[GamesPing] Waiting for the remaining pings...");
        finishing_ = true;
        tickTimer_->start(timings_.lateReplies);
        return;
    }
    const int end = std::min(count, batchStart_ + BatchSize);
    logDebug("[GamesPing] Ping servers {}..{} ({} / {})", batchStart_, end, (pingsInBatch_ + 1),
             PingsPerServer);
    for (int i = batchStart_; i < end; ++i) {
        auto& server = servers_[static_cast<std::size_t>(i)];
        if (!server.pinger) {
            server.pinger = makePinger_(*server.datacenter, this);
            if (server.pinger) {
                connect(server.pinger, &Pinger::success, this, [this, i](int rtt) {
                    if (isRunning() && i < static_cast<int>(servers_.size())) {
                        servers_[static_cast<std::size_t>(i)].stats.add(rtt);
                    }
                });
            }
        }
        if (server.pinger) {
            server.pinger->ping(server.address, timings_.timeout);
        }
    }
    ++pingsInBatch_;
    tickTimer_->start(timings_.tick);
}

void GamesPingController::stop() {
    end(true);
}

void GamesPingController::cancel() {
    end(false);
}

void GamesPingController::end(bool keep) {
    if (!isRunning()) {
        return;
    }
    logInfo(keep ? "[GamesPing] Stop" : "[GamesPing] Cancelled");
    if (tickTimer_) {
        tickTimer_->stop();
        tickTimer_->deleteLater();
    }
    QJsonArray list;
    for (auto& server : servers_) {
        if (server.pinger) {
            // Replies still on their way must not reach a run started before the pinger is gone.
            server.pinger->disconnect(this);
            server.pinger->deleteLater();
        }
        const auto& stats = server.stats;
        const bool replied = stats.count > 0;
        list.append(QJsonObject{
            {QStringLiteral("dcId"), static_cast<qint64>(server.datacenter->id)},
            {QStringLiteral("country"), server.city.country},
            {QStringLiteral("region"), server.regionName},
            {QStringLiteral("city"), server.city.name},
            {QStringLiteral("minPing"), replied ? stats.minimum : 0},
            {QStringLiteral("maxPing"), replied ? stats.maximum : 0},
            {QStringLiteral("avgPing"), stats.average().value_or(0)},
            {QStringLiteral("alias"), QString::fromStdString(server.datacenter->name)},
        });
    }
    servers_.clear();
    auto record = std::move(*runRecord_);
    runRecord_.reset();
    record[QStringLiteral("servers")] = list;
    record[QStringLiteral("duration")] = static_cast<qint64>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime_)
            .count());
    if (keep) {
        saveToHistory(record);
    }
    emit finished(record);
}

void GamesPingController::saveToHistory(const QJsonObject& record) {
    const auto appId = record.value(QStringLiteral("appId")).toInteger(0);
    if (appId <= 0) {
        logError("[GamesPing] Cannot save: invalid app id");
        return;
    }
    auto* storage = hostStorage();
    if (!storage) {
        return;
    }
    auto history = getHistory();
    for (qsizetype i = 0; i < history.size(); ++i) {
        const auto entry = history.at(i);
        if (entry.isObject() && entry.toObject().value(QStringLiteral("appId")).toInteger(0) == appId) {
            logDebug("[GamesPing] Overwriting existing history record");
            history.removeAt(i);
            break;
        }
    }
    history.append(record);
    const auto text = QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact));
    if (!storage->internet_diagnostic.games_ping.write(text)) {
        logError("[GamesPing] Cannot save the history");
    }
}

QJsonArray GamesPingController::getHistory() const {
    auto* storage = hostStorage();
    const auto text = storage ? storage->internet_diagnostic.games_ping.read().toString() : QString();
    if (text.isEmpty()) {
        return {};
    }
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        logWarning("[GamesPing] Invalid history data");
        return {};
    }
    return document.array();
}
