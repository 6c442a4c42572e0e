/*
 * Tells whether the process holds a privilege by mapping the name to a capability bit and testing
 * that bit in the permitted set from the process's status file. The set is read before the name is
 * looked up, so an unreadable set is reported first even when the name is unknown. Enabling and
 * disabling give the same answer, and neither changes the process.
 */
#include "platform/win/privileges.h"

#include <fmt/format.h>
#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>

#include "core/log.h"

namespace {

// The system's error number for a name that is no privilege.
constexpr int noSuchPrivilege = 1313;

struct PrivilegeCapability {
    const wchar_t* name;
    int capability;  // bit number of the capability
};

constexpr PrivilegeCapability privileges[] = {
    {L"SeBackupPrivilege", 2},                 // CAP_DAC_READ_SEARCH
    {L"SeDebugPrivilege", 19},                 // CAP_SYS_PTRACE
    {L"SeIncreaseBasePriorityPrivilege", 23},  // CAP_SYS_NICE
    {L"SeIncreaseQuotaPrivilege", 24},         // CAP_SYS_RESOURCE
    {L"SeLoadDriverPrivilege", 16},            // CAP_SYS_MODULE
    {L"SeLockMemoryPrivilege", 14},            // CAP_IPC_LOCK
    {L"SeProfileSingleProcessPrivilege", 21},  // CAP_SYS_ADMIN
    {L"SeRestorePrivilege", 1},                // CAP_DAC_OVERRIDE
    {L"SeShutdownPrivilege", 22},              // CAP_SYS_BOOT
    {L"SeSystemtimePrivilege", 25},            // CAP_SYS_TIME
    {L"SeTakeOwnershipPrivilege", 3},          // CAP_FOWNER
};

// Keeps the low byte of each character, which is exact for the ASCII names in the table. The
// result serves only the log; the lookup uses the wide name.
std::string narrowed(const wchar_t* text) {
    std::string result;
    for (; *text; ++text) {
        result += static_cast<char>(*text & 0xff);
    }
    return result;
}

// The comparison is case-sensitive and needs the whole name: sebackupprivilege finds nothing.
std::optional<int> capabilityOf(const wchar_t* name) {
    for (const auto& privilege : privileges) {
        if (std::wcscmp(privilege.name, name) == 0) {
            return privilege.capability;
        }
    }
    return std::nullopt;
}

// The permitted capability set as the kernel reports it for this process.
std::optional<std::uint64_t> permittedCapabilities(const HostRoots& roots) {
    QFile status(roots.proc + QStringLiteral("/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    QTextStream in(&status);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line.startsWith(QStringLiteral("CapPrm:"))) {
            bool ok = false;
            // The mask follows the seven characters of the label in hexadecimal: 0000000000080000
            // has only bit 19 set, which stands for SeDebugPrivilege here. A value that does not
            // parse is passed over.
            const std::uint64_t set = line.mid(7).trimmed().toULongLong(&ok, 16);
            if (ok) {
                return set;
            }
        }
    }
    // No call has failed when the line is missing, so errno is set by hand to give the caller's
    // message a reason.
    errno = ENODATA;
    return std::nullopt;
}

template <class... Args>
void logPrivilegeError(fmt::format_string<Args...> text, Args&&... args) {
    logError(text, std::forward<Args>(args)...);
}

}  // namespace

bool setPrivilege(const wchar_t* privilegeName, bool enable, const HostRoots& roots) {
    (void)enable;  // holding the capability is all either direction needs
    const std::string name = narrowed(privilegeName);
    // Cleared so that a logged error number cannot be left over from earlier work.
    errno = 0;
    const std::optional<std::uint64_t> permitted = permittedCapabilities(roots);
    if (!permitted) {
        logPrivilegeError("OpenProcessToken {} failed: {}", name, errno);
        return false;
    }
    const std::optional<int> capability = capabilityOf(privilegeName);
    if (!capability) {
        logPrivilegeError("LookupPrivilegeValue {} failed: {}", name, noSuchPrivilege);
        return false;
    }
    // The 64-bit one keeps the shift within the mask's width; capability 19 tests 0x80000.
    if ((*permitted & (std::uint64_t{1} << *capability)) == 0) {
        if (hasLog()) {
            logError("The {} privilege is not available", name);
        }
        return false;
    }
    return true;
}
