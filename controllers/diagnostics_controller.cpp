#include "controllers/diagnostics_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"

namespace {

DiagnosticsController* diagnosticsControllerInstance = nullptr;

DiagnosticsControllerConfig& singletonConfig() {
    static DiagnosticsControllerConfig config;
    return config;
}

}  // namespace

void setDiagnosticsControllerConfig(DiagnosticsControllerConfig config) {
    singletonConfig() = std::move(config);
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
            new DiagnosticsController(host ? host->storage() : nullptr, singletonConfig());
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
bool DiagnosticsController::removeServer(QString host) {
    DiagnosticServer* server = serverByHost(host);
    if (!server) {
        return false;
    }
    const bool persistent = server->isPersistent();
    if (persistent && restored_.contains(server) && unreachable_.contains(server)) {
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
