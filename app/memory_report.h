#pragma once

#include <cstdint>
#include <string>

#include "platform/win/process_memory.h"

// The size of one memory counter: "0.500 KB", "1.50 KB", "3.00 MB", "2.00 GB".
std::string memorySizeText(std::uint64_t bytes);
// The change of a counter after a blank, " (+2.00 KB)"; empty when unchanged. Never in GB.
std::string memoryDeltaText(std::uint64_t previous, std::uint64_t current);
// The whole report of the counters against the previous ones.
std::string memoryReportText(const ProcessMemoryCounters& previous, const ProcessMemoryCounters& current);
