#include "shaper/process_classifier.h"

#include <QStorageInfo>
#include <algorithm>
#include <array>

#include "platform/win/desktop_windows.h"

namespace {

using namespace std::chrono_literals;

constexpr auto CacheLife = 10s;
constexpr auto PurgeEvery = 60s;
// Ancestors looked at above the process itself.
constexpr int MaxAncestors = 5;

// Launchers and service hosts: what they start is an application of its own.
const std::array<QString, 8>& stop_names() {
    static const std::array<QString, 8> names{QStringLiteral("svchost.exe"),
                                              QStringLiteral("services.exe"),
                                              QStringLiteral("steam.exe"),
                                              QStringLiteral("riotclientservices.exe"),
                                              QStringLiteral("battle.net.exe"),
                                              QStringLiteral("hyp.exe"),
                                              QStringLiteral("epicgameslauncher.exe"),
                                              QStringLiteral("dell.techhub.exe")};
    return names;
}

const std::array<QString, 5>& protected_folders() {
    static const std::array<QString, 5> folders{
        QStringLiteral("Windows\\"), QStringLiteral("Program Files\\WindowsApps\\"),
        QStringLiteral("Program Files (x86)\\Microsoft\\EdgeWebView"),
        QStringLiteral("Program Files (x86)\\Common Files\\Microsoft Shared"),
        QStringLiteral("ProgramData\\Microsoft")};
    return folders;
}

// The file name, whichever separator the path uses.
QString file_name(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool is_ancestor_stop(std::uint32_t shell_pid, const RunningProcess& entry) {
    const QString name = file_name(entry.executableName).toLower();
    return entry.processId == shell_pid ||
           std::find(stop_names().begin(), stop_names().end(), name) != stop_names().end();
}

}  // namespace

QString get_system_drive_root() {
    const QString root = QStorageInfo::root().rootPath();
    if (root.size() >= 2 && root[0].isLetter() && root[1] == QLatin1Char(':')) {
        return root.left(2) + QLatin1Char('\\');
    }
    return QStringLiteral("C:\\");
}

bool is_protected_path(const QString& root, const QString& path) {
    if (!path.startsWith(root)) {
        return false;
    }
    const QString rest = path.mid(root.size());
    return std::any_of(protected_folders().begin(), protected_folders().end(),
                       [&](const QString& folder) { return rest.startsWith(folder); });
}

ProcessClassifier::ProcessClassifier(HostRoots roots, Clock clock, QString system_root)
    : roots_(std::move(roots)),
      clock_(std::move(clock)),
      system_root_(std::move(system_root)),
      last_purge_(clock_()) {}

ProcessClass ProcessClassifier::classify(std::uint32_t pid, const RunningProcesses& snapshot) const {
    const QString image = QString::fromStdWString(getProcessImagePath(pid, roots_));
    if (image.isEmpty() || is_protected_path(system_root_, image)) {
        return {SystemClass, pid};
    }
    ProcessClass found{image, pid};
    const std::uint32_t shell = desktopWindows()->shellProcessId();
    if (shell == 0) {
        return found;
    }
    const auto own = snapshot.find(pid);
    if (own == snapshot.end() || snapshot.count(own->second.parentProcessId) == 0) {
        return found;
    }
    // The class process is the last ancestor below the first one that is missing or a stop.
    const RunningProcess* below = &own->second;
    for (int k = 1; k <= MaxAncestors; ++k) {
        const auto ancestor = snapshot.find(below->parentProcessId);
        if (ancestor == snapshot.end() || is_ancestor_stop(shell, ancestor->second)) {
            if (below->processId != pid) {
                const QString path = QString::fromStdWString(getProcessImagePath(below->processId, roots_));
                if (!path.isEmpty()) {
                    found = {path, below->processId};
                }
            }
            return found;
        }
        below = &ancestor->second;
    }
    return found;
}

ProcessClass ProcessClassifier::classify_cached(std::uint32_t pid) {
    const auto now = clock_();
    {
        std::lock_guard lock(mutex_);
        if (now - last_purge_ >= PurgeEvery) {
            std::erase_if(cache_, [now](const auto& entry) { return entry.second.expiry <= now; });
            last_purge_ = now;
        }
        const auto it = cache_.find(pid);
        if (it != cache_.end() && it->second.expiry > now) {
            it->second.expiry = now + CacheLife;
            return it->second.found;
        }
    }
    // The snapshot is slow: taken without the lock, so two threads may classify one pid at once.
    const ProcessClass found = classify(pid, getRunningProcesses(roots_));
    std::lock_guard lock(mutex_);
    cache_[pid] = {found, now + CacheLife};
    return found;
}
