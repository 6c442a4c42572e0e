#pragma once

#include <string>

// The machine's fingerprint: 64 upper-case hexadecimal characters of a SHA-256
// digest over the system disk's serial, the processor, the memory and the
// logical processor count; empty when a digest cannot be made.
std::string computeHardwareFingerprint();
