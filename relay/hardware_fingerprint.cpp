#include "relay/hardware_fingerprint.h"

#include <thread>

#include "platform/win/machine_identity.h"
#include "platform/win/system_info.h"

namespace {

// The fingerprint reads the kernel's own tables only: the serial comes from
// sysfs, and udev's database is pointed at a folder of sysfs that never holds it.
HostRoots fingerprintRoots() {
    HostRoots roots;
    roots.udevData = roots.sys + QStringLiteral("/.no-udev-database");
    return roots;
}

}  // namespace

std::string computeHardwareFingerprint() {
    const char16_t drive = static_cast<char16_t>(systemDriveLetter());
    const std::string diskSerial = getDiskSerialNumber(drive, fingerprintRoots());
    const std::uint64_t memory = getTotalPhysicalMemory();
    const unsigned processors = std::thread::hardware_concurrency();

    const QByteArray processorDigest = computeDigest(DigestMd5, getCpuIdBytes());
    if (processorDigest.isEmpty()) {
        return {};
    }
    const std::string input = diskSerial + "#" + processorDigest.toHex().toStdString() + "#" +
                              std::to_string(memory) + "#" + std::to_string(processors);
    const QByteArray digest = computeDigest(DigestSha256, input);
    if (digest.isEmpty()) {
        return {};
    }
    return digest.toHex().toUpper().toStdString();
}
