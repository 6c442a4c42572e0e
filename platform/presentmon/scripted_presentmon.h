#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/presentmon/presentmon_api.h"

namespace presentmon {

// The tests' provider: frames and statuses come from a script, in order.
class ScriptedApi : public Api {
public:
    // One presented frame: a value per metric of the frame query.
    struct Frame {
        double cpuUtilization = 0;
        double cpuFrequency = 0;
        double gpuFrequency = 0;
    };

    // Frames waiting to be consumed.
    std::deque<Frame> frames;
    // The next calls of consumeFrames fail with these statuses first.
    std::deque<Status> consumeFailures;
    // The frame rate the dynamic query gives; its status when not success.
    double fps = 0;
    Status dynamicStatus = success;
    std::string cpuName = "Scripted CPU";
    // How many consume calls were made and how many frames each gave.
    std::vector<std::uint32_t> consumed;

    Status openSession() override { return success; }
    Status closeSession() override { return success; }
    Status pollStaticQuery(const QueryElement& element, std::uint32_t processId, char* buffer,
                           std::uint32_t size) override;
    Status registerFrameQuery(QueryElement* elements, std::uint64_t count,
                              std::uint32_t& recordSize) override;
    Status consumeFrames(std::uint32_t processId, std::uint8_t* buffer, std::uint32_t& count) override;
    Status registerDynamicQuery(QueryElement* elements, std::uint64_t count, double windowMs,
                                double offsetMs) override;
    Status pollDynamicQuery(std::uint32_t processId, std::uint8_t* buffer,
                            std::uint32_t& swapChains) override;
    Status startTrackingProcess(std::uint32_t) override { return success; }
    Status stopTrackingProcess(std::uint32_t) override { return success; }

private:
    std::vector<QueryElement> frameElements_;
    std::vector<QueryElement> dynamicElements_;
    std::uint32_t recordSize_ = 0;
};

}  // namespace presentmon
