#include <gtest/gtest.h>

#include "performance/frame_telemetry.h"
#include "performance/host_presentmon.h"
#include "tests/performance/host_tree.h"
#include "tests/support/log_lines.h"

namespace {

// A machine of 1000 ticks between two readings, a game at pid 42 and the clocks the kernel reports.
class HostPresentMonTest : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        tree.write("proc/cpuinfo", "processor\t: 0\nmodel name\t: Test CPU 3000\ncpu MHz\t\t: 2999.9\n");
        tree.write("sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3600000\n");
        reading(100, 900, 40);
    }
    void TearDown() override { Log::resetForTesting(); }

    void reading(int busy, int idle, int gameTicks) {
        tree.write("proc/stat", QByteArray("cpu  ") + QByteArray::number(busy) + " 0 0 " +
                                    QByteArray::number(idle) + " 0 0 0 0\n");
        tree.write("proc/42/stat", "42 (game (x64).exe) S 1 42 42 0 -1 4194560 100 0 0 0 " +
                                       QByteArray::number(gameTicks) + " 10 0 0 20 0 8 0 12345\n");
    }

    HostTree tree;
    std::vector<std::string> lines;
};

TEST_F(HostPresentMonTest, FramesCarryTheTrackedProcessesShareAndTheClocks) {
    const struct {
        const char* name;
        std::uint32_t pid;
        const char* gpuFile;
        QByteArray gpuText;
        int cpuUsage;
        std::optional<int> gpuFreq;
    } cases[] = {
        {"the machine", 0, "sys/class/drm/card0/gt_cur_freq_mhz", "1150\n", 45, 1150},
        {"the game", 42, "sys/class/drm/card0/device/pp_dpm_sclk", "0: 500Mhz\n1: 1800Mhz *\n2: 2100Mhz\n",
         25, 1800},
        {"a process gone", 4242, "sys/class/drm/card1-DP-1/status", "connected\n", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(tree.dir.path() + "/sys/class/drm").removeRecursively();
        tree.write(c.gpuFile, c.gpuText);
        HostPresentMon source(tree.roots);
        FrameTelemetry telemetry(source);
        ASSERT_EQ(telemetry.readCpuName(), "Test CPU 3000");
        ASSERT_TRUE(telemetry.registerQueries());
        ASSERT_EQ(source.startTrackingProcess(c.pid), presentmon::success);
        reading(100, 900, 40);
        EXPECT_EQ(telemetry.sampleOnce(c.pid).cpuUsage, 0);  // nothing to compare with yet
        reading(550, 1450, 290);                             // 450 of 1000 ticks busy, the game's 250
        const FrameTelemetry::Figures figures = telemetry.sampleOnce(c.pid);
        EXPECT_EQ(figures.cpuUsage, c.cpuUsage);
        EXPECT_EQ(figures.cpuFreq, 3600);
        EXPECT_EQ(figures.gpuFreq, c.gpuFreq);
        EXPECT_FALSE(figures.fps.has_value());  // presented frames are not seen here
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[SystemMonitor] Could not get dynamic data: 6"), 3);
}

}  // namespace
