#include "controllers/diagnostics_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/on_purpose_or_service.h"
#include "core/settings/disk_storage.h"
#include "diagnostics/diagnostics_targets.h"

namespace {

DiagnosticsController* diagnosticsControllerInstance = nullptr;

// The members the service's targets set, in one comparable list.
QStringList targetMembers(const DiagnosticsControllerConfig& config) {
    return {config.internetHost, config.cloudRegionHost, config.server.gatewayProbeHost,
            QString::number(config.server.gatewayProbePort)};
}

// The config later controllers start from. Targets the program was given on purpose (a test's
// peers) stay; only the built-in ones, or those of an earlier session's service, give way to the
// service's.
OnPurposeOrService<DiagnosticsControllerConfig, targetMembers>& singleton() {
    static OnPurposeOrService<DiagnosticsControllerConfig, targetMembers> state;
    return state;
}

// The region code a host of the cloud pattern was made with; null when the host is not one of the
// pattern's or the pattern names no region.
QString regionOf(const QString& pattern, const QString& host) {
    const qsizetype at = pattern.indexOf(QLatin1String("{region}"));
    if (at < 0) {
        return {};
    }
    const QString head = pattern.left(at);
    const QString tail = pattern.mid(at + 8);
    if (host.size() <= head.size() + tail.size() || !host.startsWith(head) || !host.endsWith(tail)) {
        return {};
    }
    return host.mid(head.size(), host.size() - head.size() - tail.size());
}

}  // namespace

void setDiagnosticsControllerConfig(DiagnosticsControllerConfig config) {
    singleton().setOnPurpose(std::move(config));
}

void applyDiagnosticsControllerTargets(const DiagnosticsTargets* targets) {
    auto& state = singleton();
    if (!state.takesService()) {
        logInfo("[Diagnostics] The monitor keeps the targets it was given");
        return;
    }
    DiagnosticsControllerConfig config = state.value();
    const DiagnosticsControllerConfig defaults;
    config.internetHost = defaults.internetHost;
    config.cloudRegionHost = defaults.cloudRegionHost;
    config.server.gatewayProbeHost = defaults.server.gatewayProbeHost;
    config.server.gatewayProbePort = defaults.server.gatewayProbePort;
    if (targets) {
        config.internetHost = targets->internetHost.value_or(config.internetHost);
        config.cloudRegionHost = targets->cloudRegionHost.value_or(config.cloudRegionHost);
        applyDiagnosticsTargets(*targets, config.server);
    }
    state.setFromService(std::move(config));
    if (diagnosticsControllerInstance) {
        diagnosticsControllerInstance->setTargets(state.value());
    }
}

DiagnosticsController::DiagnosticsController(DiskStorage* storage, DiagnosticsControllerConfig config,
                                             QObject* parent)
    : QObject(parent), config_(std::move(config)), settingsStore_(storage) {
    loadServers();
    if (settingsStore_) {
        awsEndpoint_ = settingsStore_->internet_diagnostic.aws_endpoint2.read().toString();
    }
}

// The engine that asked for the singleton deletes it; a later engine (a restart of the window)
// gets a new one over the store open then.
DiagnosticsController::~DiagnosticsController() {
    if (diagnosticsControllerInstance == this) {
        diagnosticsControllerInstance = nullptr;
    }
}

DiagnosticsController* DiagnosticsController::create(QQmlEngine*, QJSEngine*) {
    if (!diagnosticsControllerInstance) {
        auto* host = controllersHost();
        diagnosticsControllerInstance =
            new DiagnosticsController(host ? host->storage() : nullptr, singleton().value());
    }
    return diagnosticsControllerInstance;
}

void DiagnosticsController::loadServers() {
    const QString text =
        settingsStore_ ? settingsStore_->internet_diagnostic.custom_servers.read().toString() : QString();
    if (text.isEmpty()) {
        return;
    }
    bool invalid = false;
    for (const QJsonValue& element : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonObject entry = element.toObject();
        const QString host = entry.value(QLatin1String("host")).toString();
        if (host.isEmpty()) {
            invalid = true;
            continue;
        }
        const QString method = entry.value(QLatin1String("method")).toString(QStringLiteral("ICMP"));
        DiagnosticServer* server = createServer(host, method, true, 0);
        server->setEnabled(true);
        servers_.append(server);
        restored_.insert(server);
    }
    if (invalid) {
        logWarning("[Diagnostics] Invalid JSON: " + text.toStdString());
    }
}

void DiagnosticsController::saveServers() {
    QJsonArray list;
    const auto entry = [](const QString& host, const QString& method) {
        return QJsonObject{{QStringLiteral("host"), host}, {QStringLiteral("method"), method}};
    };
    for (const DiagnosticServer* server : std::as_const(servers_)) {
        if (server->isPersistent()) {
            list.append(entry(server->host(), server->pingMethod()));
        }
    }
    for (const KeptEntry& kept : kept_) {
        list.append(entry(kept.host, kept.method));
    }
    if (settingsStore_) {
        static_cast<void>(settingsStore_->internet_diagnostic.custom_servers.write(
            QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
    }
}

DiagnosticServer* DiagnosticsController::createServer(const QString& host, const QString& ping_method,
                                                      bool is_custom, uint16_t tcp_port) {
    auto* server = new DiagnosticServer(host, ping_method, is_custom, tcp_port, this, config_.server);
    connect(server, &DiagnosticServer::logMessage, this,
            [this, server](const QString& msg) { addLogLine(msg, server->host()); });
    connect(server, &DiagnosticServer::unreacheable, this, [this, server] { unreachable_.insert(server); });
    connect(server, &DiagnosticServer::rttMeasured, this, [this, server] { unreachable_.remove(server); });
    return server;
}

DiagnosticServer* DiagnosticsController::serverByHost(const QString& host) const {
    const auto it = std::find_if(servers_.begin(), servers_.end(),
                                 [&](const DiagnosticServer* server) { return server->host() == host; });
    return it == servers_.end() ? nullptr : *it;
}

DiagnosticServer* DiagnosticsController::addServer(QString host, QString ping_method, bool is_custom,
                                                   uint16_t tcp_port) {
    if (DiagnosticServer* existing = serverByHost(host)) {
        return existing;
    }
    DiagnosticServer* server = createServer(host, ping_method, is_custom, tcp_port);
    servers_.append(server);
    if (is_custom) {
        // A kept entry of this host is live again; storing both would restore it twice.
        std::erase_if(kept_, [&](const KeptEntry& kept) { return kept.host == host; });
        saveServers();
    }
    if (enabled_ && server->enabled()) {
        server->start();
    }
    return server;
}

// The page drops its own server when that server is unreachable. A server
// restored from an earlier run may be so for a moment only (the network not
// up yet): it leaves the list but stays stored, to be restored next time. Only
// servers added in this run, or reachable ones the user deletes, are forgotten.
bool DiagnosticsController::removeServer(QString host, bool forget) {
    DiagnosticServer* server = serverByHost(host);
    if (!server) {
        return false;
    }
    const bool persistent = server->isPersistent();
    if (persistent && !forget && restored_.contains(server) && unreachable_.contains(server)) {
        kept_.push_back({server->host(), server->pingMethod()});
    }
    server->stop();
    server->deleteLater();
    servers_.removeOne(server);
    restored_.remove(server);
    unreachable_.remove(server);
    if (persistent) {
        saveServers();
    }
    return true;
}

void DiagnosticsController::removeAllServers() {
    for (DiagnosticServer* server : std::as_const(servers_)) {
        server->stop();
    }
    servers_.clear();
    restored_.clear();
    unreachable_.clear();
    kept_.clear();
    saveServers();
}

bool DiagnosticsController::isRestored(QString host) const {
    DiagnosticServer* server = serverByHost(host);
    return server && restored_.contains(server);
}

QString DiagnosticsController::cloudEndpoint(const QString& region) const {
    return QString(config_.cloudRegionHost).replace(QLatin1String("{region}"), region);
}

void DiagnosticsController::setTargets(const DiagnosticsControllerConfig& targets) {
    const QString oldInternet = config_.internetHost;
    const QString oldCloud = awsEndpoint_;
    const QString oldCloudPattern = config_.cloudRegionHost;
    const bool cloudMoves = targets.cloudRegionHost != config_.cloudRegionHost;
    config_.internetHost = targets.internetHost;
    config_.cloudRegionHost = targets.cloudRegionHost;
    config_.server.gatewayProbeHost = targets.server.gatewayProbeHost;
    config_.server.gatewayProbePort = targets.server.gatewayProbePort;
    for (DiagnosticServer* server : std::as_const(servers_)) {
        server->setGatewayProbe(config_.server.gatewayProbeHost, config_.server.gatewayProbePort);
    }
    if (oldInternet != config_.internetHost) {
        changeServerHost(oldInternet, config_.internetHost);
        emit internetHostChanged(config_.internetHost);
    }
    if (cloudMoves) {
        // The cloud server and the stored endpoint move to the same region of the new host; a
        // region the old host does not tell is chosen again by the user.
        const QString region = regionOf(oldCloudPattern, oldCloud);
        const bool known = !region.isNull() || !config_.cloudRegionHost.contains(QLatin1String("{region}"));
        if (!oldCloud.isEmpty() && known) {
            const QString moved = cloudEndpoint(region);
            changeServerHost(oldCloud, moved);
            setAwsEndpoint(moved);
        }
        emit cloudRegionHostChanged(config_.cloudRegionHost);
    }
}

bool DiagnosticsController::changeServerHost(QString host, QString new_host) {
    DiagnosticServer* server = serverByHost(host);
    if (host == new_host || !server || serverByHost(new_host)) {
        return false;
    }
    server->setHost(new_host);
    if (server->isPersistent()) {
        saveServers();
    }
    return true;
}
