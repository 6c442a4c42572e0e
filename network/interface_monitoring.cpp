// Between discoveries: probes on every usable address of the discovered adapters and a periodic
// comparison of the adapters with the state the last discovery started from; either kind of
// difference starts a new discovery. Pauses hold it while others disturb the adapters.
#include <QTimer>

#include "core/address_conversions.h"
#include "core/log.h"
#include "network/network_interfaces_model.h"

ConnectivityProbe* NetworkInterfacesModel::makeAddressProbe(NetworkInterface& iface,
                                                            const boost::asio::ip::address& address) {
    const int family = address.is_v4() ? 0 : 1;
    auto* probe = new ConnectivityProbe(family, &iface);
    const auto& targets = family == 0 ? discoverySettings_.ipv4Targets : discoverySettings_.ipv6Targets;
    if (!targets.empty()) {
        (void)probe->setEndpoints(targets);
    }
    probe->setTiming(discoverySettings_.probePeriod, discoverySettings_.attemptTimeout);
    probe->setLocalAddress(QHostAddress(QString::fromStdString(address.to_string())));
    return probe;
}

void NetworkInterfacesModel::startConnectivityProbes() {
    for (const auto& iface : discovered_) {
        restartInterfaceProbes(iface);
    }
    connectivityTimer_->start(discoverySettings_.changeCheck);
}

void NetworkInterfacesModel::stopConnectivityProbes() {
    for (const auto& iface : discovered_) {
        for (auto& address : iface->addresses) {
            if (address.probe) {
                address.probe->stop();
                std::exchange(address.probe, nullptr)->deleteLater();
            }
        }
    }
    connectivityTimer_->stop();
    // Whoever stopped the watching starts it again, not the end of a pause.
    watchingBeforePause_ = false;
}

void NetworkInterfacesModel::restartInterfaceProbes(const std::shared_ptr<NetworkInterface>& iface) {
    const std::weak_ptr<NetworkInterface> watched = iface;
    for (auto& address : iface->addresses) {
        if (address.probe) {
            address.probe->stop();
            disconnect(address.probe, &ConnectivityProbe::onlineChanged, nullptr, nullptr);
        } else {
            address.probe = makeAddressProbe(*iface, address.address);
        }
        connect(address.probe, &ConnectivityProbe::onlineChanged, this,
                [this, watched](bool) { onInterfaceStatusChanged(watched); });
        address.probe->start();
    }
}

void NetworkInterfacesModel::onInterfaceStatusChanged(const std::weak_ptr<NetworkInterface>& watched) {
    const auto iface = watched.lock();
    if (!iface || connectivityPaused_) {
        return;
    }
    bool ipv4 = false;
    bool ipv6 = false;
    for (const auto& address : iface->addresses) {
        if (!address.probe) {
            continue;
        }
        const auto online = address.probe->online();
        if (!online) {
            return;  // decided once every probe of the interface has answered
        }
        (address.address.is_v4() ? ipv4 : ipv6) |= *online;
    }
    if (hasLog()) {
        logInfo("[NetworkInterfaces] Interface {} status: ipv4_online={}, ipv6_online={}",
                iface->name.toStdString(), (ipv4 ? 1 : 0), (ipv6 ? 1 : 0));
    }
    if (ipv4 == iface->ipv4Online && ipv6 == iface->ipv6Online) {
        return;
    }
    logInfo("[NetworkInterfaces] Interface {} online status changed, restarting discovery",
            iface->name.toStdString());
    startDiscovery(false, false);
}

void NetworkInterfacesModel::checkInterfaceChanges() {
    const auto fresh = makeInterfaceSnapshot(QNetworkInterface::allInterfaces(),
                                             randomIpv6Addresses(discoverySettings_.procRoot));
    bool changed = false;
    for (auto entry = fresh.begin(); entry != fresh.end(); ++entry) {
        const auto reference = referenceSnapshot_.constFind(entry.key());
        if (reference == referenceSnapshot_.constEnd()) {
            logInfo("[NetworkInterfaces] New interface detected: " + entry.key().toStdString());
            changed = true;
        } else if (reference->addresses != entry->addresses) {
            logInfo("[NetworkInterfaces] IP change detected for interface: " + entry.key().toStdString());
            changed = true;
        }
    }
    for (auto entry = referenceSnapshot_.begin(); entry != referenceSnapshot_.end(); ++entry) {
        if (!fresh.contains(entry.key())) {
            logInfo("[NetworkInterfaces] Interface removed: " + entry.key().toStdString());
            changed = true;
        }
    }
    if (changed) {
        logInfo("[NetworkInterfaces] Network interface changes detected, restarting discovery");
        startDiscovery(false, false);
    }
}

void NetworkInterfacesModel::pauseConnectivityCheck(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    const std::uint64_t generation = ++pauseGeneration_;
    if (!connectivityPaused_) {
        stopProbes();
        changeSettleTimer_->stop();
        watchingBeforePause_ = connectivityTimer_->isActive();
        connectivityTimer_->stop();
        for (const auto& iface : discovered_) {
            for (auto& address : iface->addresses) {
                if (address.probe) {
                    address.probe->stop();
                }
            }
        }
        connectivityPaused_ = true;
        logDebug("[NetworkInterfaces] Connectivity check paused");
    }
    QTimer::singleShot(milliseconds, this, [this, generation] {
        if (generation != pauseGeneration_) {
            return;
        }
        connectivityPaused_ = false;
        startProbes();
        if (std::exchange(watchingBeforePause_, false)) {
            startConnectivityProbes();
        }
        logDebug("[NetworkInterfaces] Connectivity check resumed");
    });
}
