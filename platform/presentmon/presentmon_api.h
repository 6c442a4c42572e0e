#pragma once

#include <cstdint>

// The frame-telemetry interface the system monitor reads: sessions, a static
// query (the processor's name), frame queries (values per presented frame)
// and dynamic queries (statistics over a window). Every call returns a status,
// 0 for success. The scripted form (scripted_presentmon.h) serves the
// tests; the live one reads /proc and /sys (performance/host_presentmon.h).
namespace presentmon {

using Status = int;
constexpr Status success = 0;
constexpr Status noData = 6;
constexpr Status invalidSession = 14;

// The metrics the monitor asks for.
namespace metric {
constexpr int cpuName = 5;
constexpr int displayedFps = 12;
constexpr int gpuFrequency = 29;
constexpr int cpuUtilization = 56;
constexpr int cpuFrequency = 60;
}  // namespace metric

// One requested value; registration fills its place in a record.
struct QueryElement {
    std::int32_t metric = 0;
    std::int32_t stat = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t arrayIndex = 0;
    std::uint64_t dataOffset = 0;
    std::uint64_t dataSize = 0;
};

// The calls, one object per session's provider.
class Api {
public:
    virtual ~Api() = default;
    virtual Status openSession() = 0;
    virtual Status closeSession() = 0;
    // Writes the zero-terminated UTF-8 text of a static metric.
    virtual Status pollStaticQuery(const QueryElement& element, std::uint32_t processId, char* buffer,
                                   std::uint32_t size) = 0;
    // Places the elements one 8-byte value after another; `recordSize` is one frame's record.
    virtual Status registerFrameQuery(QueryElement* elements, std::uint64_t count,
                                      std::uint32_t& recordSize) = 0;
    // Writes up to `frames` records back to back; `frames` becomes how many were written.
    virtual Status consumeFrames(std::uint32_t processId, std::uint8_t* buffer, std::uint32_t& frames) = 0;
    virtual Status registerDynamicQuery(QueryElement* elements, std::uint64_t count, double windowMs,
                                        double offsetMs) = 0;
    virtual Status pollDynamicQuery(std::uint32_t processId, std::uint8_t* buffer,
                                    std::uint32_t& swapChains) = 0;
    virtual Status startTrackingProcess(std::uint32_t processId) = 0;
    virtual Status stopTrackingProcess(std::uint32_t processId) = 0;
};

// Places the elements one 8-byte value after another and returns the record's size.
std::uint32_t layOut(QueryElement* elements, std::uint64_t count);

}  // namespace presentmon
