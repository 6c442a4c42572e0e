#include "platform/win/machine_identity.h"

#include <openssl/evp.h>
#include <sys/sysinfo.h>

#include <cstdio>
#include <stdexcept>

#include "core/log.h"
#include "platform/win/disk_serial.h"

namespace {

void appendLittleEndian(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.append(static_cast<char>((value >> shift) & 0xff));
    }
}

}  // namespace

QByteArray computeDigest(int algorithm, const char* data, int length) {
    const EVP_MD* md = algorithm == DigestMd5      ? EVP_md5()
                       : algorithm == DigestSha256 ? EVP_sha256()
                                                   : nullptr;
    if (!md) {
        if (hasLog()) {
            logError("Unsupported algorithm");
        }
        return {};
    }
    if (length < 0 || (length > 0 && !data)) {
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data, static_cast<std::size_t>(length), digest, &size, md, nullptr) != 1) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(size));
}

QByteArray computeDigest(int algorithm, const QByteArray& data) {
    return computeDigest(algorithm, data.constData(), static_cast<int>(data.size()));
}

QByteArray computeDigest(int algorithm, const std::string& data) {
    return computeDigest(algorithm, data.data(), static_cast<int>(data.size()));
}

QByteArray cpuIdSignature(const std::array<CpuIdRegisters, 4>& leaves) {
    QByteArray bytes;
    bytes.reserve(64);
    for (std::size_t leaf = 0; leaf < leaves.size(); ++leaf) {
        const CpuIdRegisters& r = leaves[leaf];
        appendLittleEndian(bytes, r.eax);
        appendLittleEndian(bytes, leaf == 1 ? r.ebx & 0x00ffffffu : r.ebx);
        appendLittleEndian(bytes, r.ecx);
        appendLittleEndian(bytes, r.edx);
    }
    return bytes;
}

QByteArray getCpuIdBytes() {
    return cpuIdSignature({cpuId(0), cpuId(1), cpuId(2), cpuId(3)});
}

std::uint64_t getTotalPhysicalMemory() {
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
}

std::string getProcessorId() {
    if (cpuId(0).eax < 1) {
        return {};
    }
    const CpuIdRegisters leaf1 = cpuId(1);
    char text[17];
    std::snprintf(text, sizeof text, "%08X%08X", leaf1.edx, leaf1.eax);
    return text;
}

std::string getDiskSerialNumber(char16_t driveLetter, const HostRoots& roots) {
    try {
        return diskSerialOfMountPoint(mountPointOfDrive(driveLetter), roots);
    } catch (const std::exception& e) {
        logInfo("Failed getting disk serial via DeviceIoControl ({})", e.what());
        return {};
    }
}
