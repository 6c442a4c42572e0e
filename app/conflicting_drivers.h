#pragma once

#include <string>

#include "platform/win/host_roots.h"

// Other software whose drivers interfere with our packet filtering. Probed once
// per process on the GUI thread; nothing on the machine is changed.

// Probes unless a probe already ran (force probes again).
void detectConflictingDrivers(bool force);
// The answers of the last probe; false before the first.
bool isWinDivertRunning();
bool isDrWebFirewallRunning();

// The queries of the probe; each is false on any failure.
bool isServiceRunning(const std::string& serviceName);
bool canOpenDevice(const std::string& devicePath);
bool isDeviceDriverLoaded(const std::wstring& baseName);

// Where the loaded-driver list is read (tests point it at a fixture); forgets the probe.
void setConflictingDriverRootsForTesting(const HostRoots& roots);
