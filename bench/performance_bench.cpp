// The performance page's two readings of this machine, over the live /proc and /sys: the RAM
// cleaner's figures (`RamOptimizer::updateStats`, which walks every process's memory) and one
// tick of the system monitor (the frame source's sample of the tracked process, the memory
// status and the graphics engines' counters, as `SysMonController` takes them).
#include <fmt/format.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "controllers/ram_optimizer.h"
#include "performance/frame_telemetry.h"
#include "performance/host_presentmon.h"
#include "performance/host_readings.h"
#include "performance/performance_counter_query.h"
#include "platform/win/drm_gpu_engines.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double median_us;
    double p90_us;
};

template <class Body>
Figures time_rounds(int rounds, Body body) {
    std::vector<double> took;
    took.reserve(static_cast<std::size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        body();
        took.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(took.begin(), took.end());
    return {took[took.size() / 2], took[took.size() * 9 / 10]};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int rounds = quick ? 20 : 200;

    RamOptimizer optimizer;
    optimizer.updateStats();  // the cleaner is made on the first call
    const Figures stats = time_rounds(rounds, [&] { optimizer.updateStats(); });
    fmt::print("updateStats            median {:8.1f} us   p90 {:8.1f} us   ({} rounds)\n", stats.median_us,
               stats.p90_us, rounds);

    const HostReadings readings;
    HostPresentMon frames;
    FrameTelemetry telemetry(frames);
    DrmGpuEngines engines;
    PerformanceCounterQuery counters(engines);
    if (!telemetry.registerQueries() || frames.startTrackingProcess(0) != presentmon::success) {
        fmt::print("the frame source refused its queries\n");
        return 1;
    }
    const pdh::CounterHandle gpu =
        counters.addCounter(QStringLiteral("\\GPU Engine(*)\\Utilization Percentage"));
    const Figures tick = time_rounds(rounds * 5, [&] {
        telemetry.sampleOnce(0);
        readings.memory();
        FrameTelemetry::gpuUsage(counters.readValues(gpu, pdh::formatDouble | pdh::formatNoCap100));
    });
    fmt::print(
        "monitor tick           median {:8.1f} us   p90 {:8.1f} us   ({} rounds, graphics counter {})\n",
        tick.median_us, tick.p90_us, rounds * 5, gpu ? "read" : "absent");
    return 0;
}
