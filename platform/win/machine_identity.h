#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <string>

#include "platform/win/cpu_id.h"
#include "platform/win/host_roots.h"

// Stable properties of the machine that identify it to the service, and the
// digests its fingerprint is made with. Every failure gives an empty or zero value.

enum DigestAlgorithm : int { DigestMd5 = 0, DigestSha256 = 1 };

// The raw digest bytes; an unknown algorithm logs "Unsupported algorithm" and gives an empty array.
QByteArray computeDigest(int algorithm, const QByteArray& data);
QByteArray computeDigest(int algorithm, const std::string& data);
QByteArray computeDigest(int algorithm, const char* data, int length);

// 64 bytes: EAX, EBX, ECX, EDX of the leaves 0 to 3, little-endian, with the
// core-specific top byte of leaf 1's EBX cleared so every core gives the same bytes.
QByteArray getCpuIdBytes();
QByteArray cpuIdSignature(const std::array<CpuIdRegisters, 4>& leaves);

// Total physical memory in bytes; 0 when it cannot be read.
std::uint64_t getTotalPhysicalMemory();

// Leaf 1's EDX and EAX as sixteen upper-case hexadecimal digits; empty without the instruction.
std::string getProcessorId();

// The serial number of the physical disk that holds the drive's volume; the
// system drive is the root file system. Empty, with an Info line, when unknown.
std::string getDiskSerialNumber(char16_t driveLetter, const HostRoots& roots = {});
