#include "controllers/process_picker.h"

#include <QDir>
#include <QTimer>

#include "core/log.h"
#include "models/process_picker_model.h"
#include "platform/win/processes.h"

ProcessPicker::ProcessPicker(QObject* parent) : QObject(parent), model_(new ProcessPickerModel(this)) {
    connect(model_, &ProcessPickerModel::numSelectedProcessesChanged, this,
            &ProcessPicker::numSelectedProcessesChanged);
}

ProcessPicker* ProcessPicker::create(QQmlEngine*, QJSEngine*) {
    // The engine owns the singleton; the game-request controller makes its own picker.
    return new ProcessPicker();
}

uint ProcessPicker::numSelected() const {
    return model_->numSelected();
}

void ProcessPicker::setHostRoots(const HostRoots& roots) {
    roots_ = roots;
    model_->setHostRoots(roots);
}

void ProcessPicker::startMonitor(const QStringList& ignoreList) {
    if (monitorTimer_) {
        return;
    }
    ignoredPaths_.clear();
    for (const QString& path : ignoreList) {
        ignoredPaths_.insert(path.toStdWString());
    }
    model_->clear();
    seenPids_.clear();
    scanProcesses();
    monitorTimer_ = new QTimer(this);
    monitorTimer_->setInterval(scanIntervalMs_);
    connect(monitorTimer_, &QTimer::timeout, this, &ProcessPicker::scanProcesses);
    monitorTimer_->start();
}

QString ProcessPicker::localFilePath(const QUrl& url) const {
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : QString();
}

void ProcessPicker::stopMonitor() {
    if (!monitorTimer_) {
        return;
    }
    monitorTimer_->stop();
    monitorTimer_->deleteLater();
    monitorTimer_ = nullptr;
}

void ProcessPicker::scanProcesses() {
    int error = 0;
    const auto processIds = listProcessIds(error, roots_);
    if (!processIds) {
        logError("[Processes] Getting running processes failed: {}", error);
        return;
    }
    const std::uint32_t self = currentProcessId();
    for (const std::uint32_t pid : *processIds) {
        // Each pid is examined once per monitoring run, whatever comes of it.
        if (pid == self || !seenPids_.insert(pid).second) {
            continue;
        }
        const std::wstring path = getProcessImagePath(pid, roots_);
        if (path.empty()) {
            if (hasLog()) {
                logDebug("[Processes] Ignoring process {} because path is unknown", pid);
            }
            continue;
        }
        if (!ignoredPaths_.contains(path)) {
            model_->addProcess(pid, path);
        }
    }
}

template <class Visit>
void ProcessPicker::forEachTicked(Visit visit) const {
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row, 0);
        if (index.data(Qt::CheckStateRole).toBool()) {
            visit(index);
        }
    }
}

QStringList ProcessPicker::getSelectedProcesses() const {
    QStringList paths;
    forEachTicked(
        [&paths](const QModelIndex& index) { paths << index.data(ProcessPickerModel::ExePath).toString(); });
    return paths;
}

std::vector<SelectedProcessInfo> ProcessPicker::getSelectedProcessInfos() const {
    std::vector<SelectedProcessInfo> infos;
    forEachTicked([&infos](const QModelIndex& index) {
        infos.push_back({index.data(ProcessPickerModel::ExePath).toString(),
                         index.data(ProcessPickerModel::FirstPid).toUInt()});
    });
    return infos;
}

void ProcessPicker::clear() {
    model_->clear();
}
