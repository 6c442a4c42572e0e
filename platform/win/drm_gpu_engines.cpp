/*
 * Measures how busy the graphics engines are by sampling cumulative busy times from fdinfo files
 * and turning the growth between two samples into percentages. A caller opens a query, adds
 * counters to it, collects at least twice and then reads the rates. The mutex guards the handle
 * numbers, the queries and the counters; reading the files needs no state but the root folders.
 */
#include "platform/win/drm_gpu_engines.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString allEngines = QStringLiteral("\\GPU Engine(*)\\Utilization Percentage");
// The engines a 3D workload runs on, by the drivers' own names.
const QStringList threeDEngines = {QStringLiteral("render"), QStringLiteral("gfx")};

// The DRM client statistics of one open descriptor: its client id and engine times; empty client for
// descriptors of anything else.
struct ClientTimes {
    QString client;
    std::map<QString, std::uint64_t> engines;
};

// Turns one fdinfo text into a client id and its times: a line "drm-engine-render: 5000 ns" gives
// engines["render"] = 5000. Lines without a key, a colon or a valid number are skipped. A text
// without a client id leaves the client empty, and readEngineTimes then passes over that
// descriptor.
ClientTimes parseFdinfo(const QByteArray& text) {
    ClientTimes times;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (key == "drm-client-id") {
            times.client = QString::fromLatin1(value);
        } else if (key.startsWith("drm-engine-") && !key.startsWith("drm-engine-capacity-") &&
                   value.endsWith(" ns")) {
            bool numeric = false;
            // Cuts off the three characters of " ns"; the 11 below is the length of "drm-engine-".
            const std::uint64_t ns = value.chopped(3).trimmed().toULongLong(&numeric);
            if (numeric) {
                times.engines[QString::fromLatin1(key.mid(11))] = ns;
            }
        }
    }
    return times;
}

}  // namespace

bool DrmGpuEngines::hasDrmCard() const {
    const QStringList cards = QDir(roots_.sys + QStringLiteral("/class/drm"))
                                  .entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System);
    // Names with a hyphen, such as card0-HDMI-A-1, are a card's connectors and do not count as a
    // card.
    return std::any_of(cards.begin(), cards.end(), [](const QString& card) { return !card.contains('-'); });
}

std::map<QString, std::uint64_t> DrmGpuEngines::readEngineTimes(
    std::optional<std::uint32_t> processId) const {
    std::map<QString, std::uint64_t> times;
    const QDir proc(roots_.proc);
    const QStringList pids = processId ? QStringList{QString::number(*processId)}
                                       : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        // The process file system also holds folders that are not processes, such as sys.
        bool numeric = false;
        pid.toUInt(&numeric);
        if (!numeric) {
            continue;
        }
        const QDir fdinfo(proc.filePath(pid) + QStringLiteral("/fdinfo"));
        for (const QString& fd : fdinfo.entryList(QDir::Files)) {
            QFile file(fdinfo.filePath(fd));
            // A process may end or deny access while it is being read; such descriptors are left
            // out rather than failing the whole sample.
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const ClientTimes client = parseFdinfo(file.readAll());
            if (client.client.isEmpty()) {
                continue;
            }
            for (const auto& [engine, ns] : client.engines) {
                // Only a counter for a single process filters by engine; the one for all processes
                // takes each engine reported.
                if (processId && !threeDEngines.contains(engine)) {
                    continue;
                }
                // A client open through several descriptors reports the same times in each.
                times[QStringLiteral("pid_%1_client_%2_engine_%3").arg(pid, client.client, engine)] = ns;
            }
        }
    }
    return times;
}

pdh::Status DrmGpuEngines::openQuery(pdh::QueryHandle& query) {
    std::lock_guard lock(mutex_);
    query = nextQuery_++;
    queries_.insert(query, true);
    return pdh::success;
}

pdh::Status DrmGpuEngines::addEnglishCounter(pdh::QueryHandle query, const QString& path,
                                             pdh::CounterHandle& counter) {
    static const QRegularExpression oneProcess(
        QStringLiteral("^\\\\GPU Engine\\(pid_(\\d+)_\\*engtype_3D\\)\\\\Utilization Percentage$"));
    std::optional<std::uint32_t> processId;
    if (path != allEngines) {
        const auto match = oneProcess.match(path);
        bool numeric = false;
        // A path of another form and a process number too large for 32 bits both leave numeric
        // false, so the 0 here never serves as a process number.
        processId = match.hasMatch() ? match.captured(1).toUInt(&numeric) : 0;
        if (!numeric) {
            return pdh::badCounterName;
        }
    }
    if (!hasDrmCard()) {
        return pdh::noObject;
    }
    std::lock_guard lock(mutex_);
    if (!queries_.contains(query)) {
        return pdh::invalidHandle;
    }
    counter = nextCounter_++;
    counters_[counter] = Counter{query, processId, {}, {}};
    return pdh::success;
}

pdh::Status DrmGpuEngines::collectQueryData(pdh::QueryHandle query) {
    std::lock_guard lock(mutex_);
    if (!queries_.contains(query)) {
        return pdh::invalidHandle;
    }
    for (auto& [handle, counter] : counters_) {
        if (counter.query == query) {
            // The old sample has to move before latest is overwritten. After the first collection
            // previous is still empty, so getFormattedCounterArray answers noData until the
            // second.
            counter.previous = std::move(counter.latest);
            counter.latest = Sample{clock_(), readEngineTimes(counter.processId)};
        }
    }
    return pdh::success;
}

pdh::Status DrmGpuEngines::getFormattedCounterArray(pdh::CounterHandle handle, std::uint32_t format,
                                                    std::vector<double>& values) {
    std::lock_guard lock(mutex_);
    const auto found = counters_.find(handle);
    if (found == counters_.end()) {
        return pdh::invalidHandle;
    }
    const Counter& counter = found->second;
    if (!counter.previous || !counter.latest) {
        return pdh::noData;
    }
    const double elapsedNs =
        std::chrono::duration<double, std::nano>(counter.latest->at - counter.previous->at).count();
    values.clear();
    for (const auto& [instance, busy] : counter.latest->busyNs) {
        const auto before = counter.previous->busyNs.find(instance);
        // An instance that came or went between the samples has no rate yet.
        if (before == counter.previous->busyNs.end() || elapsedNs <= 0) {
            continue;
        }
        // Being busy 50 ms longer over 200 ms gives 50,000,000 / 200,000,000 * 100 = 25 percent. A
        // time that went backwards reads as 0, since the unsigned subtraction would wrap to a huge
        // number.
        const double percent = busy >= before->second ? (busy - before->second) / elapsedNs * 100.0 : 0.0;
        values.push_back((format & pdh::formatNoCap100) ? percent : std::min(percent, 100.0));
    }
    return pdh::success;
}

pdh::Status DrmGpuEngines::removeCounter(pdh::CounterHandle counter) {
    std::lock_guard lock(mutex_);
    return counters_.erase(counter) ? pdh::success : pdh::invalidHandle;
}

pdh::Status DrmGpuEngines::closeQuery(pdh::QueryHandle query) {
    std::lock_guard lock(mutex_);
    if (!queries_.remove(query)) {
        return pdh::invalidHandle;
    }
    // Counters go with their query, so their handles turn invalid at the same moment.
    std::erase_if(counters_, [&](const auto& entry) { return entry.second.query == query; });
    return pdh::success;
}
