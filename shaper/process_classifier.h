#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "platform/win/host_roots.h"
#include "platform/win/processes.h"

// The class a process's traffic belongs to: the application as the user sees it.
struct ProcessClass {
    QString id;             // the class process's image path, or "@winapp"
    std::uint32_t pid = 0;  // the class process
};

// "X:\" of the system's root volume when it has a drive letter, else "C:\".
QString get_system_drive_root();
// Whether the image lies in one of the system's protected folders under root.
bool is_protected_path(const QString& root, const QString& path);

// Maps process ids to classes: the operating system's own processes share
// "@winapp"; a child shares the class of the ancestor that its launcher or the
// shell started. Answers for a pid are kept while it is asked for within 10 s.
class ProcessClassifier {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static inline const QString SystemClass = QStringLiteral("@winapp");

    explicit ProcessClassifier(HostRoots roots = {}, Clock clock = &std::chrono::steady_clock::now,
                               QString system_root = get_system_drive_root());

    // Classifies over the given snapshot; any thread.
    ProcessClass classify(std::uint32_t pid, const RunningProcesses& snapshot) const;
    // Through the cache, taking a snapshot when it has no fresh answer.
    ProcessClass classify_cached(std::uint32_t pid);
    const HostRoots& roots() const { return roots_; }

private:
    struct Cached {
        ProcessClass found;
        std::chrono::steady_clock::time_point expiry;
    };

    const HostRoots roots_;
    const Clock clock_;
    const QString system_root_;
    std::mutex mutex_;  // guards the cache; never held with the shaper's
    std::unordered_map<std::uint32_t, Cached> cache_;
    std::chrono::steady_clock::time_point last_purge_;
};
