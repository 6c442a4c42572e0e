// The user's choice of adapters, kept by hardware address, and the hand-over of the chosen online
// adapters to the relay library.

#include "core/log.h"
#include "network/network_host.h"
#include "network/network_interfaces_model.h"

namespace {

// The reason a route ping is asked for after the user changed the choice.
constexpr int routePingAfterChoice = 5;

}  // namespace

void NetworkInterfacesModel::saveEnabledInterfaces() {
    auto* host = networkHost();
    if (!host) {
        return;
    }
    QStringList saved = host->savedInterfaceChoice().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const auto& iface : available_) {
        if (!iface->useInMultiInternet()) {
            saved.removeAll(iface->macAddress);
        } else if (!saved.contains(iface->macAddress, Qt::CaseSensitive)) {
            saved << iface->macAddress;
        }
    }
    host->saveInterfaceChoice(saved.join(QLatin1Char(',')));
}

bool NetworkInterfacesModel::setInterfaceEnabled(const QString& macAddress, bool enabled) {
    const auto found = std::find_if(available_.begin(), available_.end(),
                                    [&](const auto& iface) { return iface->macAddress == macAddress; });
    if (found == available_.end()) {
        return false;
    }
    const auto& iface = *found;
    if (iface->useInMultiInternet() == enabled) {
        return true;
    }
    if (hasLog()) {
        logDebug("[NetworkInterfaces] Multi-internet interface changed: {}, enabled={}",
                 macAddress.toStdString(), (enabled ? 1 : 0));
    }
    iface->setUseInMultiInternet(enabled);
    copy_enabled_interfaces_into_client_base();
    saveEnabledInterfaces();
    const auto ping = [] {
        auto* host = networkHost();
        if (!host || !host->scheduleRoutePing(routePingAfterChoice)) {
            logError("[NetworkInterfaces] Network map controller is not defined.");
            return false;
        }
        return true;
    };
    if (!enabled) {
        const bool someInUse = std::any_of(available_.begin(), available_.end(),
                                           [](const auto& other) { return other->useInMultiInternet(); });
        if (someInUse || defaultRoutePingScheduled_) {
            return true;
        }
        if (!ping()) {
            return false;
        }
        defaultRoutePingScheduled_ = true;
        return true;
    }
    if (iface->isActive() && !iface->routesPinged) {
        if (!ping()) {
            return false;
        }
        iface->routesPinged = true;
    }
    return true;
}

QStringList NetworkInterfacesModel::enabledInterfaceNames() const {
    QStringList names;
    for (const auto& iface : available_) {
        if (iface->useInMultiInternet()) {
            names << iface->name;
        }
    }
    return names;
}

void NetworkInterfacesModel::copy_enabled_interfaces_into_client_base() {
    std::vector<libmorvane::NetworkInterface> records;
    for (const auto& iface : available_) {
        if (!iface->isActive()) {
            continue;
        }
        libmorvane::NetworkInterface record;
        record.index = iface->id;
        bool any = false;
        for (const auto& address : iface->addresses) {
            if (!address.online) {
                continue;
            }
            any = true;
            if (address.address.is_v4()) {
                record.ipv4 = address.address.to_v4().to_bytes();
            } else {
                record.ipv6 = address.address.to_v6().to_bytes();
                record.ipv6_scope_id = address.address.to_v6().scope_id();
            }
        }
        if (any) {
            records.push_back(record);
        }
    }
    auto* host = networkHost();
    const auto count = records.size();
    const auto result =
        host ? host->setMultiInternetInterfaces(std::move(records)) : NetworkHost::HandOver::noClient;
    if (result == NetworkHost::HandOver::noClient) {
        logError("[NetworkInterfaces] Multi-internet: cannot copy interfaces, client base undefined");
    } else if (result == NetworkHost::HandOver::noNetworkMap) {
        logError("[NetworkInterfaces] Pointer to network map is undefined");
    } else if (hasLog()) {
        logDebug("[NetworkInterfaces] Use {} interfaces for multi-internet", count);
    }
}
