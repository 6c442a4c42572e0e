#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/libmorvane/network_types.h"

class LibraryMapAccess;
class UserPingReport;
struct PingTaskLink;

// Asks the relay library once to measure its network map: fills the run's
// options from the ping rule and the user's accuracy, starts the run on the
// library's thread, turns its callbacks into signals on the GUI thread and
// collects every measured ping into a user ping report, sent at the end when
// asked to. Lives on the GUI thread.
class PingTask : public QObject {
    Q_OBJECT
public:
    PingTask(std::shared_ptr<LibraryMapAccess> client, bool quick, bool sendReport, QObject* parent);
    ~PingTask() override;

    // True when the library accepted the run. Otherwise false, with done(false) already emitted.
    // Once, on the GUI thread, after the creator has filled the bridges and the options' leading
    // flag and continents.
    [[nodiscard]] bool start();

    UserPingReport* report() const { return report_; }
    bool pingLimitReached() const { return pingLimitReached_; }

    // Bridges to ping (none: all of the continents); moved out by start.
    std::vector<libmorvane::BridgeServerID> bridges;
    libmorvane::PingRoutesOptions options;

signals:
    void ranges_defined(int total_routes, int total_experiments);
    void continent_defined(MORVANE_CONTINENT continent);
    void route_analyzed(MORVANE_CONTINENT continent);
    void ping_limit_reached();
    void done(bool success);

private:
    friend struct PingTaskCallbacks;

    [[nodiscard]] bool fillPlan();
    [[nodiscard]] bool startRun();
    void onRangesDefined(std::uint64_t experiments, std::uint64_t streams, int totalRoutes);
    void onPingLimitReached();
    void onDone(std::int32_t error, const MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic);
    void sendReportIfAny(const MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic);

    std::shared_ptr<LibraryMapAccess> client_;
    QPointer<UserPingReport> report_;  // handed to the report owner once sent
    bool pingLimitReached_ = false;
    const bool quick_;
    const bool sendReport_;
    std::shared_ptr<PingTaskLink> link_;
};
