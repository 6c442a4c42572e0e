#pragma once

#include <cstdint>

struct CpuIdRegisters {
    std::uint32_t eax = 0;
    std::uint32_t ebx = 0;
    std::uint32_t ecx = 0;
    std::uint32_t edx = 0;
};

// The processor's identification registers for the leaf and sub-leaf; zeros
// on processors without the instruction.
CpuIdRegisters cpuId(std::uint32_t leaf, std::uint32_t subLeaf = 0);
