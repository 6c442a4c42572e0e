#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <set>

#include "latency/ping_task.h"
#include "latency/user_ping_report.h"
#include "platform/libmorvane/network_map.h"
#include "tests/latency/api_map_access.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;
namespace continent = libmorvane::continent;

using latency_testing::ApiMapAccess;

// What one task signalled, in order.
struct TaskSignals {
    explicit TaskSignals(PingTask& task) {
        QObject::connect(&task, &PingTask::ranges_defined, &context,
                         [this](int routes, int experiments) { ranges.emplace_back(routes, experiments); });
        QObject::connect(&task, &PingTask::continent_defined, &context,
                         [this](MORVANE_CONTINENT continent) { continents.insert(continent); });
        QObject::connect(&task, &PingTask::route_analyzed, &context,
                         [this](MORVANE_CONTINENT continent) { analysed.push_back(continent); });
        QObject::connect(&task, &PingTask::ping_limit_reached, &context,
                         [this] { order.push_back("limit"); });
        QObject::connect(&task, &PingTask::done, &context, [this](bool success) {
            order.push_back(success ? "done" : "failed");
            done = success;
        });
    }
    QObject context;
    std::vector<std::pair<int, int>> ranges;
    std::set<MORVANE_CONTINENT> continents;
    std::vector<MORVANE_CONTINENT> analysed;
    std::vector<std::string> order;
    std::optional<bool> done;
};

bool runEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return condition();
}

class PingTaskRuns : public ::testing::Test {
protected:
    void SetUp() override {
        Log::create()->addWriter(log);
        const auto& data = local.service().data();
        const auto error = client.start(
            testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password}));
        ASSERT_FALSE(error.failed()) << error.message();
        host.access = std::make_shared<ApiMapAccess>(client);
    }
    void TearDown() override {
        Log::resetForTesting();
        libmorvane::UpperPingProtocols::m_user_protocols = libmorvane::UpperPingProtocols::automatic;
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }

    // Runs the task to its end; what it signalled.
    std::unique_ptr<TaskSignals> run(PingTask& task) {
        auto seen = std::make_unique<TaskSignals>(task);
        EXPECT_TRUE(task.start());
        EXPECT_TRUE(runEventsUntil([&] { return seen->done.has_value(); })) << "the task never ended";
        return seen;
    }

    // The body of the one report posted, once it has come.
    QJsonObject postedReport() {
        EXPECT_TRUE(runEventsUntil([&] { return !host.poster.posts.empty(); })) << "no report was posted";
        if (host.poster.posts.size() != 1) {
            ADD_FAILURE() << host.poster.posts.size() << " reports posted";
            return {};
        }
        EXPECT_EQ(host.poster.posts.front().first, QStringLiteral("/event.v1.EventService/UserPingsReport"));
        return QJsonDocument::fromJson(host.poster.posts.front().second).object();
    }

    libmorvane::DualStackPing clientPing(libmorvane::BridgeServerID bridge) {
        auto answer = client.on_io([&] {
            return client.api()->get_nullable_network_map()->get_ping_from_client_to_bridge(0, bridge);
        });
        return std::holds_alternative<libmorvane::DualStackPing>(answer)
                   ? std::get<libmorvane::DualStackPing>(answer)
                   : libmorvane::DualStackPing{};
    }

    std::shared_ptr<SharedLogLines> log = std::make_shared<SharedLogLines>();
    testing_support::LibraryWithLocalService local;
    testing_support::ApiOnThread client;
    latency_testing::TestMeasurementHost host;
};

TEST_F(PingTaskRuns, RunReportsItsCourseAndSendsEveryMeasuredPing) {
    auto* task = new PingTask(host.access, true, true, nullptr);
    task->bridges = {201, 204, 209};
    const QPointer<UserPingReport> report = task->report();
    const auto seen = run(*task);
    EXPECT_EQ(seen->order, std::vector<std::string>{"done"});
    // Quick ICMP: one ping per address; 201 and 204 answer over both IP versions.
    EXPECT_EQ(seen->ranges, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(seen->continents,
              (std::set<MORVANE_CONTINENT>{continent::europe, continent::north_america, continent::asia}));
    EXPECT_EQ(seen->analysed.size(), 3u);
    EXPECT_TRUE(clientPing(201).ipv4 && clientPing(201).ipv6);
    EXPECT_TRUE(log->contains("NetworkMap task started"));

    // The report outlives its task and goes once it is sent.
    delete task;
    const auto body = postedReport();
    EXPECT_TRUE(runEventsUntil([&] { return report.isNull(); }));
    EXPECT_EQ(body.value("session").toObject().value("user_id").toInt(), 42);
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(body.value("networkmap_id").toString())
                    .hasMatch());
    EXPECT_GE(body.value("elapsed_seconds").toInteger(-1), 0);
    EXPECT_EQ(body.value("smart_optimization"), QJsonValue(false));
    EXPECT_EQ(body.value("threads").toInt(), 5) << "no more streams than pings";
    EXPECT_EQ(body.value("pings_per_bridge").toInt(), 1);
    EXPECT_EQ(body.value("ping_attempts__total").toInteger(), 5);
    EXPECT_EQ(body.value("ping_attempts__success").toInteger(), 5);
    EXPECT_FALSE(body.contains("ratelimit_at"));
    EXPECT_EQ(body.value("protocols").toArray(), QJsonArray{3}) << "UDP pings";

    std::map<int, std::multiset<int>> versions;
    for (const auto& item : body.value("items").toArray()) {
        const auto entry = item.toObject();
        EXPECT_EQ(entry.value("protocol").toInt(), 3);
        for (const auto& ping : entry.value("pings2").toArray()) {
            versions[entry.value("bridge_id").toInt()].insert(ping.toObject().value("ip_version").toInt());
            EXPECT_GE(ping.toObject().value("ping").toInt(-1), 0);
        }
    }
    EXPECT_EQ(versions, (std::map<int, std::multiset<int>>{{201, {4, 6}}, {204, {4, 6}}, {209, {4}}}));
}

TEST_F(PingTaskRuns, ContinentsChooseTheBridgesAndMarkTheReport) {
    PingTask task(host.access, true, true, nullptr);
    task.options.continents.set(continent::africa | continent::oceania);
    const auto seen = run(task);
    ASSERT_EQ(seen->done, true);
    EXPECT_EQ(seen->continents, (std::set<MORVANE_CONTINENT>{continent::africa, continent::oceania}));
    const auto body = postedReport();
    EXPECT_EQ(body.value("smart_optimization"), QJsonValue(true));
    std::set<int> bridges;
    for (const auto& item : body.value("items").toArray()) {
        bridges.insert(item.toObject().value("bridge_id").toInt());
    }
    EXPECT_EQ(bridges, (std::set<int>{210, 211}));
}

TEST_F(PingTaskRuns, PingLimitEndsTheRunAsFailedAndIsReported) {
    for (libmorvane::BridgeServerID bridge : {205u, 206u, 207u}) {
        ASSERT_TRUE(local.service().bridges()->shape(bridge, 0ms, 100));
    }
    host.rule.rateLimit = 90;
    libmorvane::UpperPingProtocols::m_user_protocols = libmorvane::UpperPingProtocols::tcp;
    PingTask task(host.access, false, true, nullptr);
    task.bridges = {201, 205, 206, 207};
    const auto seen = run(task);
    EXPECT_EQ(seen->order, (std::vector<std::string>{"limit", "failed"}));
    EXPECT_TRUE(task.pingLimitReached());
    EXPECT_FALSE(log->contains("Task to update network map completed with error"));
    const auto body = postedReport();
    EXPECT_GE(body.value("ratelimit_at").toInteger(), 10);
    EXPECT_LT(body.value("ping_attempts__success").toInteger(),
              body.value("ping_attempts__total").toInteger());
}

TEST_F(PingTaskRuns, ReportStaysUnsentWithoutSendingOrService) {
    for (const bool sendReport : {false, true}) {
        SCOPED_TRACE(sendReport ? "no event service" : "a game page's task");
        host.withPoster = !sendReport;
        auto task = std::make_unique<PingTask>(host.access, true, sendReport, nullptr);
        task->bridges = {202};
        const QPointer<UserPingReport> report = task->report();
        EXPECT_EQ(run(*task)->done, true);
        EXPECT_TRUE(report->hasPings());
        EXPECT_EQ(log->contains("Cannot send the report because event service is not defined"), sendReport);
        task.reset();
        EXPECT_TRUE(report.isNull()) << "the report ends with its task";
    }
    EXPECT_TRUE(host.poster.posts.empty());
}

TEST_F(PingTaskRuns, TaskDeletedWhileTheLibraryRunsIsLeftAlone) {
    ASSERT_TRUE(local.service().bridges()->shape(203, 300ms, 0));
    auto task = std::make_unique<PingTask>(host.access, true, true, nullptr);
    task->bridges = {203};
    ASSERT_TRUE(task->start());
    task.reset();
    // The run ends on its own and its callbacks find no task.
    ASSERT_TRUE(runEventsUntil([&] { return clientPing(203).ipv4.has_value(); }));
    runEventsUntil([] { return false; }, 200ms);
    EXPECT_FALSE(log->contains("NetworkMap task done"));
    EXPECT_TRUE(host.poster.posts.empty());
}

}  // namespace
