// Pings of the game page's regions and community servers, and the IPv6 test.
#include <QCollator>
#include <QHostAddress>
#include <system_error>

#include "controllers/controllers_host.h"
#include "controllers/game_page_controller.h"
#include "controllers/region_json.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "model/app.h"
#include "model/community_server.h"
#include "model/network_map.h"

namespace {

// What the service gives for a latency it does not know.
constexpr std::uint32_t NoLatency = 1000;

// The best estimate through the relay network to a server of the region plus that server's latency
// to a datacenter of the region; empty when no server has an estimate.
std::optional<int> estimateRegionPing(NetworkMap& map, const OptimizedPingParams& params,
                                      const Region& region) {
    int best = 0;
    bool found = false;
    for (const auto& server : region.final_servers) {
        const auto estimate = map.estimateOptimizedPing(params, server->id, EstimatePort);
        if (!estimate) {
            continue;
        }
        found = true;
        if (*estimate == NoLatency) {
            continue;
        }
        for (const auto& datacenter : region.datacenters) {
            const auto latency =
                std::find_if(datacenter->final_servers.begin(), datacenter->final_servers.end(),
                             [&](const auto& entry) { return entry.fs == server->id; });
            if (latency == datacenter->final_servers.end() || latency->additional_ms == NoLatency) {
                continue;
            }
            const int sum = static_cast<int>(latency->additional_ms + *estimate);
            if (sum < best || best == 0) {
                best = sum;
            }
        }
    }
    return found ? std::optional(best) : std::nullopt;
}

}  // namespace

void GamePageController::refreshCustomRegions(bool startPings) {
    auto* app = shown();
    if (!app) {
        return;
    }
    if (customRegionPings_.empty()) {
        for (const auto& region : app->regions()) {
            customRegionPings_.push_back({region, std::nullopt});
        }
    }
    if (startPings) {
        stopCustomRegionsPings();
        logDebug("[GamePage] Start custom regions pings update");
        customRegionsPingRunning_ = true;
        const auto pass = ++regionsPass_;
        // The worker gets what it needs of the game now: the game may be released while it runs.
        auto params = app->make_optimized_ping_params(std::nullopt);
        params.app = app->library_app_id();
        try {
            customRegionsPingThread_ =
                std::thread([this, pass, params = std::move(params), regions = app->regions()]() mutable {
                    updateRegionPingsLoop(pass, std::move(params), std::move(regions));
                });
        } catch (const std::system_error& e) {
            customRegionsPingRunning_ = false;
            logError(std::string("[GamePage] Cannot start the custom regions pings: ") + e.what());
        }
    }
    QCollator collator;
    std::stable_sort(customRegionPings_.begin(), customRegionPings_.end(), [&](const auto& a, const auto& b) {
        if (a.ping && b.ping) {
            return *a.ping < *b.ping;
        }
        if (a.ping || b.ping) {
            return a.ping.has_value();
        }
        return collator.compare(a.region->name, b.region->name) < 0;
    });
    QJsonArray list;
    for (const auto& [region, ping] : customRegionPings_) {
        auto object = regionToJson(*region);
        object[QStringLiteral("ping")] = ping.value_or(0);
        object[QStringLiteral("isUpdatePingButton")] = !ping.has_value();
        list.append(object);
    }
    assign(availableFsRegions_, list, &GamePageController::availableFsRegionsChanged);
}

void GamePageController::stopCustomRegionsPings() {
    if (!customRegionsPingRunning_.load()) {
        return;
    }
    logDebug("[GamePage] Stop custom regions pings update");
    customRegionsPingRunning_ = false;
    if (customRegionsPingThread_.joinable()) {
        customRegionsPingThread_.join();
    }
}

void GamePageController::updateRegionPingsLoop(std::uint64_t pass, OptimizedPingParams params,
                                               std::vector<std::shared_ptr<Region>> regions) {
    auto* host = controllersHost();
    const auto map = host ? host->networkMap() : nullptr;
    if (!map) {
        return;
    }
    std::vector<RegionPing> results;
    for (auto& region : regions) {
        if (!customRegionsPingRunning_.load()) {
            return;
        }
        const auto ping = estimateRegionPing(*map, params, *region);
        results.push_back({std::move(region), ping});
    }
    postToMainThread(this, [this, pass, results = std::move(results)]() mutable {
        onCustomRegionsPingsDone(pass, std::move(results));
    });
}

void GamePageController::onCustomRegionsPingsDone(std::uint64_t pass, std::vector<RegionPing> results) {
    if (!customRegionsPingRunning_.load() || pass != regionsPass_) {
        return;
    }
    logDebug("[GamePage] Custom regions pings update done");
    customRegionPings_ = std::move(results);
    refreshCustomRegions(false);
}

void GamePageController::updateCommunityServersPing() {
    auto* app = shown();
    if (!app) {
        return;
    }
    if (communityServersPing_) {
        logDebug("[GamePage] Community servers ping already in progress");
        return;
    }
    if (app->community_servers().empty()) {
        logDebug("[GamePage] No community servers available");
        return;
    }
    logDebug("[GamePage] Start community servers ping");
    auto* ping = new CommunityServersPing(appContext_, makeCommunityPinger_);
    communityServersPing_ = ping;
    for (const auto& server : app->community_servers()) {
        ping->addServer(server);
    }
    connect(
        ping, &CommunityServersPing::serverPinged, appContext_,
        [this](std::shared_ptr<CommunityServer>& server, int rtt) { onCommunityServerPinged(server, rtt); });
    connect(ping, &CommunityServersPing::allServersPinged, this, [this, ping] {
        logDebug("[GamePage] Community servers ping done");
        ping->deleteLater();
        emit communityServersPingDone();
    });
    ping->start();
}

void GamePageController::onCommunityServerPinged(const std::shared_ptr<CommunityServer>& server, int rtt) {
    for (qsizetype i = 0; i < communityServers_.size(); ++i) {
        auto object = communityServers_.at(i).toObject();
        if (object.value(QStringLiteral("id")).toInteger() == server->id) {
            object[QStringLiteral("ping")] = rtt;
            communityServers_.replace(i, object);
            emit communityServersChanged(communityServers_);
            break;
        }
    }
    emit communityServerPingUpdated(static_cast<int>(server->id), rtt);
}

void GamePageController::recheckIPv6Availability() {
    if (ipv6Socket_) {
        logDebug("IPv6 test already in progress");
        return;
    }
    auto lower = libmorvane::LowerPingProtocols::m_user_protocols.load();
    if (lower == libmorvane::LowerPingProtocols::automatic) {
        lower = libmorvane::LowerPingProtocols::m_remote_protocols.load();
    }
    if (lower != libmorvane::LowerPingProtocols::automatic &&
        lower != libmorvane::LowerPingProtocols::ipv4_and_ipv6) {
        ipv6Reachable_ = false;
        return;
    }
    auto* host = controllersHost();
    if (!host) {
        return;
    }
    const auto target = host->ipv6TestTarget();
    ipv6Socket_ = new QTcpSocket(this);
    ipv6Timer_ = new QTimer(this);
    ipv6Timer_->setSingleShot(true);
    connect(ipv6Socket_, &QTcpSocket::connected, this, [this] {
        logDebug("Test IPv6 socket connected");
        endIpv6Test(true);
    });
    connect(ipv6Socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        logDebug("Test IPv6 socket error: {}", static_cast<int>(error));
        endIpv6Test(false);
    });
    connect(ipv6Timer_, &QTimer::timeout, this, [this] {
        logDebug("Test IPv6 socket timed out");
        endIpv6Test(false);
    });
    logDebug("Start IPv6 test");
    ipv6Timer_->start(target.timeout);
    ipv6Socket_->connectToHost(target.host, target.port, QIODevice::ReadWrite, QAbstractSocket::IPv6Protocol);
}

void GamePageController::endIpv6Test(bool reachable) {
    if (!ipv6Socket_) {
        return;
    }
    // The first end wins: the others find no test.
    ipv6Socket_->disconnect(this);
    ipv6Socket_->abort();
    ipv6Socket_->deleteLater();
    ipv6Socket_.clear();
    ipv6Timer_->stop();
    ipv6Timer_->deleteLater();
    ipv6Timer_.clear();
    ipv6Reachable_ = reachable;
}
