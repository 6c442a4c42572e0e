/*
 * Reads and writes a few Windows settings, some directly in the registry and one through
 * fsutil.exe, and tells whether the system is recent enough. Probes fold every failure to read
 * into the plain "not set" answer, and switches report success only for a confirmed write. The
 * functions keep no state between calls except a version override for tests, which has its own
 * lock.
 */
#include "performance/system_tweaks.h"

#include <mutex>

#include "core/log.h"
#include "platform/win/command_runner.h"
#include "platform/win/registry_key.h"

namespace {

constexpr int RegistryView64 = 0;
constexpr int FsutilTimeoutMs = 30000;

const RegistryValueRef performanceCountersValue{
    0, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib", L"Disable Performance Counters"};

const RegistryValueRef deliveryOptimizationValues[] = {
    {0, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings", L"DownloadMode"},
    {0, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config", L"DODownloadMode"},
};

// The tool's standard output, or empty when it did not start or finish in time.
std::optional<QString> runFsutil(const QStringList& arguments) {
    const CommandResult result =
        commandRunner()->run(QStringLiteral("fsutil.exe"), arguments, FsutilTimeoutMs);
    // The exit code is not looked at: callers judge by the text, so a tool that ran and complained
    // still yields its output.
    if (!result.started || result.timedOut) {
        return std::nullopt;
    }
    return result.standardOutput;
}

// Guards osOverride, which a test may set while another thread asks for the version.
std::mutex osMutex;
std::optional<QOperatingSystemVersion> osOverride;

}  // namespace

bool isPerformanceCountersDisabled() {
    RegistryKey key;
    std::uint32_t value = 0;
    // The tests run in order, so the value is read only from an opened key. A missing key, a
    // missing value or a number other than 1 all mean "not disabled".
    return key.open(performanceCountersValue.root, performanceCountersValue.subKey, false, RegistryView64) &&
           key.queryDword(performanceCountersValue.valueName, value) && value == 1;
}

bool setPerformanceCountersDisabled(bool disable) {
    RegistryKey key;
    return key.create(performanceCountersValue) &&
           key.setDword(performanceCountersValue.valueName, disable ? 1 : 0);
}

bool isNtfsLastAccessDisabled() {
    const auto output =
        runFsutil({QStringLiteral("behavior"), QStringLiteral("query"), QStringLiteral("disableLastAccess")});
    // No output at all gives false, and the log then says "Enabled" as well.
    const bool disabled = output && output->contains(QStringLiteral("DisableLastAccess = 1")) &&
                          !output->contains(QStringLiteral("DisableLastAccess = 0"));
    logInfo(std::string("NTFS Last Access Update: ") + (disabled ? "Disabled" : "Enabled"));
    return disabled;
}

bool setNtfsLastAccessDisabled(bool disable) {
    const QString flag = disable ? QStringLiteral("1") : QStringLiteral("0");
    const auto output = runFsutil(
        {QStringLiteral("behavior"), QStringLiteral("set"), QStringLiteral("disableLastAccess"), flag});
    // Success is judged by the echoed state: disabling sends 1 and looks for "DisableLastAccess =
    // 1". Without output the result is false.
    return output && output->contains(QStringLiteral("DisableLastAccess = ") + flag);
}

bool isDeliveryOptimizationEnabled() {
    bool enabled = false;
    for (const RegistryValueRef& ref : deliveryOptimizationValues) {
        // The try block sits inside the loop so that an exception from one record still lets the
        // other be read. One non-zero mode is enough: 0 and 3 give enabled.
        try {
            RegistryKey key;
            std::uint32_t value = 0;
            if (key.open(ref.root, ref.subKey, true, RegistryView64) &&
                key.queryDword(ref.valueName, value) && value != 0) {
                enabled = true;
            }
        } catch (const std::exception&) {
            // One unreadable record counts for nothing.
        }
    }
    logInfo(std::string("Windows Update Delivery Optimization: ") + (enabled ? "Enabled" : "Disabled"));
    return enabled;
}

bool disableDeliveryOptimization() {
    bool written = false;
    for (const RegistryValueRef& ref : deliveryOptimizationValues) {
        try {
            RegistryKey key;
            if (!key.create(ref)) {
                logError("Failed to open registry key to disable Windows Update Delivery Optimization");
                // The second value is still tried when the first key cannot be created. The result
                // is true after one success, so true does not prove that both were written.
                continue;
            }
            if (key.setDword(ref.valueName, 0)) {
                written = true;
                logInfo("Windows Update Delivery Optimization: Disabled");
            } else {
                logError("Failed to change registry key to Windows Update Delivery Optimization");
            }
        } catch (const std::exception& e) {
            logError(std::string("Failed to disable Windows Update Delivery Optimization: ") + e.what());
        }
    }
    return written;
}

bool isWindows10OrLater() {
    std::optional<QOperatingSystemVersion> current;
    {
        std::lock_guard lock(osMutex);
        // Copied under the lock and used after it, so the lock is held no longer than the copy
        // takes.
        current = osOverride;
    }
    const QOperatingSystemVersion running = current.value_or(QOperatingSystemVersion::current());
    // Windows 11 passes too, as its version number is 10.0 with a higher build. The type test
    // keeps other platforms out, whose numbers cannot be compared with Windows ones.
    return running.type() == QOperatingSystemVersion::Windows10.type() &&
           running >= QOperatingSystemVersion::Windows10;
}

void setOperatingSystemVersionForTesting(std::optional<QOperatingSystemVersion> version) {
    std::lock_guard lock(osMutex);
    osOverride = std::move(version);
}
