#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/host_roots.h"

// What the machine is and acts on it as a whole. The WMI questions throw the
// WMI client's std::runtime_error when WMI cannot be reached.

// Asks for an immediate restart once the shutdown privilege is held. The
// request is recorded in the stand-in state ("restart"/"initiateSystemShutdown")
// and never performed; a failure of "restart.initiateSystemShutdown" can be injected.
bool restartSystem();

// The letter of the drive that holds the system (the root file system); 0 on failure.
wchar_t systemDriveLetter();

// The display name of the first registered antivirus or firewall product; empty when none.
QString getAntivirusName();
QString getFirewallName();

bool is64BitWindows();
// Whether the hot fix ("KB" and digits) is installed.
bool isHotFixInstalled(const char* hotFixId);
bool isWindows7();

namespace virtual_machine {
constexpr std::uint8_t none = 0;
constexpr std::uint8_t hypervisor = 2;
constexpr std::uint8_t virtualBox = 3;
constexpr std::uint8_t hyperVOrVmware = 4;
}  // namespace virtual_machine

// The hypervisor's signature from the processor, else the machine's model and
// maker from the firmware tables (DMI).
std::uint8_t isVirtualMachine(const HostRoots& roots = {});
// The processor's 12-character hypervisor vendor text; empty on bare metal.
std::string hypervisorVendorText();
// The code for a hypervisor vendor text, model and maker as isVirtualMachine weighs them.
std::uint8_t virtualMachineCode(const std::string& hypervisorVendor, const QString& model,
                                const QString& manufacturer);

// Names of the loaded kernel modules, in the kernel's order.
std::vector<std::wstring> loadedDeviceDrivers(const HostRoots& roots = {});
