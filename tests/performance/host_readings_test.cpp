#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "performance/host_readings.h"
#include "tests/performance/host_tree.h"

namespace {

const QByteArray cpuinfo =
    "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t:   Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz  \n"
    "cpu MHz\t\t: 3600.914\n\nprocessor\t: 1\nmodel name\t: Other\ncpu MHz\t\t: 800.000\n";

}  // namespace

TEST(HostReadingsTest, ProcessorNameIsTheFirstModelNameTrimmed) {
    struct Case {
        const char* name;
        QByteArray text;
        QString expected;
    };
    const Case cases[] = {
        {"first processor", cpuinfo, "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz"},
        {"placeholder", "model name\t:  UNKOWN_CPU \n", ""},
        {"other placeholder", "model name\t: UNKNOWN_CPU\n", ""},
        {"placeholder in lower case is a name", "model name\t: unknown_cpu\n", "unknown_cpu"},
        {"no model line", "processor\t: 0\nHardware\t: BCM2835\n", ""},
    };
    for (const auto& c : cases) {
        HostTree tree;
        tree.write("proc/cpuinfo", c.text);
        EXPECT_EQ(tree.readings().cpuName(), c.expected) << c.name;
    }
    EXPECT_EQ(HostTree().readings().cpuName(), QString()) << "no /proc/cpuinfo";
}

TEST(HostReadingsTest, FrequencyPrefersCpufreqOverCpuinfo) {
    HostTree tree;
    EXPECT_FALSE(tree.readings().cpuFreqMHz().has_value());
    tree.write("proc/cpuinfo", cpuinfo);
    EXPECT_EQ(tree.readings().cpuFreqMHz(), 3600);
    tree.write("sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "4699999\n");
    EXPECT_EQ(tree.readings().cpuFreqMHz(), 4699);
}

TEST(HostReadingsTest, UsageIsTheBusyShareBetweenTwoReadings) {
    HostTree tree;
    tree.write("proc/stat", "cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 1 2 3 4 5 6 7 8\n");
    const auto before = tree.readings().cpuTimes();
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->busy, 200u);
    EXPECT_EQ(before->idle, 800u);
    // 333 busy of 1000 ticks: the fraction is dropped.
    tree.write("proc/stat", "cpu  400 0 133 1300 167 0 0 0 0 0\n");
    const auto after = tree.readings().cpuTimes();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(HostReadings::cpuUsagePercent(*before, *after), 33);
    EXPECT_EQ(HostReadings::cpuUsagePercent(*after, *after), std::nullopt) << "no time passed";
    EXPECT_EQ(HostReadings::cpuUsagePercent(*after, *before), std::nullopt) << "counters went back";

    for (const QByteArray& text :
         {QByteArray("intr 1 2 3\n"), QByteArray("cpu 1 2 x 4\n"), QByteArray("cpu 1 2\n")}) {
        tree.write("proc/stat", text);
        EXPECT_FALSE(tree.readings().cpuTimes().has_value()) << text.toStdString();
    }
}

TEST(HostReadingsTest, MemoryFiguresInWholeMiB) {
    struct Case {
        const char* name;
        QByteArray text;
        std::optional<MemoryStatus> expected;
    };
    const Case cases[] = {
        // 16 GiB with a quarter available.
        {"16 GiB", "MemTotal:       16777216 kB\nMemFree:  1 kB\nMemAvailable:    4194304 kB\n",
         MemoryStatus{75, 16384, 12288}},
        {"remainders dropped", "MemTotal: 16661504 kB\nMemAvailable: 5000000 kB\n",
         MemoryStatus{69, 16271, 11388}},
        {"no MemAvailable", "MemTotal: 1024 kB\nMemFree: 512 kB\n", std::nullopt},
        {"zero total", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", std::nullopt},
        {"garbage", "MemTotal: lots kB\nMemAvailable: 1 kB\n", std::nullopt},
    };
    for (const auto& c : cases) {
        HostTree tree;
        tree.write("proc/meminfo", c.text);
        const auto status = tree.readings().memory();
        ASSERT_EQ(status.has_value(), c.expected.has_value()) << c.name;
        if (status) {
            EXPECT_EQ(status->loadPercent, c.expected->loadPercent) << c.name;
            EXPECT_EQ(status->totalMiB, c.expected->totalMiB) << c.name;
            EXPECT_EQ(status->usedMiB, c.expected->usedMiB) << c.name;
        }
    }
}

TEST(HostReadingsTest, GraphicsNameFromTheFirstCard) {
    HostTree tree;
    EXPECT_EQ(tree.readings().gpuName(), QString()) << "no display adapter";
    tree.write("sys/class/drm/card0-HDMI-A-1/status", "connected\n");
    tree.write("sys/class/drm/renderD128/dev", "226:128\n");
    EXPECT_EQ(tree.readings().gpuName(), QString()) << "connectors and render nodes are no cards";
    tree.write("sys/class/drm/card1/device/uevent", "DRIVER=nouveau\nPCI_ID=10DE:1F08\n");
    EXPECT_EQ(tree.readings().gpuName(), "nouveau (10DE:1F08)");
    tree.write("sys/class/drm/card0/device/uevent", "DRIVER=amdgpu\nPCI_ID=1002:73BF\n");
    tree.write("sys/class/drm/card0/device/product_name", "Radeon RX 6800\n");
    EXPECT_EQ(tree.readings().gpuName(), "Radeon RX 6800");
}
