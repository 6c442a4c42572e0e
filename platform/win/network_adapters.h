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

// One network interface of the kernel, as the system's adapter records name it.
struct NetworkAdapterEntry {
    int interfaceIndex = 0;  // the kernel's ifindex
    QString deviceId;        // the ifindex as sysfs writes it (the records' device id)
    QString kernelName;      // the interface name ("eth0", "u1")
    QString name;            // udev's model, else the driver's name, else the kernel name
    QString macAddress;      // upper case with ":", as the kernel writes it (zeros for loopback)
    bool physical = false;   // backed by a device (not loopback, a bridge, a tunnel or a veth)
};

// Every interface under sys/class/net in name order; nothing when the tree is missing. From the real
// tree, only the calling thread's network namespace's, those sysfs does not show named by the kernel.
std::vector<NetworkAdapterEntry> listNetworkAdapters(const HostRoots& roots = networkAdapterRoots());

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
