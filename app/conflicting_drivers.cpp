#include "app/conflicting_drivers.h"

#include <atomic>

#include "platform/ndisapi/driver.h"
#include "platform/nfapi/driver_service.h"
#include "platform/win/system_info.h"

namespace {

std::atomic<bool> probed{false};
std::atomic<bool> winDivertPresent{false};
std::atomic<bool> drWebPresent{false};
HostRoots driverRoots;

// The driver list holds at most this many entries; names past it are never read.
constexpr std::size_t MaxDriverEntries = 1024;
// Longer base names do not fit the name buffer and never match.
constexpr std::size_t MaxBaseNameLength = 259;

}  // namespace

bool isServiceRunning(const std::string& serviceName) {
    namespace service = nfapi::driver_service;
    if (!service::manager_available()) {
        return false;
    }
    const auto status = service::query(serviceName);
    return status && status->current_state == service::StateRunning;
}

bool canOpenDevice(const std::string& devicePath) {
    return ndisapi::device_exists(devicePath);
}

bool isDeviceDriverLoaded(const std::wstring& baseName) {
    const auto drivers = loadedDeviceDrivers(driverRoots);
    const std::size_t count = std::min(drivers.size(), MaxDriverEntries);
    for (std::size_t i = 0; i < count; ++i) {
        if (drivers[i].size() <= MaxBaseNameLength && drivers[i] == baseName) {
            return true;
        }
    }
    return false;
}

void detectConflictingDrivers(bool force) {
    if (probed.load() && !force) {
        return;
    }
    // Set first: a probe that fails part-way is not repeated.
    probed = true;
    winDivertPresent = isServiceRunning("WinDivert") || canOpenDevice("\\\\.\\WinDivert");
    drWebPresent = isServiceRunning("DrWebLwf") || isDeviceDriverLoaded(L"drweblwf.sys");
}

bool isWinDivertRunning() {
    return winDivertPresent.load();
}
bool isDrWebFirewallRunning() {
    return drWebPresent.load();
}

void setConflictingDriverRootsForTesting(const HostRoots& roots) {
    driverRoots = roots;
    probed = false;
    winDivertPresent = false;
    drWebPresent = false;
}
