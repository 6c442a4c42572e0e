#include "platform/win/cpu_id.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

CpuIdRegisters cpuId(std::uint32_t leaf, std::uint32_t subLeaf) {
    CpuIdRegisters r;
#if defined(__x86_64__) || defined(__i386__)
    __cpuid_count(leaf, subLeaf, r.eax, r.ebx, r.ecx, r.edx);
#else
    (void)leaf;
    (void)subLeaf;
#endif
    return r;
}
