#pragma once

#include <QOperatingSystemVersion>
#include <optional>

// System settings the performance boost can change, as probes and switches.
// None throws; each may run on any thread.

// The Perflib value "Disable Performance Counters" is 1.
bool isPerformanceCountersDisabled();
// Writes 1 (disable) or 0; true when written.
bool setPerformanceCountersDisabled(bool disable);

// "fsutil.exe behavior query disableLastAccess" reports the update as off; waits up to 30 s.
bool isNtfsLastAccessDisabled();
// Through "fsutil.exe behavior set disableLastAccess 1|0"; true when the tool echoes the new state.
bool setNtfsLastAccessDisabled(bool disable);

// At least one of the two Delivery Optimization download modes is non-zero.
bool isDeliveryOptimizationEnabled();
// Writes download mode 0 into both values; true when at least one was written. Never undone.
bool disableDeliveryOptimization();

// The running system is Windows 10 or later.
bool isWindows10OrLater();
// Tests stand in another running system; empty gives back the real one.
void setOperatingSystemVersionForTesting(std::optional<QOperatingSystemVersion> version);
