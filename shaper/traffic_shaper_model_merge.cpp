#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "platform/win/desktop_windows.h"
#include "platform/win/file_versions.h"
#include "shaper/traffic_shaper.h"
#include "shaper/traffic_shaper_model.h"

// The process monitor: snapshots on the thread pool, merged into the rows on the GUI thread.

namespace {

QString file_name_of(const QString& classId) {
    return classId.mid(std::max(classId.lastIndexOf('/'), classId.lastIndexOf('\\')) + 1);
}

}  // namespace

QString processDisplayName(const QString& classId, std::uint32_t pid) {
    if (classId.isEmpty()) {
        return {};
    }
    if (classId == ProcessClassifier::SystemClass) {
        return TrafficShaperModel::tr("Windows Process");
    }
    QString name = getFileProductName(classId.toStdWString());
    if (name.isEmpty() && pid != 0) {
        name = QString::fromStdWString(getProcessWindowTitle(pid));
    }
    return name.isEmpty() ? file_name_of(classId) : name;
}

TrafficShaperModel::ProcessesData collectProcessesData(const std::shared_ptr<TrafficShaper>& shaper,
                                                       std::uint32_t ownProcessId) {
    TrafficShaperModel::ProcessesData data;
    data.processes = getRunningProcesses(shaper->classifier().roots());
    for (const auto& [pid, process] : data.processes) {
        const ProcessClass found = shaper->classifier().classify(pid, data.processes);
        if (found.pid == ownProcessId) {
            continue;
        }
        data.processClasses[pid] = {found.pid, found.id};
        if (!data.classInfos.contains(found.id)) {
            const QString name = processDisplayName(found.id, found.pid);
            if (!name.isEmpty()) {
                data.classInfos.insert(found.id, {name, file_name_of(found.id), processIconUrl(found.id)});
            }
        }
    }
    return data;
}

void TrafficShaperModel::startProcessMonitor() {
    if (monitorTimer_) {
        return;
    }
    scheduleProcessesCheck();
    monitorTimer_ = new QTimer(this);
    monitorTimer_->setInterval(monitorInterval_);
    connect(monitorTimer_, &QTimer::timeout, this, &TrafficShaperModel::scheduleProcessesCheck);
    monitorTimer_->start();
}

void TrafficShaperModel::stopProcessMonitor() {
    if (!monitorTimer_) {
        return;
    }
    checkRunning_ = false;
    beginResetModel();
    monitorTimer_->stop();
    monitorTimer_->deleteLater();
    monitorTimer_ = nullptr;
    rows_.clear();
    rowById_.clear();
    rowsByName_.clear();
    if (numOptimized_ != 0) {
        numOptimized_ = 0;
        emit numOptimizedChanged(0);
    }
    endResetModel();
    loadRules();
}

void TrafficShaperModel::scheduleProcessesCheck() {
    const auto current = shaper();
    if (checkRunning_ || !current) {
        return;
    }
    checkRunning_ = true;
    auto* watcher = new QFutureWatcher<ProcessesData>(this);
    connect(watcher, &QFutureWatcher<ProcessesData>::finished, this, &TrafficShaperModel::onProcessesChecked);
    watcher->setFuture(QtConcurrent::run(collectProcessesData, current, ownProcessId_));
}

void TrafficShaperModel::onProcessesChecked() {
    auto* watcher = static_cast<QFutureWatcher<ProcessesData>*>(sender());
    watcher->deleteLater();
    if (monitorTimer_) {
        applyProcessesData(watcher->result());
    }
    checkRunning_ = false;
}

void TrafficShaperModel::updateRowStats(Row& row, int number, std::chrono::steady_clock::time_point now,
                                        std::uint64_t& download, std::uint64_t& upload) {
    const auto found = shaper()->get_class(row.id);
    const bool optimized = found && found->optimized.load();
    if (row.optimized != optimized) {
        row.optimized = optimized;
        emit dataChanged(index(number), index(number), {Optimized});
        addOptimized(optimized ? 1 : -1);
    }
    if (!found) {
        return;
    }
    const auto [down, up] = shaper()->get_class_stats(found);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - row.sampleTime).count();
    if (row.hasSample && elapsed == 0) {
        return;  // no rate over no time: the speeds and the older sample stay
    }
    if (row.hasSample && down >= row.sampleDownloadBytes && up >= row.sampleUploadBytes) {
        const auto ms = static_cast<std::uint64_t>(elapsed);
        const std::uint64_t down_rate = (down - row.sampleDownloadBytes) * 8 / ms;
        const std::uint64_t up_rate = (up - row.sampleUploadBytes) * 8 / ms;
        download += down_rate;
        upload += up_rate;
        QList<int> changed;
        if (down_rate != row.downloadSpeed) {
            row.downloadSpeed = down_rate;
            changed.append(DownloadSpeed);
        }
        if (up_rate != row.uploadSpeed) {
            row.uploadSpeed = up_rate;
            changed.append(UploadSpeed);
        }
        if (!changed.isEmpty()) {
            emit dataChanged(index(number), index(number), changed);
        }
    }
    row.sampleDownloadBytes = down;
    row.sampleUploadBytes = up;
    row.sampleTime = now;
    row.hasSample = true;
}

void TrafficShaperModel::applyProcessesData(const ProcessesData& data) {
    const auto current = shaper();
    if (!current) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    std::uint64_t download = 0;
    std::uint64_t upload = 0;
    for (int i = 0; i < rowCount();) {
        Row& row = *rows_[static_cast<std::size_t>(i)];
        for (auto pid = row.pids.begin(); pid != row.pids.end();) {
            // A held row keeps its processes, or the running list would filter it out.
            if (data.processes.count(*pid) == 0 && !holdRows_) {
                pid = row.pids.erase(pid);
                emit dataChanged(index(i), index(i), {NumProcesses});
            } else {
                ++pid;
            }
        }
        if (!row.pids.empty() || row.rule.policy != ShapingPolicy::SecondaryPrio || holdRows_) {
            updateRowStats(row, i, now, download, upload);
            ++i;
            continue;
        }
        if (row.optimized) {
            addOptimized(-1);
        }
        beginRemoveRows({}, i, i);
        rowById_.remove(row.id);
        QList<Row*>& group = rowsByName_[row.name];
        group.removeOne(&row);
        if (group.isEmpty()) {
            rowsByName_.remove(row.name);
        }
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    setTotals(rows_.empty() ? 0 : download, rows_.empty() ? 0 : upload);

    QStringList added;
    for (const auto& [pid, process] : data.processClasses) {
        if (!holdRows_ && data.classInfos.contains(process.classId) && !rowById_.contains(process.classId) &&
            !added.contains(process.classId)) {
            added.append(process.classId);
        }
    }
    const int first_new = rowCount();
    if (!added.isEmpty()) {
        beginInsertRows({}, first_new, first_new + static_cast<int>(added.size()) - 1);
    }
    int lowest = -1;
    int highest = -1;
    for (const auto& [pid, process] : data.processClasses) {
        const auto info = data.classInfos.constFind(process.classId);
        if (info == data.classInfos.constEnd()) {
            continue;
        }
        if (Row* row = rowById_.value(process.classId)) {
            if (std::find(row->pids.begin(), row->pids.end(), pid) == row->pids.end()) {
                row->pids.push_back(pid);
                const int number = rowNumber(*row);
                lowest = lowest < 0 ? number : std::min(lowest, number);
                highest = std::max(highest, number);
            }
            continue;
        }
        if (holdRows_) {
            continue;
        }
        Row& row = appendRow(process.classId);
        row.name = info->name;
        row.processName = info->processName;
        row.icon = info->icon;
        row.pids = {pid};
        if (const auto found = current->get_class(process.classId)) {
            row.optimized = found->optimized.load();
            row.rule = found->rule();
        } else if (const auto entry = current->get_rule(process.classId)) {
            row.rule = entry->rule;
        }
    }
    if (!added.isEmpty()) {
        endInsertRows();
        int optimized = 0;
        for (int i = first_new; i < rowCount(); ++i) {
            Row& row = *rows_[static_cast<std::size_t>(i)];
            addToNameGroup(row);
            optimized += row.optimized ? 1 : 0;
        }
        addOptimized(optimized);
    }
    if (lowest >= 0) {
        emit dataChanged(index(lowest), index(highest), {NumProcesses});
    }
}
