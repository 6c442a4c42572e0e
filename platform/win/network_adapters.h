#pragma once

#include <QString>
#include <vector>

#include "platform/win/host_roots.h"

struct PhysicalNetworkAdapter {
    QString deviceId;
    QString productName;
    QString macAddress;
};

// The adapters backed by a device (not loopback, bridges, tunnels or other
// virtual interfaces), in name order: the interface index as the device id,
// the interface name as the product name.
std::vector<PhysicalNetworkAdapter> listPhysicalNetworkAdapters(const HostRoots& roots = HostRoots());
