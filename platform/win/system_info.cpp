#include "platform/win/system_info.h"

#include <QFile>
#include <QJsonObject>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QTextStream>
#include <cctype>
#include <cstring>

#include "core/log.h"
#include "platform/win/cpu_id.h"
#include "platform/win/disk_serial.h"
#include "platform/win/privileges.h"
#include "platform/win/standin_requests.h"
#include "platform/win/standin_state.h"
#include "platform/win/wmi_client.h"

namespace {

constexpr std::uint32_t hypervisorPresentBit = 1u << 31;
constexpr std::uint32_t hypervisorLeaf = 0x40000000;

QString dmiValue(const HostRoots& roots, const char* name) {
    QFile file(roots.sys + QStringLiteral("/class/dmi/id/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString securityProductName(const char* wql) {
    return WmiClient(QStringLiteral("ROOT\\SecurityCenter2")).queryValue(wql, QStringLiteral("displayName"));
}

}  // namespace

// The hypervisor leaf's vendor text: EBX, ECX, EDX.
std::string hypervisorVendorText() {
    if ((cpuId(1).ecx & hypervisorPresentBit) == 0) {
        return {};
    }
    const CpuIdRegisters leaf = cpuId(hypervisorLeaf);
    char text[12];
    std::memcpy(text, &leaf.ebx, 4);
    std::memcpy(text + 4, &leaf.ecx, 4);
    std::memcpy(text + 8, &leaf.edx, 4);
    return std::string(text, sizeof text);
}

bool restartSystem() {
    if (!setPrivilege(L"SeShutdownPrivilege", true)) {
        return false;
    }
    return recordStandInRequest(QStringLiteral("restart.initiateSystemShutdown"), QStringLiteral("restart"),
                                QStringLiteral("initiateSystemShutdown"),
                                QJsonObject{{QStringLiteral("timeout"), 0},
                                            {QStringLiteral("forceAppsClosed"), false},
                                            {QStringLiteral("rebootAfterShutdown"), true}});
}

wchar_t systemDriveLetter() {
    if (const auto error =
            StandInState::instance().takeInjectedFailure(QStringLiteral("systemDriveLetter"))) {
        if (hasLog()) {
            logError("Cannot get system directory path (error {})", *error);
        }
        return 0;
    }
    return static_cast<wchar_t>(rootVolumeDriveLetter);
}

QString getAntivirusName() {
    return securityProductName("SELECT displayName FROM AntiVirusProduct");
}

QString getFirewallName() {
    return securityProductName("SELECT displayName FROM FirewallProduct");
}

bool is64BitWindows() {
    return true;
}

bool isHotFixInstalled(const char* hotFixId) {
    // The identifier goes into the query text, so only letters and digits pass.
    if (!hotFixId || !*hotFixId) {
        return false;
    }
    for (const char* c = hotFixId; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            return false;
        }
    }
    const std::string wql =
        std::string("SELECT HotFixID FROM Win32_QuickFixEngineering WHERE HotFixID='") + hotFixId + "'";
    return !WmiClient(QStringLiteral("ROOT\\CIMV2"))
                .queryValue(wql.c_str(), QStringLiteral("HotFixID"))
                .isEmpty();
}

bool isWindows7() {
    return QSysInfo::productVersion() == QStringLiteral("7");
}

std::uint8_t virtualMachineCode(const std::string& hypervisorVendor, const QString& model,
                                const QString& manufacturer) {
    for (const char* signature : {"Microsoft Hv", "VMwareVMware", "XenVMMXenVMM"}) {
        if (hypervisorVendor == signature) {
            return virtual_machine::hypervisor;
        }
    }
    const QString lowerModel = model.toLower();
    if (lowerModel.contains(QStringLiteral("virtualbox"))) {
        return virtual_machine::virtualBox;
    }
    const QString lowerMaker = manufacturer.toLower();
    if ((lowerMaker.contains(QStringLiteral("microsoft")) &&
         lowerModel.contains(QStringLiteral("virtual"))) ||
        lowerMaker.contains(QStringLiteral("vmware"))) {
        return virtual_machine::hyperVOrVmware;
    }
    return virtual_machine::none;
}

std::uint8_t isVirtualMachine(const HostRoots& roots) {
    return virtualMachineCode(hypervisorVendorText(), dmiValue(roots, "product_name"),
                              dmiValue(roots, "sys_vendor"));
}

std::vector<std::wstring> loadedDeviceDrivers(const HostRoots& roots) {
    std::vector<std::wstring> drivers;
    QFile file(roots.proc + QStringLiteral("/modules"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return drivers;
    }
    QTextStream in(&file);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty()) {
            drivers.push_back(name.toStdWString());
        }
    }
    return drivers;
}
