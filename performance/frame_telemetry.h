#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/presentmon/presentmon_api.h"

// The system monitor's frame figures: the queries it registers, the most
// recent frame of a tick, the frame rate and the graphics engines' usage.
class FrameTelemetry {
public:
    // Frames asked for per consume call; a full batch means more may wait.
    static constexpr std::uint32_t batchFrames = 32;

    // The figures of one tick; empty where the source gave nothing.
    struct Figures {
        std::optional<int> cpuUsage;
        std::optional<int> cpuFreq;
        std::optional<int> gpuFreq;
        std::optional<int> fps;
    };

    explicit FrameTelemetry(presentmon::Api& api) : api_(api) {}

    // The processor's name, trimmed; empty when the source gives none or a placeholder.
    QString readCpuName();
    // Registers the frame query (processor usage and clock, graphics clock) and the frame rate's; false
    // after a failure, which is logged.
    bool registerQueries();
    // Consumes every waiting frame of the process in batches and reads the last one, then the frame rate.
    // A failure is logged the first time only.
    Figures sampleOnce(std::uint32_t processId);
    // The engines' usage: the sum capped at 100, rounded half away from zero; empty without values.
    static std::optional<int> gpuUsage(const std::vector<double>& engineUtilizations);

private:
    presentmon::Api& api_;
    std::vector<presentmon::QueryElement> frameElements_;
    std::vector<presentmon::QueryElement> dynamicElements_;
    std::uint32_t recordSize_ = 0;
    std::vector<std::uint8_t> frameBuffer_;
    std::vector<std::uint8_t> dynamicBuffer_;
    bool frameErrorLogged_ = false;
    bool dynamicErrorLogged_ = false;
};
