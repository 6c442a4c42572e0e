#include "performance/process_tweaker.h"

#include <QTimer>
#include <cerrno>

#include "core/log.h"
#include "core/win_api_error.h"
#include "performance/journaled_tweak.h"
#include "performance/tweak_journal.h"
#include "performance/tweak_priors.h"
#include "platform/win/process_handle.h"
#include "platform/win/processes.h"

namespace {

constexpr int tickIntervalMs = 15000;
constexpr std::uint32_t queryAndSet = process_access::queryInformation | process_access::setInformation;

bool isAccessDenied(const WinApiError& error) {
    return error.code == 5 || error.code == EPERM || error.code == EACCES;
}

}  // namespace

ProcessTweaker::ProcessTweaker(Options options, TweakJournal& journal, HostRoots roots, QObject* parent)
    : QObject(parent), options_(std::move(options)), journal_(journal), roots_(std::move(roots)) {}

ProcessTweaker::~ProcessTweaker() {
    restoreLowered();
    journal_.restore(tweak_names::prioritizeGames);
}

const std::unordered_set<std::wstring>& ProcessTweaker::backgroundProcessNames() {
    static const std::unordered_set<std::wstring> names{
        L"backgroundtransferhost.exe", L"core.exe",          L"tiworker.exe", L"trustedinstaller.exe",
        L"compattelrunner.exe",        L"searchindexer.exe", L"msmpeng.exe",  L"onedrive.exe",
    };
    return names;
}

void ProcessTweaker::start() {
    if (started_) {
        return;
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { lowerBackgroundProcesses(); });
    timer->start(tickIntervalMs);
    started_ = true;
}

void ProcessTweaker::onFirstAppConnectionCreated(std::uint32_t processId, bool isGame) {
    try {
        if (!isGame) {
            logDebug("Process {} is not a game, so priority won't be changed", processId);
            return;
        }
        if (!options_.prioritizeGames()) {
            return;
        }
        raisePriority(processId);
    } catch (const std::exception& e) {
        logError(e.what());
    }
}

void ProcessTweaker::raisePriority(std::uint32_t processId) {
    ProcessHandle process(processId, queryAndSet);
    const std::uint32_t current = process.priorityClass();
    switch (current) {
        case 0:
            logError("Cannot get priority class of process {}", processId);
            return;
        case priority_class::high:
        case priority_class::realtime:
            logDebug("Priority of process {} is already high", processId);
            return;
        case priority_class::normal:
        case priority_class::idle:
        case priority_class::belowNormal:
        case priority_class::aboveNormal:
            break;
        default:
            return;
    }
    const auto prior = tweak_priors::process(processId, roots_);
    if (!prior || !journal_.append(tweak_names::prioritizeGames, {*prior})) {
        logError("Cannot set priority class of process {}", processId);
        return;
    }
    if (!process.setPriorityClass(priority_class::high)) {
        journal_.restoreTarget(tweak_names::prioritizeGames, *prior);
        logError("Cannot set priority class of process {}", processId);
        return;
    }
    savedPriorities_[processId] = current;
    logInfo("Priority of process {} is set to high", processId);
}

void ProcessTweaker::restorePriority(std::uint32_t processId) {
    const auto saved = savedPriorities_.find(processId);
    if (saved == savedPriorities_.end()) {
        return;
    }
    const std::uint32_t priorClass = saved->second;
    savedPriorities_.erase(saved);
    try {
        const auto running = tweak_priors::process(processId, roots_);
        if (running && journal_.restoreTarget(tweak_names::prioritizeGames, *running)) {
            logInfo("Priority of process {} was reverted to original value", processId);
            return;
        }
        ProcessHandle process(processId, process_access::setInformation);
        if (process.setPriorityClass(priorClass)) {
            logInfo("Priority of process {} was reverted to original value", processId);
        }
    } catch (const std::exception& e) {
        logError(e.what());
    }
}

void ProcessTweaker::lowerBackgroundProcesses() {
    if (!options_.deprioritizeSystem()) {
        return;
    }
    const RunningProcesses processes = getRunningProcesses(roots_);
    if (processes.empty()) {
        logError(
            "Error on decreasing priorities of system services: Call ::CreateToolhelp32Snapshot() failed");
        return;
    }
    for (const auto& [processId, entry] : processes) {
        if (deniedProcessIds_.count(processId) != 0) {
            continue;
        }
        const std::wstring name = entry.executableName.toLower().toStdWString();
        if (backgroundProcessNames().count(name) == 0) {
            continue;
        }
        try {
            ProcessHandle process(processId, queryAndSet);
            if (process.priorityClass() == priority_class::idle) {
                continue;
            }
            const auto prior = tweak_priors::process(processId, roots_);
            if (!prior || !tweak_priors::canRestore(*prior)) {
                logError("Priority of process {} ({}) is kept: it could not be raised back", processId,
                         narrowLowBytes(name));
                continue;
            }
            if (!journal_.append(tweak_names::deprioritizeSystem, {*prior})) {
                continue;
            }
            if (process.setPriorityClass(priority_class::idle)) {
                logInfo("Priority of process {} ({}) has been decreased to IDLE", processId,
                        narrowLowBytes(name));
            }
        } catch (const WinApiError& e) {
            if (isAccessDenied(e)) {
                deniedProcessIds_.insert(processId);
                logError("Access to process {} ({}) is denied", processId, narrowLowBytes(name));
            } else {
                logError("Failed to change priority of process {} ({}): {}", processId, narrowLowBytes(name),
                         e.what());
            }
        } catch (const std::exception& e) {
            logError("Failed to change priority of process {} ({}): {}", processId, narrowLowBytes(name),
                     e.what());
        }
    }
}

void ProcessTweaker::restoreLowered() {
    journal_.restore(tweak_names::deprioritizeSystem);
}
