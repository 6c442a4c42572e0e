#pragma once

#include <QString>
#include <vector>

#include "platform/win/host_roots.h"

struct PhysicalNetworkAdapter {
    QString deviceId;
    QString productName;
    QString macAddress;
};

// Where the adapters are listed from: the machine's own /sys unless tests gave a fixture tree.
HostRoots networkAdapterRoots();
void setNetworkAdapterRoots(const HostRoots& roots);

// The adapters backed by a device (not loopback, bridges, tunnels or other
// virtual interfaces), in name order: the interface index as the device id,
// the interface name as the product name.
std::vector<PhysicalNetworkAdapter> listPhysicalNetworkAdapters(
    const HostRoots& roots = networkAdapterRoots());

// Disables or enables one adapter by its device id. Taking this machine's own
// links down would cut it off, so the calls are recorded in the stand-in state
// (section "networkAdapters": "calls", each {"deviceId", "method"}, and each
// adapter's "disabled"). Throws std::runtime_error: the WMI connection's
// failures, "Cannot execute method: " with the status for an id that names no
// listed adapter or a failure injected under "wmi.execMethod.Disable" or "wmi.execMethod.Enable".
void setNetworkAdapterDisabled(const QString& deviceId, bool disable,
                               const HostRoots& roots = networkAdapterRoots());

// The network-adapter device class key of an adapter index, under HKEY_LOCAL_MACHINE.
QString networkAdapterClassKeyPath(unsigned index);
// Gives every adapter listed a class key the first time it is seen, holding the
// "*EEE" keyword (and the advanced property WMI lists for it) with the device's
// own setting where the device has ethtool's EEE interface.
void mirrorAdapterClassKeys(const std::vector<PhysicalNetworkAdapter>& adapters);
