/*
 * Runs one ping measurement over the network map and turns the library's callbacks into Qt
 * signals. Starting installs the callbacks, derives the plan from the current ping rule and hands
 * the run to the library. Results then arrive on library threads and find the task through a
 * mutex-guarded link that both sides share. Single pings go straight into the report, while the
 * other callbacks are posted to the GUI thread. Once the outcome has been signalled, the report
 * may be completed, sent and given to another owner so that it can outlive the task.
 */
#include "latency/ping_task.h"

#include <fmt/format.h>
#include <QPointer>
#include <QScopeGuard>
#include <chrono>
#include <mutex>

#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "latency/library_map_access.h"
#include "latency/measurement_host.h"
#include "latency/ping_plan.h"
#include "latency/ping_rule_monitor.h"
#include "latency/user_ping_report.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/network_map.h"

// What the library's callbacks reach: the task while it lives. The library
// keeps one reference as its user data until the done callback, so that a
// task deleted while the run goes on is never touched.
struct PingTaskLink {
    // Guards task, and is held for as long as a callback uses the pointer, which makes the task's
    // destructor wait.
    std::mutex mutex;
    // Null once the task is being destroyed; callbacks then do nothing.
    PingTask* task = nullptr;
};

// The library's callbacks, on its threads.
struct PingTaskCallbacks {
    using Holder = std::shared_ptr<PingTaskLink>;

    // Runs work with the task on the GUI thread, unless the task is gone by then.
    template <class Work>
    static void post(void* data, const char* failure, Work work) {
        // The callbacks are called from library code, so exceptions are caught and logged here
        // instead of travelling into it.
        try {
            auto& link = **static_cast<Holder*>(data);
            std::lock_guard lock(link.mutex);
            if (auto* task = link.task) {
                // The lock is still held here, so the task cannot go away between the test and the
                // posting. The work itself runs later, without the lock.
                postToMainThread(task, [task, work] { work(*task); });
            }
        } catch (const std::exception& e) {
            logError(std::string(failure) + e.what());
        }
    }

    static void on_ranges_defined(std::uint64_t routes, std::uint64_t experiments, std::uint64_t streams,
                                  void* data) {
        // The library reports routes first, but onRangesDefined takes them last.
        post(data, "Cannot handle defined ranges: ", [=](PingTask& task) {
            task.onRangesDefined(experiments, streams, static_cast<int>(routes));
        });
    }
    static void on_continents_defined(MORVANE_CONTINENT continent, void* data) {
        post(data, "Cannot handle defined continents: ", [=](PingTask& task) {
            emit task.continent_defined(continent);
        });
    }
    static void on_ping_measured(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ipVersion,
                                 std::int32_t ping, void* data) {
        // This one does not go through post: the ping is added on the library's thread, under the
        // lock. The report is a child of the task and is destroyed only after the task's
        // destructor has passed that same lock, so it stays valid during the call.
        try {
            auto& link = **static_cast<Holder*>(data);
            std::lock_guard lock(link.mutex);
            if (link.task && link.task->report_) {
                link.task->report_->addPing(bridge, protocol, ipVersion, ping);
            }
        } catch (const std::exception& e) {
            logError(std::string("Cannot handle measured ping: ") + e.what());
        }
    }
    static void on_route_analyzed(MORVANE_CONTINENT continent, void* data) {
        post(data,
             "Cannot handle analyzed route: ", [=](PingTask& task) { emit task.route_analyzed(continent); });
    }
    static void on_ping_limit_reached(void* data) {
        post(data, "Cannot handle detected ping limit: ", [](PingTask& task) { task.onPingLimitReached(); });
    }
    static void on_done(std::int32_t error, const MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                        void* data) {
        // The last call of the run: the library lets go of its reference.
        const std::unique_ptr<Holder> holder(static_cast<Holder*>(data));
        try {
            // The statistic is copied because the posted work runs after this callback has
            // returned. A null pointer becomes all zeros, which the report step treats as no
            // statistic.
            const auto copy = statistic ? *statistic : MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC{};
            post(data, "Cannot handle completed task: ", [=](PingTask& task) { task.onDone(error, copy); });
        } catch (const std::exception& e) {
            logError(std::string("Cannot handle completed task: ") + e.what());
        }
    }
};

namespace {

// The stored accuracy as a whole number; empty when the stored value is not one.
std::optional<std::int32_t> accuracyOf(const QVariant& stored) {
    bool ok = false;
    const int value = stored.toInt(&ok);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

}  // namespace

PingTask::PingTask(std::shared_ptr<LibraryMapAccess> client, bool quick, bool sendReport, QObject* parent)
    : QObject(parent),
      client_(std::move(client)),
      report_(new UserPingReport(this)),
      quick_(quick),
      sendReport_(sendReport),
      link_(std::make_shared<PingTaskLink>()) {
    // The link is set before any run starts, so the first callback already finds the task.
    link_->task = this;
}

PingTask::~PingTask() {
    // Waits for a callback that is using the task right now; those that come later see null. The
    // link itself survives through the library's reference.
    std::lock_guard lock(link_->mutex);
    link_->task = nullptr;
}

bool PingTask::start() {
    bool started = false;
    // Covers every way out before the run is accepted, an exception included, so a failed start
    // also emits done. That signal comes before start returns, so listeners have to be connected
    // beforehand. After an accepted start, done comes from onDone instead.
    const auto failed = qScopeGuard([&] {
        if (!started) {
            emit done(false);
        }
    });
    report_->startTime = std::chrono::steady_clock::now();
    // The document is changed only while the report is not being finalized; the later writers make
    // the same test.
    if (!report_->finalizing.load()) {
        report_->document[QStringLiteral("smart_optimization")] = options.continents.any();
    }
    // The callbacks must be in options before startRun, which copies options for the library.
    options.on_ranges_defined = &PingTaskCallbacks::on_ranges_defined;
    options.on_continents_defined = &PingTaskCallbacks::on_continents_defined;
    options.on_ping_measured = &PingTaskCallbacks::on_ping_measured;
    options.on_route_analyzed = &PingTaskCallbacks::on_route_analyzed;
    options.on_ping_limit_reached = &PingTaskCallbacks::on_ping_limit_reached;
    options.on_done = &PingTaskCallbacks::on_done;
    // The plan comes first because it fills the fields that the run copies; if it fails, no run is
    // attempted.
    started = fillPlan() && startRun();
    return started;
}

bool PingTask::fillPlan() {
    auto* host = measurementHost();
    if (!host) {
        logError("Core application is not created");
        return false;
    }
    auto* rule = host->pingRuleMonitor();
    if (!rule) {
        logError("Remote rule updater is not created");
        return false;
    }
    // Without a limit in the rule, both rate limit fields keep whatever the options held before.
    if (rule->rateLimit) {
        options.rate_limit = *rule->rateLimit;
        options.has_rate_limit = true;
    }
    PingPlanInputs inputs;
    inputs.userProtocol = libmorvane::UpperPingProtocols::m_user_protocols.load();
    inputs.remoteProtocol = libmorvane::UpperPingProtocols::m_remote_protocols.load();
    inputs.threadsMin = rule->threadsMin;
    inputs.threadsMax = rule->threadsMax;
    inputs.accuracy = accuracyOf(host->optimizationAccuracy());
    inputs.quick = quick_;
    const auto plan = makePingPlan(inputs);
    if (!plan) {
        logError("Cannot compute streams number because protocol is undefined");
        return false;
    }
    // A negative count would wrap to a huge number in the unsigned field, so it is raised to 0
    // first. This can happen when the rule's range has negative ends.
    options.streams = static_cast<std::uint64_t>(std::max(plan->streams, 0));
    options.first_repetitions = plan->firstRepetitions;
    options.second_repetitions = plan->secondRepetitions;
    return true;
}

bool PingTask::startRun() {
    // Taking the list empties the member, so a later start does not reuse these bridges. The clear
    // is there because a moved-from container is only guaranteed to be valid, not empty.
    auto list = std::move(bridges);
    bridges.clear();
    bool noMap = !client_;
    bool accepted = false;
    // The lambda captures locals by reference and its outcome is read right after runWithMap, so
    // it has to run before that call returns.
    const auto query = [&](libmorvane::NetworkMap* map) {
        if (!map) {
            noMap = true;
            return;
        }
        auto run = options;
        run.bridge_ids = list.data();
        run.bridge_count = list.size();
        // The callbacks need a stable address for their user data, so a shared pointer is placed
        // on the heap. After an accepted run it belongs to the library side and on_done deletes
        // it; only a refused run may free it here.
        auto* holder = new PingTaskCallbacks::Holder(link_);
        run.user_data = holder;
        const auto error = map->ping_routes(run);
        if (error.failed()) {
            delete holder;  // no callback will come
            logError(fmt::format("Cannot start network map update task: {}", error.message()));
            return;
        }
        logDebug("NetworkMap task started");
        accepted = true;
    };
    // A stopping client runs no query, so the run is not accepted.
    if (client_) {
        client_->runWithMap(query);
    }
    // A missing map is tested first because it also leaves accepted false, and the log should name
    // the more exact cause.
    if (noMap) {
        logError("Pointer to the network map is undefined");
        return false;
    }
    if (!accepted) {
        logError("Posted function failed");
        return false;
    }
    return true;
}

void PingTask::onRangesDefined(std::uint64_t experiments, std::uint64_t streams, int totalRoutes) {
    if (!report_->finalizing.load()) {
        // The library counts in 64 bits, while the report and the signal carry narrower integers.
        report_->document[QStringLiteral("threads")] = static_cast<std::int32_t>(streams);
        report_->document[QStringLiteral("pings_per_bridge")] = static_cast<std::int32_t>(experiments);
    }
    emit ranges_defined(totalRoutes, static_cast<int>(experiments));
}

void PingTask::onPingLimitReached() {
    // Remembered for onDone, where a run that ended without an error still counts as unsuccessful
    // once the limit was hit.
    pingLimitReached_ = true;
    emit ping_limit_reached();
}

void PingTask::onDone(std::int32_t error, const MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic) {
    logDebug("NetworkMap task done");
    if (error != 0) {
        logError(std::string("Task to update network map completed with error: ") +
                 morvane_error_to_string(error));
    }
    // A slot connected to done may delete the task, so the pointer is checked before any member is
    // touched again.
    const QPointer<PingTask> self(this);
    emit done(error == 0 && !pingLimitReached_);
    if (self && sendReport_ && report_ && report_->hasPings()) {
        sendReportIfAny(statistic);
    }
}

void PingTask::sendReportIfAny(const MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic) {
    // With no attempts there is nothing to add, but the report is still sent with its pings.
    if (!report_->finalizing.load() && statistic.total_attempts != 0) {
        auto& document = report_->document;
        document[QStringLiteral("ping_attempts__total")] = static_cast<qint64>(statistic.total_attempts);
        document[QStringLiteral("ping_attempts__success")] =
            static_cast<qint64>(statistic.successful_attempts);
        if (statistic.detected) {
            document[QStringLiteral("ratelimit_at")] = static_cast<qint64>(statistic.detected_at);
        }
    }
    auto* host = measurementHost();
    auto* service = host ? host->eventService() : nullptr;
    if (!service) {
        logError("Cannot send the report because event service is not defined");
        return;
    }
    // Connected before sending, so that a report which finishes at once is still deleted.
    connect(report_, &UserPingReport::finished, report_, &QObject::deleteLater);
    report_->finalize_and_send(service);
    // The report was created as a child of this task and would be destroyed with it. The new
    // parent lets the upload go on after the task is gone.
    report_->setParent(host->reportOwner());
}
