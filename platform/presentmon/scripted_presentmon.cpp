/*
 * Answers the telemetry calls with values set beforehand. Registering a query lays out its
 * elements and keeps a copy, which consumeFrames and pollDynamicQuery walk to place their values,
 * so registration has to come first.
 */
#include "platform/presentmon/scripted_presentmon.h"

#include <algorithm>
#include <cstring>

namespace presentmon {

namespace {

// Copied as bytes, since the buffer need not be aligned for a double.
void putValue(std::uint8_t* record, const QueryElement& element, double value) {
    std::memcpy(record + element.dataOffset, &value, sizeof value);
}

}  // namespace

Status ScriptedApi::pollStaticQuery(const QueryElement&, std::uint32_t, char* buffer, std::uint32_t size) {
    if (size == 0) {
        return noData;
    }
    // Leaves room for the terminator: a size of 5 turns "Scripted CPU" into "Scri" and a zero
    // byte.
    const std::size_t length = std::min<std::size_t>(cpuName.size(), size - 1);
    std::memcpy(buffer, cpuName.data(), length);
    buffer[length] = '\0';
    return success;
}

Status ScriptedApi::registerFrameQuery(QueryElement* elements, std::uint64_t count,
                                       std::uint32_t& recordSize) {
    recordSize = recordSize_ = layOut(elements, count);
    frameElements_.assign(elements, elements + count);
    return success;
}

Status ScriptedApi::consumeFrames(std::uint32_t, std::uint8_t* buffer, std::uint32_t& count) {
    // A scripted failure uses up one status and leaves the frames, count and consumed untouched.
    if (!consumeFailures.empty()) {
        const Status status = consumeFailures.front();
        consumeFailures.pop_front();
        return status;
    }
    std::uint32_t written = 0;
    for (; written < count && !frames.empty(); ++written) {
        const Frame frame = frames.front();
        frames.pop_front();
        // With three elements the stride is 24, so the second frame starts at byte 24.
        std::uint8_t* record = buffer + static_cast<std::size_t>(written) * recordSize_;
        for (const QueryElement& element : frameElements_) {
            // Any metric other than the two processor ones gets the GPU frequency.
            putValue(record, element,
                     element.metric == metric::cpuUtilization ? frame.cpuUtilization
                     : element.metric == metric::cpuFrequency ? frame.cpuFrequency
                                                              : frame.gpuFrequency);
        }
    }
    count = written;
    // A call that finds no frames succeeds too and is recorded as 0.
    consumed.push_back(written);
    return success;
}

Status ScriptedApi::registerDynamicQuery(QueryElement* elements, std::uint64_t count, double, double) {
    layOut(elements, count);
    dynamicElements_.assign(elements, elements + count);
    return success;
}

Status ScriptedApi::pollDynamicQuery(std::uint32_t, std::uint8_t* buffer, std::uint32_t& swapChains) {
    if (dynamicStatus != success) {
        return dynamicStatus;
    }
    for (const QueryElement& element : dynamicElements_) {
        // Every element gets the frame rate, whatever its metric.
        putValue(buffer, element, fps);
    }
    swapChains = 1;
    return success;
}

}  // namespace presentmon
