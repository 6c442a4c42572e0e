#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/json.hpp>

#include "latency/ping_task.h"
#include "latency/user_ping_report.h"
#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/world.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/support/log_lines.h"

namespace {

using latency_testing::DirectMapAccess;
using Code = libmorvane::UpperPingProtocols::Code;

// How a run is planned, seen in the options the task hands to the library.
struct PlanCase {
    const char* name;
    Code user;
    Code remote;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;
    QVariant accuracy;
    bool quick;
    std::optional<std::uint64_t> streams;  // empty: no stream count can be found
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

class PingTaskStart : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        host.access = access;
        access->mode = DirectMapAccess::Mode::NoMap;
    }
    void TearDown() override {
        libmorvane::UpperPingProtocols::m_user_protocols = Code::automatic;
        libmorvane::UpperPingProtocols::m_remote_protocols = Code::automatic;
        Log::resetForTesting();
    }

    // Starts the task; true when it started. Counts its done signals.
    bool start(PingTask& task) {
        QObject::connect(&task, &PingTask::done, [this](bool success) { doneSignals.push_back(success); });
        return task.start();
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;
    latency_testing::TestMeasurementHost host;
    std::shared_ptr<DirectMapAccess> access = std::make_shared<DirectMapAccess>();
    std::vector<bool> doneSignals;
};

class PingTaskPlans : public PingTaskStart, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PingTaskPlans, FillTheRunsOptions) {
    const auto& plan = GetParam();
    libmorvane::UpperPingProtocols::m_user_protocols = plan.user;
    libmorvane::UpperPingProtocols::m_remote_protocols = plan.remote;
    host.rule.threadsMin = plan.threadsMin;
    host.rule.threadsMax = plan.threadsMax;
    host.accuracy = plan.accuracy;
    PingTask task(access, plan.quick, false, nullptr);
    EXPECT_FALSE(start(task)) << "no network map: the run never starts";
    EXPECT_EQ(doneSignals, std::vector<bool>{false});
    if (!plan.streams) {
        EXPECT_TRUE(logged("Cannot compute streams number because protocol is undefined"));
        EXPECT_EQ(access->queries, 0);
        return;
    }
    EXPECT_TRUE(logged("Pointer to the network map is undefined"));
    EXPECT_EQ(task.options.streams, *plan.streams);
    EXPECT_EQ(task.options.first_repetitions, plan.first);
    EXPECT_EQ(task.options.second_repetitions, plan.second);
}

const Code kAuto = Code::automatic;
const Code kUnknown = static_cast<Code>(7);

INSTANTIATE_TEST_SUITE_P(
    Cases, PingTaskPlans,
    ::testing::Values(PlanCase{"DefaultsAreIcmp", kAuto, kAuto, {}, {}, 100, false, 30, 3, 0},
                      PlanCase{"QuickIcmpRepeatsOnce", kAuto, kAuto, {}, {}, 100, true, 30, 1, 0},
                      PlanCase{"IcmpAtLowAccuracy", kAuto, kAuto, {}, {}, 0, false, 60, 3, 0},
                      PlanCase{"ServiceChoosesTcp", kAuto, Code::tcp, {}, {}, 50, false, 40, 1, 3},
                      PlanCase{"UserChoiceWins", Code::icmp, Code::udp, {}, {}, 50, false, 45, 3, 0},
                      PlanCase{"TcpAndUdpIgnoreQuick", Code::tcp_udp, kAuto, {}, {}, 100, true, 20, 1, 3},
                      PlanCase{"Udp", Code::udp, kAuto, {}, {}, 50, false, 15, 1, 3},
                      PlanCase{"RuleRangeAtFullAccuracy", kAuto, kAuto, 2, 8, 100, false, 2, 3, 0},
                      PlanCase{"RuleRangeAtHalfAccuracy", kAuto, kAuto, 2, 8, 50, false, 5, 3, 0},
                      PlanCase{"RuleRangeAtNoAccuracy", kAuto, kAuto, 2, 8, 0, false, 8, 3, 0},
                      PlanCase{"RuleRangeBeyondFullAccuracy", kAuto, kAuto, 2, 8, 150, false, 2, 3, 0},
                      PlanCase{"HalfARuleUsesTheTable", kAuto, kAuto, 2, {}, 100, false, 30, 3, 0},
                      PlanCase{"RuleRangeCoversAnUnknownProtocol", kUnknown, kAuto, 2, 8, 100, true, 2, 1, 0},
                      PlanCase{
                          "UnknownProtocolWithoutRange", kUnknown, kAuto, {}, {}, 100, false, std::nullopt},
                      PlanCase{"UnreadableAccuracyLeavesNoStreams",
                               kAuto,
                               kAuto,
                               {},
                               {},
                               QStringLiteral("high"),
                               false,
                               0,
                               3,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PingTaskStart, MissingPiecesStopTheStart) {
    struct Case {
        const char* line;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"Core application is not created", [] { setMeasurementHost(nullptr); }},
        {"Remote rule updater is not created", [this] { host.withRule = false; }},
        {"Posted function failed", [this] { access->mode = DirectMapAccess::Mode::Stopping; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        lines.clear();
        doneSignals.clear();
        test.arrange();
        PingTask task(access, false, true, nullptr);
        EXPECT_FALSE(start(task));
        EXPECT_EQ(doneSignals, std::vector<bool>{false});
        EXPECT_TRUE(logged(test.line));
        setMeasurementHost(&host);
        host.withRule = true;
        access->mode = DirectMapAccess::Mode::NoMap;
    }
}

TEST_F(PingTaskStart, FillsTheReportAndRateLimitBeforeTheRun) {
    host.rule.rateLimit = 70;
    PingTask task(access, false, true, nullptr);
    task.options.continents.set(libmorvane::continent::europe);
    task.bridges = {201, 202};
    EXPECT_FALSE(start(task));
    EXPECT_TRUE(task.options.has_rate_limit);
    EXPECT_EQ(task.options.rate_limit, 70);
    EXPECT_TRUE(task.bridges.empty()) << "the list is handed over to the run";
    EXPECT_TRUE(task.report()->startTime.has_value());
    EXPECT_EQ(task.report()->document.value(QStringLiteral("smart_optimization")), QJsonValue(true));

    host.rule.rateLimit.reset();
    PingTask everywhere(access, false, true, nullptr);
    EXPECT_FALSE(start(everywhere));
    EXPECT_FALSE(everywhere.options.has_rate_limit);
    EXPECT_EQ(everywhere.report()->document.value(QStringLiteral("smart_optimization")), QJsonValue(false));
}

TEST_F(PingTaskStart, LibraryRefusalEndsTheTask) {
    const char* world = R"({"bridges": [{"id": 1, "ipv4": "127.20.1.1", "udp_port": 1, "continent": "EU"}],
                            "bridge_pings": [], "datacenters": [], "final_servers": []})";
    access->map = std::make_shared<libmorvane::NetworkMap>(
        std::make_shared<boost::asio::io_context>(),
        libmorvane::detail::read_world(boost::json::parse(world).as_object()),
        std::make_shared<libmorvane::detail::RouteSettings>(), std::chrono::milliseconds(100));
    access->map->stop();
    access->mode = DirectMapAccess::Mode::WithMap;
    PingTask task(access, false, true, nullptr);
    EXPECT_FALSE(start(task));
    EXPECT_EQ(doneSignals, std::vector<bool>{false});
    EXPECT_TRUE(logged("Cannot start network map update task: The library has been stopped"));
    EXPECT_TRUE(logged("Posted function failed"));
}

}  // namespace
