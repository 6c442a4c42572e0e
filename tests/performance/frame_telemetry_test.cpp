#include <gtest/gtest.h>

#include "performance/frame_telemetry.h"
#include "platform/presentmon/scripted_presentmon.h"
#include "tests/support/log_lines.h"

namespace {

class FrameTelemetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        ASSERT_TRUE(telemetry.registerQueries());
    }
    void TearDown() override { Log::resetForTesting(); }

    presentmon::ScriptedApi source;
    FrameTelemetry telemetry{source};
    std::vector<std::string> lines;
};

TEST_F(FrameTelemetryTest, EveryWaitingFrameIsConsumedAndTheLastOneRead) {
    for (int i = 1; i <= 40; ++i) {
        source.frames.push_back({i + 0.9, 3000.0 + i, 1500.5});
    }
    source.fps = 143.7;
    const FrameTelemetry::Figures figures = telemetry.sampleOnce(4242);
    EXPECT_EQ(source.consumed, (std::vector<std::uint32_t>{32, 8}));
    EXPECT_EQ(figures.cpuUsage, 40);
    EXPECT_EQ(figures.cpuFreq, 3040);
    EXPECT_EQ(figures.gpuFreq, 1500);
    EXPECT_EQ(figures.fps, 143);

    // Exactly one full batch: one more call finds nothing, and the full batch's last frame counts.
    source.consumed.clear();
    for (int i = 1; i <= 32; ++i) {
        source.frames.push_back({static_cast<double>(i), 0, 0});
    }
    EXPECT_EQ(telemetry.sampleOnce(4242).cpuUsage, 32);
    EXPECT_EQ(source.consumed, (std::vector<std::uint32_t>{32, 0}));
    // No frames: the figures stay as they were.
    EXPECT_FALSE(telemetry.sampleOnce(4242).cpuUsage);
}

TEST_F(FrameTelemetryTest, FailuresAreLoggedOnce) {
    source.consumeFailures = {9, 9};
    source.dynamicStatus = presentmon::noData;
    EXPECT_FALSE(telemetry.sampleOnce(0).cpuUsage);
    EXPECT_FALSE(telemetry.sampleOnce(0).fps);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[SystemMonitor] Could not get frame data: 9 (32 / 32)"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[SystemMonitor] Could not get dynamic data: 6"), 1);

    source.cpuName = "  UNKNOWN_CPU ";
    EXPECT_EQ(telemetry.readCpuName(), QString());
    source.cpuName = " Scripted CPU 9000 ";
    EXPECT_EQ(telemetry.readCpuName(), QStringLiteral("Scripted CPU 9000"));
}

struct GpuCase {
    std::vector<double> engines;
    std::optional<int> usage;
};

TEST(FrameTelemetryGpu, TheEnginesSumIsCappedAndRoundedHalfAway) {
    const GpuCase cases[] = {
        {{80.2, 50.2}, 100}, {{12.5}, 13}, {{12.49}, 12}, {{0.5, 0.0}, 1}, {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameTelemetry::gpuUsage(c.engines), c.usage);
    }
}

}  // namespace
