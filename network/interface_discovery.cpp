// The discovery of the adapters for multi-internet: their usable addresses, which reach the
// internet, how each is seen from outside, and what is published at its end.
#include <QTimer>

#include "core/address_conversions.h"
#include "core/log.h"
#include "network/interface_discovery.h"
#include "network/ip_info.h"
#include "network/network_host.h"
#include "platform/win/wmi_client.h"

namespace {

// The reason a route ping is asked for after a discovery whose adapters changed.
constexpr int routePingAfterDiscovery = 4;

QStringList savedMacAddresses() {
    auto* host = networkHost();
    return host ? host->savedInterfaceChoice().split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();
}

// The adapter's name as the system's adapter records give it; unchanged when they cannot be read.
void fillDeviceName(NetworkInterface& iface) {
    try {
        WmiClient wmi(QStringLiteral("ROOT\\CIMV2"));
        iface.device =
            wmi.queryValue(QStringLiteral("SELECT Name FROM Win32_NetworkAdapter WHERE InterfaceIndex=") +
                               QString::number(iface.index),
                           QStringLiteral("Name"));
    } catch (const std::exception& error) {
        if (hasLog()) {
            logError("[NetworkInterfaces] Cannot fill description for network interface #{}: {}", iface.index,
                     error.what());
        }
    }
}

}  // namespace

NetworkInterfacesModel::~NetworkInterfacesModel() = default;

bool NetworkInterfacesModel::startDiscovery(bool deferRoutePing, bool enableAll) {
    auto* host = networkHost();
    if (host && host->frameFilterKitSelected()) {
        logDebug("[NetworkInterfaces] Multi-internet discovery is disabled for Legacy NDIS driver");
        return false;
    }
    if (discovery_) {
        logDebug("[NetworkInterfaces] Multi-internet discovery is already in progress");
        return true;
    }
    stopConnectivityProbes();
    const QStringList saved = savedMacAddresses();
    const auto interfaces = QNetworkInterface::allInterfaces();
    const auto random = randomIpv6Addresses(discoverySettings_.procRoot);
    discovery_ = std::make_unique<Discovery>();
    discovery_->deferRoutePing = deferRoutePing;
    discovery_->enableAll = enableAll;
    discovery_->snapshot = makeInterfaceSnapshot(interfaces, random);
    emit discoveryRunningChanged(true);
    logDebug("[NetworkInterfaces] Multi-internet discovery started");
    for (const auto& system : interfaces) {
        if (system.index() != 0) {
            addInterface(system, saved, random);
        }
    }
    discovery_->finishTimer = new QTimer(this);
    discovery_->finishTimer->setSingleShot(true);
    connect(discovery_->finishTimer, &QTimer::timeout, this, &NetworkInterfacesModel::finishDiscovery);
    discovery_->finishTimer->start(discoverySettings_.duration);
    return true;
}

void NetworkInterfacesModel::addInterface(const QNetworkInterface& system, const QStringList& saved,
                                          const QSet<QString>& random) {
    auto iface = make_shared_qobject<NetworkInterface>();
    // Whole strings, in the letter case the system writes them.
    const bool chosen = saved.contains(system.hardwareAddress(), Qt::CaseSensitive);
    if (hasLog()) {
        logDebug(
            "[NetworkInterfaces] Multi-internet: checking network interface: #{} | {} | {} | "
            "{} | {} | {}",
            system.index(), system.name().toStdString(), system.hardwareAddress().toStdString(),
            system.humanReadableName().toStdString(), static_cast<int>(system.flags()), (chosen ? 1 : 0));
    }
    iface->id = iface->index = system.index();
    iface->macAddress = system.hardwareAddress();
    iface->name = system.humanReadableName();
    iface->setUseInMultiInternet(chosen);
    for (const auto& entry : system.addressEntries()) {
        const QHostAddress ip = entry.ip();
        if (!isUsableAddress(entry, random)) {
            if (hasLog() && !ip.isLoopback() &&
                ip.protocol() != QAbstractSocket::UnknownNetworkLayerProtocol) {
                logDebug("[NetworkInterfaces] Ignore address {} for network interface #{}",
                         ip.toString().toStdString(), system.index());
            }
            continue;
        }
        boost::asio::ip::address address;
        std::string error;
        if (!to_asio_address(ip, address, &error)) {
            logError("[NetworkInterfaces] Cannot convert QHostAddress '{}' to Boost.ASIO-address: {}",
                     ip.toString().toStdString(), error);
            continue;
        }
        logDebug("[NetworkInterfaces] Found IP for network interface #{}: {}", system.index(),
                 ip.toString().toStdString());
        InterfaceAddress record{address, false, nullptr, nullptr};
        record.probe = makeAddressProbe(*iface, address);
        NetworkInterface* owner = iface.get();
        connect(record.probe, &ConnectivityProbe::onlineChanged, owner, [owner, address](bool online) {
            if (!online) {
                return;
            }
            for (auto& candidate : owner->addresses) {
                if (candidate.address == address && !candidate.online) {
                    logDebug("[NetworkInterfaces] Network interface #{} has access to Internet via {}",
                             owner->index, address.to_string());
                    candidate.online = true;
                    candidate.probe->stop();
                    break;
                }
            }
        });
        record.probe->start();
        record.ipInfo = IpInfo::create(owner, ip);
        if (record.ipInfo) {
            IpInfo* lookup = record.ipInfo;
            connect(lookup, &IpInfo::finished, this,
                    [this, owner, lookup](bool success) { onIpInfoFinished(owner, lookup, success); });
        }
        iface->addresses.push_back(record);
    }
    discovery_->found.push_back(std::move(iface));
}

// A lookup may answer after its discovery has ended (the service's answer is slow, or only the
// lookup's own time limit ends it): the adapter takes its address then, and the readers hear of it.
void NetworkInterfacesModel::onIpInfoFinished(NetworkInterface* owner, IpInfo* lookup, bool success) {
    for (auto& address : owner->addresses) {
        if (address.ipInfo == lookup) {
            address.ipInfo = nullptr;
        }
    }
    lookup->deleteLater();
    if (!success) {
        return;
    }
    const bool ipv6 = lookup->result().isIpv6;
    const bool discovering =
        discovery_ && std::any_of(discovery_->found.begin(), discovery_->found.end(),
                                  [owner](const auto& iface) { return iface.get() == owner; });
    // After its discovery an adapter shows public addresses only of the families that reach the
    // internet, as the discovery's end left it.
    if (!discovering && !(ipv6 ? owner->ipv6Online : owner->ipv4Online)) {
        return;
    }
    (ipv6 ? owner->publicIPv6 : owner->publicIPv4) = lookup->result().ip;
    owner->isp = lookup->result().isp;
    if (!discovering) {
        const auto shown = std::find_if(available_.begin(), available_.end(),
                                        [owner](const auto& iface) { return iface.get() == owner; });
        if (shown != available_.end()) {
            emit publicAddressFound(*shown);
        }
    }
}

void NetworkInterfacesModel::finishDiscovery() {
    if (!discovery_) {
        return;
    }
    bool enableAll = discovery_->enableAll;
    const bool deferRoutePing = discovery_->deferRoutePing;
    const InterfaceList previous = std::exchange(available_, {});
    discovered_.clear();
    bool someOnline = false;
    bool someActive = false;
    discoveredOnline_[0].reset();
    discoveredOnline_[1].reset();
    for (const auto& iface : discovery_->found) {
        iface->ipv4Online = iface->ipv6Online = false;
        for (auto& address : iface->addresses) {
            // A lookup still running is left to finish: its answer or its time limit ends it.
            address.probe->stop();
            if (address.online) {
                (address.address.is_v4() ? iface->ipv4Online : iface->ipv6Online) = true;
            }
            auto& family = discoveredOnline_[address.address.is_v4() ? 0 : 1];
            family = family.value_or(false) || address.online;
        }
        if (!iface->ipv4Online) {
            iface->publicIPv4.clear();
        }
        if (!iface->ipv6Online) {
            iface->publicIPv6.clear();
        }
        if (iface->useInMultiInternet() || iface->isOnline()) {
            fillDeviceName(*iface);
            if (enableAll) {
                iface->setUseInMultiInternet(true);
            }
            available_.push_back(iface);
            emit interfaceFound(iface);
        }
        someOnline = someOnline || iface->isOnline();
        someActive = someActive || iface->isActive();
        discovered_.push_back(iface);
    }
    if (!someActive && someOnline) {
        logInfo("[NetworkInterfaces] No multi-internet interface was enabled, enabling all");
        for (const auto& iface : available_) {
            iface->setUseInMultiInternet(true);
            someActive = someActive || iface->isActive();
        }
        enableAll = true;
    }
    if (!someOnline) {
        logWarning("[NetworkInterfaces] No interfaces available for multi-internet");
    }
    if (enableAll) {
        saveEnabledInterfaces();
    }
    bool changed = previous.size() != available_.size();
    for (std::size_t i = 0; !changed && i < previous.size(); ++i) {
        changed = previous[i]->index != available_[i]->index ||
                  previous[i]->isActive() != available_[i]->isActive();
    }
    if (enableAll || deferRoutePing || changed) {
        copy_enabled_interfaces_into_client_base();
    }
    logDebug("[NetworkInterfaces] Multi-internet discovery finished");
    InterfaceSnapshots snapshot = std::move(discovery_->snapshot);
    discovery_.reset();
    emit discoveryRunningChanged(false);
    emit finished();
    updateConnectivityFlags();
    if (changed) {
        QMetaObject::invokeMethod(
            this, [this, previous] { notifyDisconnectedInterfaces(previous); }, Qt::QueuedConnection);
    }
    referenceSnapshot_ = std::move(snapshot);
    startConnectivityProbes();
    if (someActive) {
        for (const auto& iface : available_) {
            if (iface->isActive()) {
                iface->routesPinged = true;
            }
        }
    }
    decideRoutePing(deferRoutePing, changed && someActive);
}

void NetworkInterfacesModel::decideRoutePing(bool deferRoutePing, bool changedAndActive) {
    const bool someActive = std::any_of(available_.begin(), available_.end(),
                                        [](const auto& iface) { return iface->isActive(); });
    if (!someActive) {
        logDebug("[NetworkInterfaces] Omit pinging routes, because no interface is active.");
    } else if (deferRoutePing) {
        logDebug("[NetworkInterfaces] Omit pinging routes after discovery, because it must be done later.");
    } else if (!changedAndActive) {
        logDebug("[NetworkInterfaces] Multi-internet interfaces not changed, avoid pinging routes");
    } else if (auto* host = networkHost(); !host || !host->scheduleRoutePing(routePingAfterDiscovery)) {
        logError("[NetworkInterfaces] Network map controller is not defined.");
    }
}

void NetworkInterfacesModel::notifyDisconnectedInterfaces(const InterfaceList& previous) {
    for (const auto& gone : previous) {
        if (!gone->isActive()) {
            continue;
        }
        const auto now = std::find_if(available_.begin(), available_.end(),
                                      [&](const auto& iface) { return iface->index == gone->index; });
        if (now == available_.end() || !(*now)->isActive()) {
            logInfo("[NetworkInterfaces] Notify interface {} disconnected", gone->name.toStdString());
            emit interfaceDisconnected(gone->name);
        }
    }
}

bool NetworkInterfacesModel::stopDiscovery() {
    if (discovery_) {
        logDebug("[NetworkInterfaces] Stop multi-internet discovery");
        discovery_.reset();
        emit discoveryRunningChanged(false);
        emit finished();
    }
    stopConnectivityProbes();
    return true;
}

void NetworkInterfacesModel::clear() {
    stopDiscovery();
    available_.clear();
    discovered_.clear();
    discoveredOnline_[0].reset();
    discoveredOnline_[1].reset();
    copy_enabled_interfaces_into_client_base();
    updateConnectivityFlags();
}
