#pragma once

#include <QHash>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "platform/win/host_roots.h"
#include "platform/win/pdh_api.h"

// The graphics engines' utilisation counters ("\GPU Engine(*)\Utilization
// Percentage", or one process's 3D engines: "\GPU Engine(pid_N_*engtype_3D)\
// Utilization Percentage") from the kernel's DRM client statistics: each
// process's /proc/<pid>/fdinfo lines "drm-engine-<name>: <ns> ns", one
// instance per client and engine (a client open through several descriptors
// counted once). Without a DRM card under /sys the counter object does not
// exist (noObject), so the monitor shows no graphics usage.
class DrmGpuEngines : public pdh::Api {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // The clock times the samples (tests give their own).
    explicit DrmGpuEngines(HostRoots roots = {}, Clock clock = std::chrono::steady_clock::now)
        : roots_(std::move(roots)), clock_(std::move(clock)) {}

    pdh::Status openQuery(pdh::QueryHandle& query) override;
    pdh::Status addEnglishCounter(pdh::QueryHandle query, const QString& path,
                                  pdh::CounterHandle& counter) override;
    pdh::Status collectQueryData(pdh::QueryHandle query) override;
    pdh::Status getFormattedCounterArray(pdh::CounterHandle counter, std::uint32_t format,
                                         std::vector<double>& values) override;
    pdh::Status removeCounter(pdh::CounterHandle counter) override;
    pdh::Status closeQuery(pdh::QueryHandle query) override;

    // Engine busy time per instance ("pid_N_client_C_engine_E") as the kernel reports it now.
    std::map<QString, std::uint64_t> readEngineTimes(std::optional<std::uint32_t> processId) const;

private:
    struct Sample {
        std::chrono::steady_clock::time_point at;
        std::map<QString, std::uint64_t> busyNs;
    };
    struct Counter {
        pdh::QueryHandle query = 0;
        std::optional<std::uint32_t> processId;  // empty: every process, every engine
        std::optional<Sample> previous;
        std::optional<Sample> latest;
    };

    bool hasDrmCard() const;

    HostRoots roots_;
    Clock clock_;
    std::mutex mutex_;
    pdh::QueryHandle nextQuery_ = 1;
    pdh::CounterHandle nextCounter_ = 1;
    QHash<pdh::QueryHandle, bool> queries_;
    std::map<pdh::CounterHandle, Counter> counters_;
};
