#include "performance/frame_telemetry.h"

#include <cmath>
#include <cstring>
#include <numeric>

#include "core/log.h"

namespace {

constexpr int statAverage = 1;
constexpr double dynamicWindowMs = 500.0;

double valueAt(const std::uint8_t* record, const presentmon::QueryElement& element) {
    double value = 0;
    std::memcpy(&value, record + element.dataOffset, sizeof value);
    return value;
}

}  // namespace

QString FrameTelemetry::readCpuName() {
    presentmon::QueryElement element{presentmon::metric::cpuName, 0, 0, 0, 0, 0};
    char buffer[260] = {};
    const presentmon::Status status = api_.pollStaticQuery(element, 0, buffer, sizeof buffer);
    if (status != presentmon::success || buffer[0] == '\0') {
        logWarning("[SystemMonitor] Could not get the cpu name: {}", status);
        return {};
    }
    const QString name = QString::fromUtf8(buffer).trimmed();
    return name == QLatin1String("UNKNOWN_CPU") || name == QLatin1String("UNKOWN_CPU") ? QString() : name;
}

bool FrameTelemetry::registerQueries() {
    frameElements_ = {{presentmon::metric::cpuUtilization, statAverage, 0, 0, 0, 0},
                      {presentmon::metric::cpuFrequency, statAverage, 0, 0, 0, 0},
                      {presentmon::metric::gpuFrequency, statAverage, 0, 0, 0, 0}};
    if (const auto status =
            api_.registerFrameQuery(frameElements_.data(), frameElements_.size(), recordSize_);
        status != presentmon::success) {
        logWarning("[SystemMonitor] Register frame query failed: status={}", status);
        return false;
    }
    frameBuffer_.assign(static_cast<std::size_t>(batchFrames) * recordSize_, 0);
    dynamicElements_ = {{presentmon::metric::displayedFps, statAverage, 0, 0, 0, 0}};
    if (const auto status =
            api_.registerDynamicQuery(dynamicElements_.data(), dynamicElements_.size(), dynamicWindowMs, 0.0);
        status != presentmon::success) {
        logWarning("[SystemMonitor] Register dynamic query failed: status={}", status);
        return false;
    }
    const std::uint64_t dynamicSize = std::accumulate(
        dynamicElements_.begin(), dynamicElements_.end(), std::uint64_t{0},
        [](std::uint64_t sum, const presentmon::QueryElement& e) { return sum + e.dataSize; });
    dynamicBuffer_.assign(static_cast<std::size_t>(dynamicSize), 0);
    return true;
}

FrameTelemetry::Figures FrameTelemetry::sampleOnce(std::uint32_t processId) {
    Figures figures;
    std::uint32_t lastCount = 0;
    for (;;) {
        std::uint32_t count = batchFrames;
        const presentmon::Status status = api_.consumeFrames(processId, frameBuffer_.data(), count);
        if (status != presentmon::success) {
            if (!frameErrorLogged_) {
                logWarning("[SystemMonitor] Could not get frame data: {} ({} / {})", status, count,
                           batchFrames);
                frameErrorLogged_ = true;
            }
            break;
        }
        if (count != 0) {
            lastCount = count;
        }
        // Each batch overwrites the buffer, so only the last non-empty one is there to read.
        if (count != batchFrames) {
            break;
        }
    }
    if (lastCount != 0) {
        const std::uint8_t* last =
            frameBuffer_.data() + static_cast<std::size_t>(lastCount - 1) * recordSize_;
        for (const presentmon::QueryElement& element : frameElements_) {
            const int value = static_cast<int>(std::trunc(valueAt(last, element)));
            (element.metric == presentmon::metric::gpuFrequency     ? figures.gpuFreq
             : element.metric == presentmon::metric::cpuUtilization ? figures.cpuUsage
                                                                    : figures.cpuFreq) = value;
        }
    }
    std::uint32_t swapChains = 1;
    const presentmon::Status status = api_.pollDynamicQuery(processId, dynamicBuffer_.data(), swapChains);
    if (status == presentmon::success) {
        for (const presentmon::QueryElement& element : dynamicElements_) {
            figures.fps = static_cast<int>(std::trunc(valueAt(dynamicBuffer_.data(), element)));
        }
    } else if (!dynamicErrorLogged_) {
        logWarning("[SystemMonitor] Could not get dynamic data: {}", status);
        dynamicErrorLogged_ = true;
    }
    return figures;
}

std::optional<int> FrameTelemetry::gpuUsage(const std::vector<double>& engineUtilizations) {
    if (engineUtilizations.empty()) {
        return std::nullopt;
    }
    const double sum = std::accumulate(engineUtilizations.begin(), engineUtilizations.end(), 0.0);
    return static_cast<int>(std::round(std::min(sum, 100.0)));
}
