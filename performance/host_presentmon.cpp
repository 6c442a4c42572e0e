#include "performance/host_presentmon.h"

#include <cstring>

presentmon::Status HostPresentMon::pollStaticQuery(const presentmon::QueryElement& element, std::uint32_t,
                                                   char* buffer, std::uint32_t size) {
    if (element.metric != presentmon::metric::cpuName || size == 0) {
        return presentmon::noData;
    }
    const QByteArray name = readings_.cpuName().toUtf8().left(static_cast<qsizetype>(size) - 1);
    std::memcpy(buffer, name.constData(), static_cast<std::size_t>(name.size()));
    buffer[name.size()] = '\0';
    return presentmon::success;
}

presentmon::Status HostPresentMon::registerFrameQuery(presentmon::QueryElement* elements, std::uint64_t count,
                                                      std::uint32_t& recordSize) {
    recordSize = presentmon::layOut(elements, count);
    std::lock_guard lock(mutex_);
    frameElements_.assign(elements, elements + count);
    return presentmon::success;
}

presentmon::Status HostPresentMon::registerDynamicQuery(presentmon::QueryElement* elements,
                                                        std::uint64_t count, double, double) {
    presentmon::layOut(elements, count);
    return presentmon::success;
}

double HostPresentMon::processorShare(std::uint32_t processId) {
    const std::optional<CpuTimes> machine = readings_.cpuTimes();
    const std::optional<std::uint64_t> process =
        processId == 0 ? std::nullopt : readings_.processCpuTicks(processId);
    if (machine && lastMachine_) {
        const std::uint64_t total =
            (machine->busy + machine->idle) - (lastMachine_->busy + lastMachine_->idle);
        if (processId == 0) {
            if (const auto busy = HostReadings::cpuUsagePercent(*lastMachine_, *machine)) {
                lastShare_ = *busy;
            }
        } else if (process && lastProcess_ && total > 0 && *process >= *lastProcess_) {
            lastShare_ = static_cast<double>(*process - *lastProcess_) * 100.0 / static_cast<double>(total);
        }
    }
    lastMachine_ = machine;
    lastProcess_ = process;
    return lastShare_;
}

presentmon::Status HostPresentMon::consumeFrames(std::uint32_t processId, std::uint8_t* buffer,
                                                 std::uint32_t& frames) {
    if (frames == 0) {
        return presentmon::success;
    }
    std::lock_guard lock(mutex_);
    const double share = processorShare(processId);
    for (const presentmon::QueryElement& element : frameElements_) {
        double value = 0;
        if (element.metric == presentmon::metric::cpuUtilization) {
            value = share;
        } else if (element.metric == presentmon::metric::cpuFrequency) {
            value = readings_.cpuFreqMHz().value_or(0);
        } else if (element.metric == presentmon::metric::gpuFrequency) {
            value = readings_.gpuFreqMHz().value_or(0);
        }
        std::memcpy(buffer + element.dataOffset, &value, sizeof value);
    }
    frames = 1;
    return presentmon::success;
}

presentmon::Status HostPresentMon::pollDynamicQuery(std::uint32_t, std::uint8_t*, std::uint32_t& swapChains) {
    swapChains = 0;
    return presentmon::noData;
}

presentmon::Status HostPresentMon::startTrackingProcess(std::uint32_t) {
    // A new process starts its share afresh.
    std::lock_guard lock(mutex_);
    lastMachine_.reset();
    lastProcess_.reset();
    lastShare_ = 0;
    return presentmon::success;
}

presentmon::Status HostPresentMon::stopTrackingProcess(std::uint32_t) {
    return presentmon::success;
}
