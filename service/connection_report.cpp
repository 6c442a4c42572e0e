#include "service/connection_report.h"

#include <QJsonArray>
#include <QTcpSocket>
#include <QTimer>
#include <QtConcurrent>
#include <exception>

#include "core/address_conversions.h"
#include "core/log.h"
#include "latency/icmp_pinger.h"
#include "latency/library_map_access.h"
#include "latency/own_probe_socket.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/socket.h"
#include "platform/libmorvane/bridge_pool_socket.h"
#include "platform/libmorvane/network_map.h"
#include "service/event_service.h"
#include "service/service_host.h"

namespace {

const QString kReportPath = QStringLiteral("/event.v1.EventService/AppConnReport");
constexpr std::uint64_t kDirectPingAttempts = 3;

std::optional<QString> protocolName(std::int64_t protocol) {
    if (protocol == 2) {
        return QStringLiteral("tcp");
    }
    if (protocol == 4) {
        return QStringLiteral("udp");
    }
    return std::nullopt;
}

// The IPv4 form of an IPv4-mapped address; other addresses unchanged, without a scope.
QHostAddress plainAddress(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return to_qhostaddress(boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()));
    }
    return to_qhostaddress(address);
}

// The smaller of the two stack's pings, IPv6 on a tie; none when neither was measured.
std::optional<libmorvane::Ping> bestOf(const libmorvane::DualStackPing& ping) {
    if (ping.ipv4 && ping.ipv6) {
        return std::min(*ping.ipv4, *ping.ipv6);
    }
    return ping.ipv4 ? ping.ipv4 : ping.ipv6;
}

}  // namespace

ConnectionReport::ConnectionReport(EventService* sender, std::int32_t kind, QObject* parent)
    : QObject(parent), sender_(sender), kind_(kind) {
    routeTask_ = QtFuture::makeReadyFuture();
}

ConnectionReport::~ConnectionReport() {
    if (!routeTask_.isFinished()) {
        logError("[ConnectionReport] Background task is still in progress, wait for finished...");
        routeTask_.waitForFinished();
    }
}

void ConnectionReport::finish() {
    if (!finished_) {
        finished_ = true;
        emit finished();
    }
}

void ConnectionReport::create_and_send(const Connection* connection,
                                       std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets) {
    sockets_ = std::move(sockets);
    if (connection == nullptr) {
        logError("[ConnectionReport] Connection is not defined");
        finish();
        return;
    }
    logDebug("[ConnectionReport] Initiate report for connection #{}...", connection->id);
    if (!body_.isEmpty()) {
        logError("[ConnectionReport] Already initiated");
        finish();
        return;
    }
    try {
        if (!initiate(*connection)) {
            finish();
        }
    } catch (const std::exception& error) {
        logError(std::string("[ConnectionReport] Cannot initiate report: ") + error.what());
        finish();
    }
}

bool ConnectionReport::initiate(const Connection& connection) {
    if (!sender_) {
        // The report belongs to a session that has ended; nothing could be posted.
        logError("[ConnectionReport] Event service is not defined");
        return false;
    }
    body_["session"] = sender_->session();
    body_["connection_id"] = connection.uuid;
    body_["is_conn_end"] = kind_ == connection_end;
    auto* host = serviceHost();
    if (host == nullptr) {
        logError("[ConnectionReport] Core application is not defined");
        return false;
    }
    auto access = host->libraryAccess();
    if (!access) {
        logError("[ConnectionReport] Client Base is not defined");
        return false;
    }
    if (connection.app == nullptr) {
        logError("[Connection] Application is not defined");
        return false;
    }
    const App& app = *connection.app;
    body_["app_id"] = app.id();
    if (const auto user = host->user()) {
        body_["user_country_name"] = user->location.countryName;
    }
    body_["fs_id"] = static_cast<std::int32_t>(connection.fs_id);
    if (connection.fs_selection_mode >= 1 && connection.fs_selection_mode <= 4) {
        body_["fs_selection_mode"] = connection.fs_selection_mode;
    } else {
        logWarning("[ConnectionReport] FS selection mode is undefined");
    }
    if (connection.community_server_id != 0) {
        body_["community_server_id"] = static_cast<qint64>(connection.community_server_id);
    }
    const auto destination = plainAddress(connection.remote_address());
    body_["ds_ip"] = destination.toString();
    body_["ds_port"] = static_cast<std::int32_t>(connection.remote_port());
    if (const auto name = protocolName(connection.protocol)) {
        body_["ds_proto"] = *name;
    } else {
        logWarning("[ConnectionReport] DS protocol is undefined");
    }
    if (kind_ == connection_end) {
        const auto lifetime = std::chrono::steady_clock::now() - connection.created_at;
        body_["conn_lifetime_seconds"] =
            static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(lifetime).count());
        body_["bytes_sent"] = static_cast<qint64>(connection.bytes_sent.load());
        body_["bytes_received"] = static_cast<qint64>(connection.bytes_received.load());
        std::int32_t min = 0;
        std::int32_t max = 0;
        std::int32_t avg = 0;
        if (connection.get_ping_min_max_avg(&min, &max, &avg)) {
            body_["prox_min_rtt"] = min;
            body_["prox_max_rtt"] = max;
            body_["prox_avg_rtt"] = avg;
        }
    }
    protocol_ = connection.protocol;
    destinationAddress_ = destination;
    destinationPort_ = connection.remote_port();
    sendDirectRtt_ = app.description() && app.description()->send_direct_rtt;

    if (app.matches_quality_rules(connection.protocol, connection.remote_port())) {
        quality_ = new QualityMeasurement(connection, this);
        connect(quality_, &QualityMeasurement::finished, this, &ConnectionReport::on_quality_measured);
        logWarning("[ConnectionReport] Quality measurement prepared");
    }

    auto routes = std::make_shared<std::vector<Route>>();
    routes->reserve(4);
    for (auto& socket : host->socketsOfConnection(connection.id)) {
        routes->push_back({std::move(socket), std::nullopt, {}});
    }
    connect(this, &ConnectionReport::routes_defined, this, &ConnectionReport::on_routes_defined,
            Qt::QueuedConnection);
    const auto finalServer = connection.fs_id;
    routeTask_ = QtConcurrent::run([this, access, routes, finalServer] {
        bool withoutMap = false;
        access->runWithMap([&](libmorvane::NetworkMap* map) {
            if (map == nullptr) {
                withoutMap = true;
                return;
            }
            compute_route_pings(*map, *routes, finalServer);
        });
        if (withoutMap) {
            logError("Pointer to the network map is undefined");
            QMetaObject::invokeMethod(
                this, [this] { finish(); }, Qt::QueuedConnection);
            return;
        }
        {
            std::lock_guard lock(routesMutex_);
            routes_.swap(*routes);
        }
        emit routes_defined();
    });
    state_ = 1;
    return true;
}

void ConnectionReport::compute_route_pings(libmorvane::NetworkMap& map, std::vector<Route>& routes,
                                           libmorvane::FinalServerID finalServer) {
    for (auto& route : routes) {
        const auto first = route.socket->firstBridge();
        const auto second = route.socket->secondBridge();
        const auto live = route.socket->librarySocket.lock();
        if (first == 0 || !live) {
            continue;
        }
        const auto toBridge = map.get_ping_from_client_to_bridge(live->network_interface().index, first);
        const auto* dual = std::get_if<libmorvane::DualStackPing>(&toBridge);
        const auto clientPing = dual != nullptr ? bestOf(*dual) : std::nullopt;
        if (!clientPing) {
            continue;
        }
        std::vector<std::uint32_t> legs{*clientPing};
        std::uint32_t sum = *clientPing;
        auto last = first;
        if (second != 0) {
            const auto between = map.get_ping_from_bridge_to_bridge(first, second);
            const auto* ping = std::get_if<libmorvane::Ping>(&between);
            if (ping == nullptr) {
                continue;
            }
            legs.push_back(*ping);
            sum += *ping;
            last = second;
        }
        const auto toFinal = map.get_ping_from_bridge_to_final(last, finalServer);
        if (const auto* ping = std::get_if<libmorvane::Ping>(&toFinal)) {
            legs.push_back(*ping);
        } else {
            legs.clear();
        }
        route.ping = sum;
        route.pings = std::move(legs);
    }
}

QJsonObject ConnectionReport::routeObject(const Route& route) {
    QJsonObject object;
    if (const auto first = route.socket->firstBridge(); first != 0) {
        QJsonArray bridges{static_cast<std::int32_t>(first)};
        if (const auto second = route.socket->secondBridge(); second != 0) {
            bridges.append(static_cast<std::int32_t>(second));
        }
        object["bridges_id"] = bridges;
    }
    if (route.ping) {
        object["ping"] = static_cast<std::int32_t>(*route.ping);
    } else {
        logWarning("[ConnectionReport] Route ping is undefined");
    }
    if (route.pings.size() >= 2) {
        QJsonArray legs;
        for (const auto leg : route.pings) {
            legs.append(static_cast<std::int32_t>(leg));
        }
        object["pings"] = legs;
    }
    if (const auto name = protocolName(route.socket->protocol)) {
        object["protocol"] = *name;
    } else {
        logWarning("[ConnectionReport] Route protocol is undefined");
    }
    return object;
}

void ConnectionReport::on_routes_defined() {
    inRoutesStep_ = true;
    try {
        state_ = 2;
        std::vector<Route> routes;
        {
            std::lock_guard lock(routesMutex_);
            routes.swap(routes_);
        }
        QJsonArray list;
        for (const auto& route : routes) {
            const auto live = route.socket->librarySocket.lock();
            if (!live) {
                continue;
            }
            interfaces_.insert(live->network_interface().index);
            list.append(routeObject(route));
        }
        body_["routes"] = list;
        if (!sendDirectRtt_) {
            logWarning("[ConnectionReport] Flag to send direct RTT is underfined");
        } else if (*sendDirectRtt_) {
            logDebug("[ConnectionReport] Init ping experiment");
            measure_direct_ping();
        }
        if (quality_ != nullptr) {
            quality_->start(interfaces_);
        }
        inRoutesStep_ = false;
        maybeSend();
    } catch (const std::exception& error) {
        inRoutesStep_ = false;
        logError(std::string("[ConnectionReport] Cannot handle routes: ") + error.what());
        finish();
    }
}

void ConnectionReport::measure_direct_ping() {
    state_ = 3;
    ++attempts_;
    if (!protocol_ || !destinationAddress_ || !destinationPort_) {
        logWarning("[ConnectionReport] One or more connection fields is undefined to measure direct ping");
        end_experiment();
        return;
    }
    if (*protocol_ == 2) {
        auto* socket = new QTcpSocket(this);
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        const auto started = std::chrono::steady_clock::now();
        connect(socket, &QTcpSocket::connected, this, [this, socket, timer, started] {
            timer->stop();
            socket->deleteLater();
            on_direct_ping_result(elapsedMilliseconds(started, std::chrono::steady_clock::now()));
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, timer] {
            timer->stop();
            socket->disconnect(this);
            socket->deleteLater();
            on_direct_ping_result(std::nullopt);
        });
        connect(timer, &QTimer::timeout, this, [this, socket] {
            socket->disconnect(this);
            socket->deleteLater();
            on_direct_ping_result(std::nullopt);
        });
        experimentRunning_ = true;
        timer->start(directPingTimeout);
        connectOwnProbe(*socket, *destinationAddress_, *destinationPort_);
    } else if (*protocol_ == 4) {
        auto* pinger = new IcmpPinger(this);
        connect(pinger, &Pinger::success, this, [this](int rtt) { on_direct_ping_result(rtt); });
        connect(pinger, &Pinger::failed, this, [this] { on_direct_ping_result(std::nullopt); });
        experimentRunning_ = true;
        pinger->ping(*destinationAddress_, directPingTimeout);
    } else {
        logError("[ConnectionReport] Unknown connection protocol");
        end_experiment();
    }
}

void ConnectionReport::on_direct_ping_result(std::optional<std::int32_t> rtt) {
    if (rtt) {
        directRtt_.add(*rtt);
        if (attempts_ < kDirectPingAttempts) {
            measure_direct_ping();
            return;
        }
    }
    end_experiment();
}

void ConnectionReport::end_experiment() {
    logDebug("[ConnectionReport] Ping experiment done");
    experimentRunning_ = false;
    maybeSend();
}

void ConnectionReport::maybeSend() {
    // Whatever ends inside the routes step leaves the post to that step's end.
    if (!inRoutesStep_ && !is_measuring()) {
        send();
    }
}

void ConnectionReport::on_quality_measured(const QualityMeasurement::Result& result) {
    qualityResult_ = result;
    quality_->deleteLater();
    quality_ = nullptr;
    maybeSend();
}

bool ConnectionReport::is_measuring() const {
    return experimentRunning_ || (quality_ != nullptr && quality_->running());
}

void ConnectionReport::send() {
    if (state_ == 4) {
        logError("[ConnectionReport] Already sent");
        return;
    }
    state_ = 4;
    if (directRtt_.count > 0) {
        body_["orig_min_rtt"] = directRtt_.minimum;
        body_["orig_max_rtt"] = directRtt_.maximum;
        body_["orig_avg_rtt"] = *directRtt_.average();
    } else if (qualityResult_ && qualityResult_->avg_rtt) {
        body_["orig_min_rtt"] = qualityResult_->min_rtt;
        body_["orig_max_rtt"] = qualityResult_->max_rtt;
        body_["orig_avg_rtt"] = *qualityResult_->avg_rtt;
    }
    if (qualityResult_ && qualityResult_->fs_to_datacenter_latency) {
        body_["fs_to_datacenter_latency"] = *qualityResult_->fs_to_datacenter_latency;
    }
    if (qualityResult_ && qualityResult_->improvement_rtt) {
        body_["improvement_rtt"] = *qualityResult_->improvement_rtt;
    }
    logDebug("[ConnectionReport] Send report");
    if (sender_) {
        sender_->send(kReportPath, body_);
    }
    finish();
}
