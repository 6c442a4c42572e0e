#pragma once

#include <QJsonArray>
#include <QString>
#include <string>

#include "platform/win/network_adapters.h"

class RegistryKey;

// Energy-Efficient Ethernet through the "*EEE" keyword of each network
// adapter's class key; a value written takes effect when the adapter restarts,
// which happens on a thread per adapter. Log lines start with "[EEE] ". The
// adapters come from the roots' /sys tree (networkAdapterRoots by default).

// Some adapter of the system offers the keyword. Throws when WMI cannot be asked.
bool isEnergyEfficientEthernetSupported(const HostRoots& roots = networkAdapterRoots());
// Some physical, non-virtual adapter has it on (or no readable value). Throws when the adapters cannot be
// listed.
bool isEnergyEfficientEthernetEnabled(const HostRoots& roots = networkAdapterRoots());
// Writes "1" or "0" for every physical, non-virtual adapter and restarts the adapters written; false when
// none was written.
bool setEnergyEfficientEthernetEnabled(bool enable, const HostRoots& roots = networkAdapterRoots());
// Restarts the physical, non-virtual adapters, so that values put back take effect.
void restartPhysicalNetworkAdapters(const HostRoots& roots = networkAdapterRoots());
// Disables and enables one adapter (the enabling tried three times); only the log hears of failures.
void restartNetworkAdapter(const QString& deviceId, const HostRoots& roots = networkAdapterRoots());
// Waits for the restarts started so far (tests, and before the state they write goes away).
void waitForNetworkAdapterRestarts();

// Virtual by an empty MAC address or by a word of its product name (case-sensitive).
bool isVirtualNetworkAdapter(const std::string& mac, const std::string& name);
// Opens the adapter's class key; false when it does not open.
bool openNetworkAdapterClassKey(unsigned index, bool writable, RegistryKey& key);
// The values setEnergyEfficientEthernetEnabled would write, as they are now (tweak journal items).
QJsonArray energyEfficientEthernetPriors(const HostRoots& roots = networkAdapterRoots());
