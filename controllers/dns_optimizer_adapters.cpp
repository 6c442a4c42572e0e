// The optimiser's side towards the adapters: which server they use, setting one, and giving back
// what they had.
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

#include "controllers/dns_optimizer.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "platform/win/dns_settings.h"
#include "platform/win/system_dns.h"
#include "proxy/dns/flush_dns_cache.h"

namespace {

QString adapterKey(const QUuid& guid) {
    return guid.toString(QUuid::WithBraces).toUpper();
}

QJsonObject readAdapterRecord(DiskStorage* storage) {
    if (!storage) {
        return {};
    }
    return QJsonDocument::fromJson(storage->dns_optimizer.adapters_before.read().toString().toUtf8())
        .object();
}

}  // namespace

void DnsOptimizer::updateCurrentServer() {
    const auto match = serverInUse(config_.servers, config_.routeTable);
    setCurrentServer(match ? stats_[*match].server : windowsServer_);
    setOptimizedServerInUse(match.has_value());
}

void DnsOptimizer::setCurrentServer(DnsServer* server) {
    if (server == currentServer_) {
        return;
    }
    logDebug("[DNS] Current DNS: {} ({} / {})", server->name().toStdString(),
             server->primaryIp().toStdString(), server->secondaryIp().toStdString());
    currentServer_ = server;
    emit currentServerChanged(server);
}

void DnsOptimizer::readSystemDns() {
    const auto system = getSystemDnsServers(config_.resolvConf);
    if (!system) {
        return;
    }
    windowsServer_->setPrimaryIp(QString::fromStdString(system->primary));
    windowsServer_->setSecondaryIp(QString::fromStdString(system->secondary));
    checkLocalDns();
}

void DnsOptimizer::checkLocalDns() {
    const auto local = [this](const QString& address) {
        return !address.isEmpty() && localRanges_.lookupText(address.toStdString().c_str());
    };
    windowsUsesLocalDns_ = local(windowsServer_->primaryIp()) || local(windowsServer_->secondaryIp());
    logDebug("[DNS] Windows uses local DNS servers: {}", (windowsUsesLocalDns_ ? 1 : 0));
}

void DnsOptimizer::restoreSavedPair() {
    if (!storage_) {
        return;
    }
    QString primary = storage_->dns_optimizer.sys_primary_dns.read().toString();
    QString secondary = storage_->dns_optimizer.sys_secondary_dns.read().toString();
    if (primary.isEmpty()) {
        // A run that ended between changing the adapters and saving the pair left only the record:
        // the first recorded adapter tells what the machine had, the system's own servers where it
        // took them automatically.
        const QJsonObject record = readAdapterRecord(storage_);
        for (const ActiveAdapter& adapter : getActiveAdapters(config_.routeTable)) {
            const QJsonValue entry = record.value(adapterKey(adapter.interfaceGuid));
            if (!entry.isObject()) {
                continue;
            }
            DnsSettings before;
            DnsSettings::fromJson(before, entry.toObject());
            std::wstring first;
            std::wstring second;
            splitDnsServers(before, first, second);
            if (before.isAuto || first.empty()) {
                const auto system = getSystemDnsServers(config_.resolvConf);
                first = system ? QString::fromStdString(system->primary).toStdWString() : std::wstring();
                second = system ? QString::fromStdString(system->secondary).toStdWString() : std::wstring();
            }
            primary = QString::fromStdWString(first);
            secondary = QString::fromStdWString(second);
            break;
        }
        if (primary.isEmpty()) {
            return;
        }
        (void)storage_->dns_optimizer.sys_primary_dns.write(primary);
        (void)storage_->dns_optimizer.sys_secondary_dns.write(secondary);
    }
    windowsServer_->setPrimaryIp(primary);
    windowsServer_->setSecondaryIp(secondary);
    checkLocalDns();
    refreshWindowsServer_ = false;
}

bool DnsOptimizer::recordAdapters() {
    if (!storage_ || !readAdapterRecord(storage_).isEmpty()) {
        return true;  // the first record holds what the user had; later moves keep it
    }
    QJsonObject record;
    for (const ActiveAdapter& adapter : getActiveAdapters(config_.routeTable)) {
        if (const auto settings = getInterfaceDnsSettings(adapter.interfaceGuid)) {
            record.insert(adapterKey(adapter.interfaceGuid), DnsSettings::toJson(*settings));
        }
    }
    return storage_->dns_optimizer.adapters_before.write(
        QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

void DnsOptimizer::erasePairAndRecord(bool withRecord) {
    if (!storage_) {
        return;
    }
    (void)storage_->dns_optimizer.sys_primary_dns.erase();
    (void)storage_->dns_optimizer.sys_secondary_dns.erase();
    if (withRecord) {
        (void)storage_->dns_optimizer.adapters_before.erase();
    }
}

template <typename Signal, typename... Args>
void DnsOptimizer::emitLater(DnsServer* server, Signal signal, Args... args) {
    // The server is the context: a server gone before the next turn drops the emission.
    QMetaObject::invokeMethod(
        server, [this, server, signal, args...] { (this->*signal)(server->name(), args(server)...); },
        Qt::QueuedConnection);
}

bool DnsOptimizer::setServer(int index) {
    DnsServer* server = nullptr;
    // Before the first ranking every server has index -1: only a rank can choose.
    if (index >= 1) {
        for (const ServerStats& stats : stats_) {
            if (stats.server->index() == index) {
                server = stats.server;
                break;
            }
        }
    }
    if (!server) {
        logError("[DNS] No server with index {}", index);
        return false;
    }
    logInfo("[DNS] Set DNS servers to {},{}", server->primaryIp().toStdString(),
            server->secondaryIp().toStdString());
    const auto fastest = [](DnsServer* s) { return s->isFastest(); };
    if (server == currentServer_) {
        emitLater(server, &DnsOptimizer::serverUnchanged, fastest);
        return true;
    }
    bool changed = false;
    // What the adapters had is on disk before the first of them changes, so that a run ending
    // half-way still knows what to give back.
    const bool recorded = !isWindows(currentServer_) || recordAdapters();
    if (!recorded) {
        logError("[DNS] Cannot record the adapters' DNS settings; none changed");
    } else {
        for (const ActiveAdapter& adapter : getActiveAdapters(config_.routeTable)) {
            if (setInterfaceDnsServers(adapter.interfaceGuid, server->primaryIp().toStdWString(),
                                       server->secondaryIp().toStdWString())) {
                changed = true;
                if (config_.adapterWritten) {
                    config_.adapterWritten(adapter.interfaceGuid);
                }
            }
        }
    }
    if (changed) {
        if (isWindows(currentServer_) && storage_) {
            (void)storage_->dns_optimizer.sys_primary_dns.write(windowsServer_->primaryIp());
            (void)storage_->dns_optimizer.sys_secondary_dns.write(windowsServer_->secondaryIp());
            refreshWindowsServer_ = false;
        }
        flush_windows_dns_cache();
    }
    updateCurrentServer();
    rankServers();
    if (changed) {
        emitLater(server, &DnsOptimizer::serverChanged, fastest);
    } else {
        emitLater(server, &DnsOptimizer::serverChangeError);
    }
    return true;
}

bool DnsOptimizer::resetWindowsDefault() {
    const auto adapters = getActiveAdapters(config_.routeTable);
    if (adapters.empty()) {
        logError("[DNS] No active IPv4 adapters found");
        return false;
    }
    const QJsonObject record = readAdapterRecord(storage_);
    bool done = false;
    for (const ActiveAdapter& adapter : adapters) {
        logInfo("[DNS] Reset DNS servers of {}", adapter.adapterName);
        // Exactly what the adapter had before the first change; automatic where nothing was recorded.
        DnsSettings before;
        const QJsonValue entry = record.value(adapterKey(adapter.interfaceGuid));
        if (entry.isObject()) {
            DnsSettings::fromJson(before, entry.toObject());
        }
        if (setInterfaceDnsSettings(adapter.interfaceGuid, before)) {
            done = true;
        }
    }
    if (!done) {
        logError("[DNS] Reset failed");
        return false;
    }
    flush_windows_dns_cache();
    erasePairAndRecord(true);
    refreshWindowsServer_ = true;
    readSystemDns();
    updateCurrentServer();
    rankServers();
    return true;
}
