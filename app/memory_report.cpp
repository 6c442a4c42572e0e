// The memory report of the option print-memory-usage.
#include "app/memory_report.h"

#include <fmt/format.h>
#include <QTimer>
#include <array>
#include <cstdio>
#include <iostream>

#include "app/morvane_app.h"
#include "core/log.h"

namespace {

constexpr std::uint64_t KiB = 1024;
constexpr std::uint64_t MiB = 1024 * KiB;
constexpr std::uint64_t GiB = 1024 * MiB;

std::string printed(const char* format, float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, static_cast<double>(value));
    return text.data();
}

std::string printed(const char* format, char sign, float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, sign, static_cast<double>(value));
    return text.data();
}

constexpr char ReportTemplate[] =
    "Memory usage: {4}\n"
    "  PageFaultCount             : {0}{1}\n"
    "  PeakWorkingSetSize         : {2}{3}\n"
    "  WorkingSetSize             : {4}{5}\n"
    "  QuotaPeakPagedPoolUsage    : {6}{7}\n"
    "  QuotaPagedPoolUsage        : {8}{9}\n"
    "  QuotaPeakNonPagedPoolUsage : {10}{11}\n"
    "  QuotaNonPagedPoolUsage     : {12}{13}\n"
    "  PagefileUsage              : {14}{15}\n"
    "  PeakPagefileUsage          : {16}{17}\n";

}  // namespace

std::string memorySizeText(std::uint64_t bytes) {
    const auto v = static_cast<float>(bytes);
    if (bytes < KiB)
        return printed("%.3f KB", v / 1024.0f);
    if (bytes < MiB)
        return printed("%.2f KB", v / 1024.0f);
    if (bytes < GiB)
        return printed("%.2f MB", v / 1048576.0f);
    return printed("%.2f GB", v / 1073741824.0f);
}

std::string memoryDeltaText(std::uint64_t previous, std::uint64_t current) {
    if (previous == current) {
        return {};
    }
    const char sign = current > previous ? '+' : '-';
    const std::uint64_t d = current > previous ? current - previous : previous - current;
    const auto v = static_cast<float>(d);
    if (d < KiB)
        return printed(" (%c%.3f KB)", sign, v / 1024.0f);
    if (d < MiB)
        return printed(" (%c%.2f KB)", sign, v / 1024.0f);
    return printed(" (%c%.2f MB)", sign, v / 1048576.0f);
}

std::string memoryReportText(const ProcessMemoryCounters& previous, const ProcessMemoryCounters& current) {
    std::string faults;
    if (current.PageFaultCount > previous.PageFaultCount) {
        faults = " (+" + std::to_string(current.PageFaultCount - previous.PageFaultCount) + ")";
    } else if (current.PageFaultCount < previous.PageFaultCount) {
        faults = " (-" + std::to_string(previous.PageFaultCount - current.PageFaultCount) + ")";
    }
    using Counters = ProcessMemoryCounters;
    const auto size = [&](std::uint64_t Counters::*field) { return memorySizeText(current.*field); };
    const auto delta = [&](std::uint64_t Counters::*field) {
        return memoryDeltaText(previous.*field, current.*field);
    };
    return fmt::format(ReportTemplate, current.PageFaultCount, faults, size(&Counters::PeakWorkingSetSize),
                       delta(&Counters::PeakWorkingSetSize), size(&Counters::WorkingSetSize),
                       delta(&Counters::WorkingSetSize), size(&Counters::QuotaPeakPagedPoolUsage),
                       delta(&Counters::QuotaPeakPagedPoolUsage), size(&Counters::QuotaPagedPoolUsage),
                       delta(&Counters::QuotaPagedPoolUsage), size(&Counters::QuotaPeakNonPagedPoolUsage),
                       delta(&Counters::QuotaPeakNonPagedPoolUsage), size(&Counters::QuotaNonPagedPoolUsage),
                       delta(&Counters::QuotaNonPagedPoolUsage), size(&Counters::PagefileUsage),
                       delta(&Counters::PagefileUsage), size(&Counters::PeakPagefileUsage),
                       delta(&Counters::PeakPagefileUsage));
}

void MorvaneApp::reportMemoryUsage() {
    ProcessMemoryCounters current;
    if (!memoryCounters_(current)) {
        if (hasLog()) {
            logError("Cannot get memory process informations");
        }
        return;
    }
    const std::string text = memoryReportText(previousMemory_, current);
    previousMemory_ = current;
    std::cerr << text << '\n' << std::flush;
    logDebug(text);
}
