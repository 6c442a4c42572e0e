/*
 * Measures memory use, runs a clean-up on the thread pool and keeps the list of executables it
 * skips. optimizeRam starts the pool task, which posts its result back to the main thread, where
 * finish reports it; an atomic flag carries abort requests to the task. The exceptions live in two
 * containers with the same paths: a set that the task copies under a mutex, and a vector that
 * gives the rows and the stored JSON their order and names.
 */
#include "controllers/ram_optimizer.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "performance/host_readings.h"
#include "performance/ram_cleanup.h"
#include "platform/win/file_versions.h"

namespace {

RamOptimizer* ramOptimizerInstance = nullptr;
constexpr int optimizationNeededPercent = 45;
constexpr int finalizingDelayMs = 1000;

// Null when the host or its storage does not exist; loading then starts with an empty list and
// saving is skipped.
Setting* exceptionsSetting() {
    auto* host = controllersHost();
    DiskStorage* storage = host ? host->storage() : nullptr;
    return storage ? &storage->ram_optimizer.exceptions_json : nullptr;
}

// Stores the value before emitting, so a slot that reads the property sees the new figure. Member
// and value must share one type for Value to be deduced, hence the casts at the calls.
template <class Value, class Signal>
void update(RamOptimizer* owner, Value& member, Value value, Signal signal) {
    if (member != value) {
        member = value;
        emit(owner->*signal)(value);
    }
}

}  // namespace

RamOptimizer::RamOptimizer(HostRoots roots, QObject* parent) : QObject(parent), roots_(std::move(roots)) {
    loadExceptions();
}

RamOptimizer::~RamOptimizer() {
    // The task captures this and uses cleaner_, the mutex and the flag, so these members must
    // outlive it. Setting the flag first shortens the wait, since the task looks at it between its
    // steps.
    abortRequested_ = true;
    task_.waitForFinished();
    if (ramOptimizerInstance == this) {
        ramOptimizerInstance = nullptr;
    }
}

RamOptimizer* RamOptimizer::create(QQmlEngine*, QJSEngine*) {
    if (!ramOptimizerInstance) {
        ramOptimizerInstance = new RamOptimizer();
    }
    return ramOptimizerInstance;
}

void RamOptimizer::ensureCleaner() {
    if (!cleaner_) {
        cleaner_ = std::make_unique<RamCleanup>(roots_);
    }
}

bool RamOptimizer::isAvailable() {
    ensureCleaner();
    return cleaner_->available();
}

// A failed reading or an unavailable cleaner leaves the earlier figures standing, without a
// signal.
void RamOptimizer::updateStats() {
    const auto memory = HostReadings(roots_).memory();
    if (!memory) {
        logError("[RamCleanup] Could not get RAM usage: 2");
        return;
    }
    ensureCleaner();
    if (!cleaner_->available()) {
        logError("[RamCleanup] Unavailable");
        return;
    }
    const auto total = static_cast<std::uint64_t>(memory->totalMiB);
    const auto used = static_cast<std::uint64_t>(memory->usedMiB);
    update(this, ramUsed_, static_cast<int>(used), &RamOptimizer::ramUsedChanged);
    update(this, ramTotal_, static_cast<int>(total), &RamOptimizer::ramTotalChanged);
    // Multiplying first keeps the integer share from dropping to 0: 6000 of 16000 MiB gives 600000
    // / 16000 = 37. A total of 0 gives 0 instead of a division by zero.
    update(this, ramUsagePerc_, total ? static_cast<int>(used * 100 / total) : 0,
           &RamOptimizer::ramUsagePercChanged);
    const std::uint64_t workingSet = cleaner_->totalWorkingSetSize();
    update(this, workingSetSize_, static_cast<int>(workingSet >> 20), &RamOptimizer::workingSetSizeChanged);
    // The shift turns bytes into MiB to match total. With 16000 MiB in all, working sets of 7200
    // MiB give 45 and set the flag below, while 7199 give 44 and do not. The cap covers sums above
    // the total, as pages shared between processes can count more than once.
    const std::uint64_t share = total ? std::min<std::uint64_t>((workingSet >> 20) * 100 / total, 100) : 0;
    update(this, workingSetSizePerc_, static_cast<int>(share), &RamOptimizer::workingSetSizePercChanged);
    update(this, ramOptimizationNeeded_, share >= optimizationNeededPercent,
           &RamOptimizer::ramOptimizationNeededChanged);
}

void RamOptimizer::setRunning(bool running) {
    optimizationRunning_ = running;
    emit optimizationRunningChanged(running);
}

bool RamOptimizer::optimizeRam() {
    ensureCleaner();
    if (!cleaner_->available()) {
        return false;
    }
    if (optimizationRunning_) {
        logWarning("[RamCleanup] Already in progress");
        return false;
    }
    setRunning(true);
    logInfo("[RamCleanup] Starting");
    // A flag left set by an earlier aborted run would stop this one, so it is cleared before the
    // task starts.
    abortRequested_.exchange(false);
    task_ = QtConcurrent::run(QThreadPool::globalInstance(), [this] {
        std::unordered_set<std::wstring> exceptions;
        {
            // Working on a copy keeps the lock short: the list can be edited during the run, and
            // the edit counts from the next run on.
            std::lock_guard lock(exceptionsMutex_);
            exceptions = exceptionPaths_;
        }
        bool ok = cleaner_->optimizeProcesses(exceptions, &abortRequested_);
        // The flag is looked at before each step, so a step already begun runs to its end.
        for (auto step : {&RamCleanup::optimizeSystemWorkingSet, &RamCleanup::flushModifiedPages,
                          &RamCleanup::combinePages}) {
            if (abortRequested_) {
                break;
            }
            (cleaner_.get()->*step)();
        }
        ok = ok && !abortRequested_;
        const std::uint64_t saved = cleaner_->trimmedBytes();
        // optimizationRunning_ is a plain bool, so it is changed on the main thread. The run still
        // counts as running during the one-second delay: a new optimizeRam is refused, and an
        // abort in that second still suppresses the outcome.
        postToMainThread(this, [this, ok, saved] {
            logDebug("[RamCleanup] Finalizing");
            QTimer::singleShot(finalizingDelayMs, this, [this, ok, saved] { finish(ok, saved); });
        });
    });
    return true;
}

void RamOptimizer::finish(bool result, std::uint64_t saved) {
    // Reset for aborted runs too, or no later run could start.
    setRunning(false);
    if (abortRequested_) {
        return;
    }
    // What the trim took from the processes' resident sets: the used memory the kernel reports
    // keeps the trimmed file pages as page cache and barely moves.
    const auto mbSaved = static_cast<unsigned>(saved >> 20);
    logDebug("[RamCleanup] Completed: success={}, {} MB saved", (result ? 1 : 0), mbSaved);
    emit ramOptimizationDone(result, static_cast<int>(mbSaved));
}

void RamOptimizer::abortOptimization() {
    if (!optimizationRunning_ || abortRequested_) {
        return;
    }
    abortRequested_.exchange(true);
    logDebug("[RamCleanup] Stop the running optimization");
}

void RamOptimizer::loadExceptions() {
    Setting* setting = exceptionsSetting();
    const QJsonDocument document =
        setting ? QJsonDocument::fromJson(setting->read().toString().toUtf8()) : QJsonDocument();
    if (document.isArray()) {
        for (const QJsonValue& element : document.array()) {
            const QString path = element.toObject().value(QStringLiteral("path")).toString();
            std::lock_guard lock(exceptionsMutex_);
            // A path stored twice is one exception: one row.
            if (!path.isEmpty() && exceptionPaths_.insert(path.toStdWString()).second) {
                exceptionEntries_.push_back(
                    {path, element.toObject().value(QStringLiteral("name")).toString()});
            }
        }
    } else if (!document.isEmpty() && !document.isNull()) {
        logWarning("[RamCleanup] invalid exceptions data");
    }
    rebuildExceptions();
}

void RamOptimizer::saveExceptions() {
    QJsonArray stored;
    for (const ExceptionEntry& entry : exceptionEntries_) {
        stored.append(
            QJsonObject{{QStringLiteral("name"), entry.name}, {QStringLiteral("path"), entry.path}});
    }
    Setting* setting = exceptionsSetting();
    if (setting && !setting->write(QJsonDocument(stored).toJson(QJsonDocument::Compact))) {
        logError("[RamCleanup] Cannot store the exceptions");
    }
}

// Takes no lock: the pool task reads exceptionPaths_ and leaves the entries alone. The fallback to
// the file name is made for the row and not stored, so an empty name is saved as empty.
void RamOptimizer::rebuildExceptions() {
    QJsonArray rows;
    for (const ExceptionEntry& entry : exceptionEntries_) {
        rows.append(QJsonObject{
            {QStringLiteral("path"), entry.path},
            {QStringLiteral("name"), entry.name.isEmpty() ? QFileInfo(entry.path).fileName() : entry.name},
            // The icon provider decodes its id: a "#", "?" or "%" in a path must reach it whole.
            {QStringLiteral("icon"),
             QStringLiteral("image://icon/") + QString::fromLatin1(QUrl::toPercentEncoding(entry.path))}});
    }
    exceptions_ = rows;
    emit exceptionsChanged(exceptions_);
}

bool RamOptimizer::addExceptions(const QStringList& exePaths) {
    bool added = false;
    for (const QString& path : exePaths) {
        std::lock_guard lock(exceptionsMutex_);
        // insert tells whether the path is new, so a path given twice in one call makes one row.
        if (exceptionPaths_.insert(path.toStdWString()).second) {
            exceptionEntries_.push_back({path, getFileProductName(path.toStdWString())});
            added = true;
        }
    }
    if (added) {
        rebuildExceptions();
        saveExceptions();
    }
    return added;
}

bool RamOptimizer::removeExceptions(const QStringList& exePaths) {
    bool removed = false;
    {
        std::lock_guard lock(exceptionsMutex_);
        for (const QString& path : exePaths) {
            if (exceptionPaths_.erase(path.toStdWString()) != 0) {
                // Both containers drop the path together; a leftover entry would still be shown
                // and saved although the clean-up no longer skips it.
                std::erase_if(exceptionEntries_,
                              [&](const ExceptionEntry& entry) { return entry.path == path; });
                removed = true;
            }
        }
    }
    // The lock is released by now, so a slot of exceptionsChanged can call back into this class
    // without locking the non-recursive mutex twice.
    if (removed) {
        rebuildExceptions();
        saveExceptions();
    }
    return removed;
}

void RamOptimizer::clearExceptions() {
    {
        std::lock_guard lock(exceptionsMutex_);
        // An empty list stays as it is: no signal, nothing written.
        if (exceptionEntries_.empty()) {
            return;
        }
        exceptionPaths_.clear();
        exceptionEntries_.clear();
    }
    rebuildExceptions();
    saveExceptions();
}
