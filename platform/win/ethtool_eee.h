#pragma once

#include <QString>
#include <optional>

// Energy-Efficient Ethernet as the kernel's ethtool interface has it for one
// network interface of the calling process's network namespace.
struct EthtoolEee {
    bool supported = false;  // the link modes the device can save energy in are not none
    bool enabled = false;    // the device is allowed to use it
};

// The interface's setting; empty when the device has no EEE interface (virtual
// devices, drivers without it) or the interface does not exist.
std::optional<EthtoolEee> readEthtoolEee(const QString& interfaceName);
// Switches it (needs CAP_NET_ADMIN); false when the device refused or has no such interface.
bool writeEthtoolEee(const QString& interfaceName, bool enabled);
// The calling process runs in a network namespace other than the machine's first
// one, so its devices are not the host's own.
bool inOwnNetworkNamespace();
