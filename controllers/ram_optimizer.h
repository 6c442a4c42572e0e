#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QJsonArray>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/win/host_roots.h"

class QJSEngine;
class QQmlEngine;
class RamCleanup;

// The RAM cleaner: memory figures, one clean-up at a time on the pool that the
// user may stop, and the user's exceptions (executables the clean-up leaves
// alone), stored as "ram_optimizer__text" / "exceptions_json".
class RamOptimizer final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int ramUsagePerc READ ramUsagePerc NOTIFY ramUsagePercChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int workingSetSize READ workingSetSize NOTIFY workingSetSizeChanged)
    Q_PROPERTY(int workingSetSizePerc READ workingSetSizePerc NOTIFY workingSetSizePercChanged)
    Q_PROPERTY(bool ramOptimizationNeeded READ ramOptimizationNeeded NOTIFY ramOptimizationNeededChanged)
    Q_PROPERTY(bool optimizationRunning READ optimizationRunning NOTIFY optimizationRunningChanged)
    Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)
public:
    // Loads the exceptions; the engine is made on first need.
    explicit RamOptimizer(HostRoots roots = {}, QObject* parent = nullptr);
    // Waits for a running clean-up, which uses the engine and the exceptions.
    ~RamOptimizer() override;
    // QML's one instance, made on first use.
    static RamOptimizer* create(QQmlEngine*, QJSEngine*);

    // Memory in use and in all, MiB, and the share in use.
    int ramUsed() const { return ramUsed_; }
    int ramUsagePerc() const { return ramUsagePerc_; }
    int ramTotal() const { return ramTotal_; }
    // The processes' working sets, MiB and share of the memory (at most 100).
    int workingSetSize() const { return workingSetSize_; }
    int workingSetSizePerc() const { return workingSetSizePerc_; }
    // The working sets take 45 % or more.
    bool ramOptimizationNeeded() const { return ramOptimizationNeeded_; }
    bool optimizationRunning() const { return optimizationRunning_; }
    // Rows of "path", "name" (the file name without a product name) and "icon".
    QJsonArray exceptions() const { return exceptions_; }

    // The clean-up can run here.
    Q_INVOKABLE bool isAvailable();
    // Starts a clean-up; false when unavailable or one runs.
    Q_INVOKABLE bool optimizeRam();
    // Asks the running clean-up to stop; no outcome is reported for it.
    Q_INVOKABLE void abortOptimization();
    // Reads the figures again.
    Q_INVOKABLE void updateStats();
    // Adds the paths not listed yet; true when one was added.
    Q_INVOKABLE bool addExceptions(const QStringList& exePaths);
    // Removes the listed paths; true when one was removed.
    Q_INVOKABLE bool removeExceptions(const QStringList& exePaths);
    Q_INVOKABLE void clearExceptions();

signals:
    void ramUsedChanged(int value);
    void ramUsagePercChanged(int value);
    void ramTotalChanged(int value);
    void workingSetSizeChanged(int value);
    void workingSetSizePercChanged(int value);
    void ramOptimizationNeededChanged(bool value);
    void ramOptimizationDone(bool success, int mbSaved);
    void exceptionsChanged(const QJsonArray& exceptions);
    void optimizationRunningChanged(bool val);

private:
    struct ExceptionEntry {
        QString path;
        QString name;
    };

    void ensureCleaner();
    // What a run that was not stopped reports; saved is in bytes.
    void finish(bool result, std::uint64_t saved);
    void loadExceptions();
    void saveExceptions();
    void rebuildExceptions();
    void setRunning(bool running);

    HostRoots roots_;
    int ramUsed_ = 0;
    int ramUsagePerc_ = 0;
    int ramTotal_ = 0;
    int workingSetSize_ = 0;
    int workingSetSizePerc_ = 0;
    bool ramOptimizationNeeded_ = false;
    std::unique_ptr<RamCleanup> cleaner_;
    bool optimizationRunning_ = false;
    std::atomic<bool> abortRequested_{false};
    QFuture<void> task_;
    QJsonArray exceptions_;
    std::mutex exceptionsMutex_;
    std::unordered_set<std::wstring> exceptionPaths_;
    std::vector<ExceptionEntry> exceptionEntries_;
};
