#pragma once

#include <chrono>
#include <functional>

#include "core/settings/divert_driver.h"

// Which packet-filter kits this machine can use, probed once per process.
// Used from the GUI thread only.

// Answers whether the machine waits for a restart after a driver installation;
// the application object installs its own answer (none: no restart pending).
void setRebootRequiredQuery(std::function<bool()> query);
// How long a freshly started connection-filter service is given before it is used (500 ms).
void setNfsdkServiceStartWait(std::chrono::milliseconds wait);

// Starts the connection-filter driver's service when it is installed and not running.
void start_nfsdk_service();
// The frame-filter driver's device can be opened (and, with check_reboot, no restart is pending).
bool is_winpkfilter_driver_available(bool check_reboot);
// The connection-filter driver's service runs.
bool is_nfsdk_service_running();

// Probes both kits the first time only; the answers hold for the rest of the process.
void probePacketFilterDrivers();
// Probes if needed; false for a value that names no kit.
bool isDivertDriverAvailable(DivertDriver driver);
// Forgets the probe (tests).
void resetPacketFilterProbeForTesting();
