// The user's priorities of the multi-internet adapters, applied as interface metrics of both
// families and kept in the registry across reboots.

#include "controllers/controllers_host.h"
#include "controllers/multi_internet_controller.h"
#include "core/log.h"
#include "model/network_interface.h"
#include "platform/win/interface_metrics.h"
#include "platform/win/registry_key.h"

namespace {

constexpr int metricFamilyV4 = 2;
constexpr int metricFamilyV6 = 23;
// Priority 1 gives the lowest metric the system leaves to the user's choice.
constexpr int metricOfPriorityOne = 10;

// One family's metric; an adapter without that family counts as set.
bool setFamilyMetric(int family, int index, std::uint32_t metric) {
    // A missing family must not be a failure here: an adapter with IPv4 alone would otherwise make
    // setNetworkInterfacesPriorities roll back the whole set.
    const int error = setIpInterfaceMetric(family, static_cast<std::uint32_t>(index), metric);
    if (error == 0 || error == interfaceFamilyNotFound) {
        return true;
    }
    if (hasLog()) {
        logError("Setting interface #{} (#{}) metric to {} failed: {}", index,
                 (family == metricFamilyV4 ? "IPv4" : "IPv6"), metric, error);
    }
    return false;
}

// Writes the IPv4 metric under the adapter's Tcpip interface key; false when it could not.
bool persistMetric(const std::vector<IpInterfaceRow>& rows, int index, std::uint32_t metric) {
    // The registry key is named by the adapter's GUID, which comes from the IPv4 table; an adapter
    // without a row or GUID there cannot be persisted.
    const auto row = std::find_if(rows.begin(), rows.end(), [index](const IpInterfaceRow& r) {
        return static_cast<int>(r.index) == index;
    });
    if (row == rows.end() || row->guid.isEmpty()) {
        return false;
    }
    RegistryKey key;
    const std::wstring path =
        L"System\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\" + row->guid.toStdWString();
    if (!key.create(0, path)) {
        logError("Interface registry open failed");
        return false;
    }
    // The checked write reports failure by an exception. It is turned into false here, so that a
    // registry problem does not break off the caller's loop halfway.
    try {
        key.setDwordChecked(L"InterfaceMetric", metric);
    } catch (const std::exception& e) {
        logError("Interface registry set failed: {}", e.what());
        return false;
    }
    return true;
}

// What an adapter's metrics were before they were set, to give them back.
struct PreviousMetrics {
    int index = 0;
    // Empty when the family's metric could not be read; restoreMetrics then leaves that family
    // alone.
    std::optional<std::uint32_t> ipv4, ipv6;
};

PreviousMetrics previousMetrics(int index) {
    PreviousMetrics previous{index, std::nullopt, std::nullopt};
    std::uint32_t metric = 0;
    if (ipInterfaceMetric(metricFamilyV4, static_cast<std::uint32_t>(index), metric) == 0) {
        previous.ipv4 = metric;
    }
    if (ipInterfaceMetric(metricFamilyV6, static_cast<std::uint32_t>(index), metric) == 0) {
        previous.ipv6 = metric;
    }
    return previous;
}

// Best effort: the results are ignored, so one adapter that cannot be restored does not stop the
// others. The old IPv4 metric is also written back to the registry, because persistMetric may
// already have stored the new one; IPv6 metrics are not persisted, so they need no such step.
void restoreMetrics(const std::vector<PreviousMetrics>& changed, const std::vector<IpInterfaceRow>& rows) {
    for (const auto& previous : changed) {
        if (previous.ipv4) {
            (void)setIpInterfaceMetric(metricFamilyV4, static_cast<std::uint32_t>(previous.index),
                                       *previous.ipv4);
            (void)persistMetric(rows, previous.index, *previous.ipv4);
        }
        if (previous.ipv6) {
            (void)setIpInterfaceMetric(metricFamilyV6, static_cast<std::uint32_t>(previous.index),
                                       *previous.ipv6);
        }
    }
}

}  // namespace

// Works in two passes: all the entries are checked first, and only then is a metric touched, so a
// bad number, an unknown address or a missing adapter returns false with the system unchanged.
bool MultiInternetController::setNetworkInterfacesPriorities(const QVariantMap& priorities) {
    auto* host = controllersHost();
    const auto interfaces =
        host ? host->multiInternetInterfaces() : std::vector<std::shared_ptr<NetworkInterface>>{};
    // 0 stands for "no priority given", which is unambiguous because entries of 0 or less are
    // rejected below.
    std::vector<int> chosen(interfaces.size(), 0);
    for (auto entry = priorities.begin(); entry != priorities.end(); ++entry) {
        bool number = false;
        const int priority = entry.value().toInt(&number);
        if (!number || priority <= 0) {
            logError("Invalid interface priority for {}: {}", entry.key().toStdString(),
                     entry.value().toString().toStdString());
            return false;
        }
        const auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                        [&](const auto& iface) { return iface->macAddress == entry.key(); });
        if (found == interfaces.end()) {
            logError("Interface with mac address {} not found", entry.key().toStdString());
            return false;
        }
        chosen[static_cast<std::size_t>(found - interfaces.begin())] = priority;
    }
    // With three adapters and entries for two of them, one 0 is left and the call fails. Equal
    // priorities are accepted and give equal metrics, which the picture then orders by interface
    // index.
    if (std::find(chosen.begin(), chosen.end(), 0) != chosen.end()) {
        logError("Not all the interfaces priorities have been specified");
        return false;
    }
    std::vector<IpInterfaceRow> rows;
    (void)readIpv4InterfaceTable(rows);
    std::vector<PreviousMetrics> changed;
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        const auto& iface = *interfaces[i];
        // Priority 1 gives 1 + 10 - 1 = 10, and priority 3 gives 12.
        const auto metric = static_cast<std::uint32_t>(chosen[i] + metricOfPriorityOne - 1);
        if (hasLog()) {
            logDebug("Set interface {} (#{}) metric to {}", iface.name.toStdString(), iface.index, metric);
        }
        // Recorded before the set, so the rollback includes the adapter that fails: its IPv4
        // metric may already be changed when IPv6 is refused.
        changed.push_back(previousMetrics(iface.index));
        if (!setFamilyMetric(metricFamilyV4, iface.index, metric) ||
            !setFamilyMetric(metricFamilyV6, iface.index, metric)) {
            // Half a set of priorities would order the adapters as the user never asked.
            restoreMetrics(changed, rows);
            updateNetworkInterfacesModel();
            return false;
        }
        // persistMetric stands first in the condition so that it runs even with logging off. Its
        // failure does not undo the set, since the metrics are already in effect until the next
        // reboot.
        if (!persistMetric(rows, iface.index, metric) && hasLog()) {
            logError("Cannot persist interface {} (#{}) priority across reboots", iface.name.toStdString(),
                     iface.index);
        }
    }
    // Set directly and announced every time, even if the mark was already up; renewIpAddresses
    // takes it down.
    ipAddressRenewNeeded_ = true;
    emit ipAddressRenewNeededChanged(true);
    updateNetworkInterfacesModel();
    return true;
}
