#pragma once

#include <QString>
#include <vector>

#include "platform/win/host_roots.h"

struct PhysicalNetworkAdapter {
    QString deviceId;
    QString productName;
    QString macAddress;
};

// One network interface of the kernel, as the system's adapter records name it.
struct NetworkAdapterEntry {
    int interfaceIndex = 0;  // the kernel's ifindex
    QString kernelName;      // the interface name ("eth0", "u1")
    QString name;            // udev's model, else the driver's name, else the kernel name
    QString macAddress;      // upper case with ":", as the kernel writes it (zeros for loopback)
    bool physical = false;   // backed by a device (not loopback, a bridge, a tunnel or a veth)
};

// Every interface under sys/class/net in name order; nothing when the tree is missing. From the real
// tree, only the calling thread's network namespace's, those sysfs does not show named by the kernel.
std::vector<NetworkAdapterEntry> listNetworkAdapters(const HostRoots& roots = HostRoots());

// The adapters backed by a device (not loopback, bridges, tunnels or other
// virtual interfaces), in name order: the interface index as the device id,
// the interface name as the product name.
std::vector<PhysicalNetworkAdapter> listPhysicalNetworkAdapters(const HostRoots& roots = HostRoots());
