#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "performance/host_readings.h"
#include "platform/presentmon/presentmon_api.h"

// The frame source of this machine, read from /proc and /sys: the processor's
// name, and one frame per consume holding the tracked process's share of all
// processors since the previous consume (process 0: the machine's busy share),
// the processor's clock and the graphics clock. Presented frames are not
// visible here, so the frame rate answers "no data".
class HostPresentMon : public presentmon::Api {
public:
    explicit HostPresentMon(HostRoots roots = {}) : readings_(std::move(roots)) {}

    presentmon::Status openSession() override { return presentmon::success; }
    presentmon::Status closeSession() override { return presentmon::success; }
    presentmon::Status pollStaticQuery(const presentmon::QueryElement& element, std::uint32_t processId,
                                       char* buffer, std::uint32_t size) override;
    presentmon::Status registerFrameQuery(presentmon::QueryElement* elements, std::uint64_t count,
                                          std::uint32_t& recordSize) override;
    presentmon::Status consumeFrames(std::uint32_t processId, std::uint8_t* buffer,
                                     std::uint32_t& frames) override;
    presentmon::Status registerDynamicQuery(presentmon::QueryElement* elements, std::uint64_t count,
                                            double windowMs, double offsetMs) override;
    presentmon::Status pollDynamicQuery(std::uint32_t processId, std::uint8_t* buffer,
                                        std::uint32_t& swapChains) override;
    presentmon::Status startTrackingProcess(std::uint32_t processId) override;
    presentmon::Status stopTrackingProcess(std::uint32_t processId) override;

private:
    // The tracked process's share since the last call; the last one known when none can be told yet.
    double processorShare(std::uint32_t processId);

    HostReadings readings_;
    std::mutex mutex_;
    std::vector<presentmon::QueryElement> frameElements_;
    std::optional<CpuTimes> lastMachine_;
    std::optional<std::uint64_t> lastProcess_;
    double lastShare_ = 0;
};
