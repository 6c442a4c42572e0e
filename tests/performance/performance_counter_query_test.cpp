#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "performance/performance_counter_query.h"
#include "platform/win/drm_gpu_engines.h"
#include "tests/performance/host_tree.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;

namespace {

const QString allEngines = "\\GPU Engine(*)\\Utilization Percentage";
constexpr std::uint32_t uncappedDoubles = pdh::formatDouble | pdh::formatNoCap100;

// Two processes on one card: a game rendering through two descriptors of one client, a compositor.
class PerformanceCounterQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        QDir().mkpath(tree.dir.path() + "/sys/class/drm/card0");
        QDir().mkpath(tree.dir.path() + "/sys/class/drm/card0-HDMI-A-1");
        game(0, 0);
        tree.write("proc/200/fdinfo/3",
                   "pos:\t0\ndrm-driver:\tamdgpu\ndrm-client-id:\t9\ndrm-engine-gfx:\t0 ns\n");
        tree.write("proc/300/fdinfo/1", "pos:\t0\nflags:\t02\n");  // not a graphics client
    }
    void TearDown() override { Log::resetForTesting(); }

    // The game's render and copy engines' busy time so far.
    void game(std::uint64_t renderNs, std::uint64_t copyNs) {
        const QByteArray text = "pos:\t0\ndrm-driver:\ti915\ndrm-client-id:\t7\ndrm-engine-render:\t" +
                                QByteArray::number(renderNs) + " ns\ndrm-engine-copy:\t" +
                                QByteArray::number(copyNs) + " ns\ndrm-engine-capacity-video:\t2\n";
        tree.write("proc/100/fdinfo/5", text);
        tree.write("proc/100/fdinfo/6", text);
    }
    DrmGpuEngines engines() {
        return DrmGpuEngines(tree.roots, [this] { return std::chrono::steady_clock::time_point(now); });
    }

    HostTree tree;
    std::chrono::nanoseconds now{1s};
    std::vector<std::string> lines;
};

TEST_F(PerformanceCounterQueryTest, EngineTimesBecomeUtilisationPerInstance) {
    const struct {
        const char* name;
        QString path;
        std::vector<double> values;
    } cases[] = {
        {"every engine", allEngines, {25.0, 50.0, 0.0}},  // copy, render of the game; the compositor
        {"the game's 3D engines", "\\GPU Engine(pid_100_*engtype_3D)\\Utilization Percentage", {50.0}},
        {"a process without a client", "\\GPU Engine(pid_300_*engtype_3D)\\Utilization Percentage", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game(0, 0);
        auto api = engines();
        PerformanceCounterQuery query(api);
        const pdh::CounterHandle counter = query.addCounter(c.path);
        ASSERT_NE(counter, 0u);
        EXPECT_EQ(query.addCounter(c.path), counter);  // cached
        now += 400ms;
        game(200'000'000, 100'000'000);
        EXPECT_EQ(query.readValues(counter, uncappedDoubles), c.values);
    }
}

TEST_F(PerformanceCounterQueryTest, ValuesAboveAHundredAreCappedOnlyWhenAsked) {
    auto api = engines();
    PerformanceCounterQuery query(api);
    const auto counter = query.addCounter("\\GPU Engine(pid_100_*engtype_3D)\\Utilization Percentage");
    now += 100ms;
    game(150'000'000, 0);  // a two-engine class busy 150 ms of 100
    EXPECT_EQ(query.readValues(counter, uncappedDoubles), std::vector<double>{150.0});
    now += 100ms;
    game(300'000'000, 0);
    EXPECT_EQ(query.readValues(counter, pdh::formatDouble), std::vector<double>{100.0});
}

TEST_F(PerformanceCounterQueryTest, FailuresGiveNoCounterAndNoValues) {
    auto api = engines();
    PerformanceCounterQuery query(api);
    EXPECT_EQ(query.addCounter("\\GPU Engine(pid_x)\\Utilization Percentage"), 0u);
    EXPECT_EQ(
        lines.back(),
        "Can't open Windows Performance counter \\GPU Engine(pid_x)\\Utilization Percentage with error: "
        "PdhAddCounter failed with 0xc0000bc0");
    EXPECT_TRUE(query.readValues(0, uncappedDoubles).empty());
    EXPECT_FALSE(query.removeCounter(0));
    EXPECT_FALSE(query.removeCounter(12345));

    QDir(tree.dir.path() + "/sys/class/drm/card0").removeRecursively();  // a machine without a card
    EXPECT_EQ(query.addCounter(allEngines), 0u);
    EXPECT_EQ(lines.back(),
              "Can't open Windows Performance counter \\GPU Engine(*)\\Utilization Percentage with error: "
              "PdhAddCounter failed with 0xc0000bb8");
}

TEST_F(PerformanceCounterQueryTest, RemovingTheLastCounterClosesTheQuery) {
    auto api = engines();
    PerformanceCounterQuery query(api);
    const auto all = query.addCounter(allEngines);
    const auto game = query.addCounter("\\GPU Engine(pid_100_*engtype_3D)\\Utilization Percentage");
    ASSERT_TRUE(all && game && all != game);
    EXPECT_TRUE(query.removeCounter(all));
    EXPECT_FALSE(query.removeCounter(all));
    EXPECT_TRUE(query.isOpen());
    EXPECT_TRUE(query.removeCounter(game));
    EXPECT_FALSE(query.isOpen());
    EXPECT_NE(query.addCounter(allEngines), 0u);
    EXPECT_TRUE(query.isOpen());
}

}  // namespace
