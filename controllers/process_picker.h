#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/win/host_roots.h"

#include "models/process_picker_model.h"
class QJSEngine;
class QQmlEngine;
class QTimer;

// A ticked program: its executable and the first process met that runs it.
struct SelectedProcessInfo {
    QString path;
    std::uint32_t pid = 0;
};

// Lists every running program once while monitoring, rescanning every second so
// that programs started later appear, and gives back the ones the user ticked.
class ProcessPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ProcessPickerModel* model READ model CONSTANT)
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)
public:
    explicit ProcessPicker(QObject* parent = nullptr);
    static ProcessPicker* create(QQmlEngine*, QJSEngine*);

    ProcessPickerModel* model() const { return model_; }
    uint numSelected() const;
    bool isMonitoring() const { return monitorTimer_ != nullptr; }
    std::vector<SelectedProcessInfo> getSelectedProcessInfos() const;

    // Where processes are read and how often they are rescanned; tests point them at a fixture.
    void setHostRoots(const HostRoots& roots);
    void setScanInterval(int milliseconds) { scanIntervalMs_ = milliseconds; }

    Q_INVOKABLE void startMonitor(const QStringList& ignoreList);
    Q_INVOKABLE void startMonitor() { startMonitor(QStringList()); }
    Q_INVOKABLE void stopMonitor();
    Q_INVOKABLE QStringList getSelectedProcesses() const;
    Q_INVOKABLE void clear();
    // The local file a chosen or dropped URL names, decoded and in the platform's separators;
    // empty for a URL that names no local file.
    Q_INVOKABLE QString localFilePath(const QUrl& url) const;

signals:
    void numSelectedProcessesChanged(uint val);

private:
    void scanProcesses();
    template <class Visit>
    void forEachTicked(Visit visit) const;

    ProcessPickerModel* model_;
    QTimer* monitorTimer_ = nullptr;
    std::unordered_set<std::wstring> ignoredPaths_;
    std::unordered_set<std::uint32_t> seenPids_;
    HostRoots roots_;
    int scanIntervalMs_ = 1000;
};
