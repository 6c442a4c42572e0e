#include "platform/win/processes.h"

#include <dirent.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/log.h"

namespace {

// The kernel cuts a process name to this many characters.
constexpr int kernelNameLength = 15;

QString procPath(const HostRoots& roots, std::uint32_t processId, const char* entry) {
    return roots.proc + QLatin1Char('/') + QString::number(processId) + QLatin1Char('/') +
           QLatin1String(entry);
}

QByteArray readProcFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The link target, without the marker the kernel adds once the file was deleted.
QString imagePath(std::uint32_t processId, const HostRoots& roots) {
    const QByteArray link = QFile::encodeName(procPath(roots, processId, "exe"));
    std::vector<char> target(4096);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
        return {};
    }
    QString path = QFile::decodeName(QByteArray(target.data(), static_cast<int>(length)));
    const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted) && !QFileInfo::exists(path)) {
        path.chop(deleted.size());
    }
    return path;
}

QString executableName(std::uint32_t processId, const HostRoots& roots) {
    const QString image = imagePath(processId, roots);
    if (!image.isEmpty()) {
        // Either separator: images of programs run under a compatibility layer have Windows paths.
        return image.mid(std::max(image.lastIndexOf(QLatin1Char('/')), image.lastIndexOf(QLatin1Char('\\'))) +
                         1);
    }
    // Kernel threads and other users' processes: the kernel's name for it.
    QString name = QString::fromUtf8(readProcFile(procPath(roots, processId, "comm"))).trimmed();
    if (name.size() == kernelNameLength) {
        const QByteArray commandLine = readProcFile(procPath(roots, processId, "cmdline"));
        const QString first =
            QFileInfo(QFile::decodeName(commandLine.left(commandLine.indexOf('\0')))).fileName();
        if (first.startsWith(name)) {
            name = first;
        }
    }
    return name;
}

// The parent's id: the fourth field of stat, after the name in parentheses.
bool parentOf(std::uint32_t processId, const HostRoots& roots, std::uint32_t& parent) {
    const QByteArray stat = readProcFile(procPath(roots, processId, "stat"));
    const int close = stat.lastIndexOf(')');
    if (close < 0) {
        return false;
    }
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    bool ok = false;
    parent = fields.size() > 1 ? fields[1].toUInt(&ok) : 0;
    return ok;
}

bool isProcessDirectory(const char* name, std::uint32_t& processId) {
    bool ok = false;
    processId = QByteArray(name).toUInt(&ok);
    return ok;
}

}  // namespace

std::wstring getProcessImagePath(std::uint32_t processId, const HostRoots& roots) {
    if (processId == 0 || processId == 4) {
        return {};
    }
    return imagePath(processId, roots).toStdWString();
}

std::wstring getProcessName(std::uint32_t processId, const HostRoots& roots) {
    if (!QFileInfo(roots.proc).isDir()) {
        if (hasLog()) {
            logError("Call ::CreateToolhelp32Snapshot failed, GLE=" + std::to_string(ENOENT));
        }
        return {};
    }
    return executableName(processId, roots).toStdWString();
}

RunningProcesses getRunningProcesses(const HostRoots& roots) {
    RunningProcesses processes;
    DIR* directory = ::opendir(QFile::encodeName(roots.proc).constData());
    if (!directory) {
        logError("Getting running processes failed: {}", errno);
        return processes;
    }
    while (const dirent* entry = ::readdir(directory)) {
        std::uint32_t processId = 0;
        std::uint32_t parent = 0;
        // A process that ends while the list is read is left out.
        if (isProcessDirectory(entry->d_name, processId) && parentOf(processId, roots, parent)) {
            processes.try_emplace(processId,
                                  RunningProcess{processId, parent, executableName(processId, roots)});
        }
    }
    ::closedir(directory);
    return processes;
}

std::optional<std::vector<std::uint32_t>> listProcessIds(int& error, const HostRoots& roots) {
    DIR* directory = ::opendir(QFile::encodeName(roots.proc).constData());
    if (!directory) {
        error = errno;
        return std::nullopt;
    }
    std::vector<std::uint32_t> ids;
    while (const dirent* entry = ::readdir(directory)) {
        std::uint32_t processId = 0;
        if (isProcessDirectory(entry->d_name, processId)) {
            ids.push_back(processId);
        }
    }
    ::closedir(directory);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::uint32_t currentProcessId() {
    return static_cast<std::uint32_t>(::getpid());
}

std::string narrowLowBytes(const std::wstring& text) {
    std::string result;
    result.reserve(text.size());
    for (const wchar_t c : text) {
        result.push_back(static_cast<char>(c & 0xFF));
    }
    return result;
}
