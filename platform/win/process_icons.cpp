/*
 * Goes from a process id to its executable's path, from there to a desktop entry that starts this
 * executable, and from the entry's Icon to a picture file read at the requested size.
 * executableIcon() covers the steps after the path and can be used alone; processIcon() adds the
 * path and a status for the step that stopped it. Failures before the picture search keep their
 * errno, while a missing entry, file or readable picture ends as a null image and no_icon. Entries
 * and pictures are searched in the same list of data directories.
 */
#include "platform/win/process_icons.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

// The order is the search priority, the user's directory first. An empty variable counts as unset;
// with neither set the list is .local/share in the home directory, /usr/local/share, /usr/share.
QStringList dataDirectories() {
    QStringList dirs;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    dirs << (home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : home);
    const QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    dirs << (system.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : system)
                .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs;
}

// The program of an Exec line: its first word, quotes removed.
QString execProgram(const QString& exec) {
    const QString line = exec.trimmed();
    if (line.startsWith(QLatin1Char('"'))) {
        // A quoted program may hold blanks: "/opt/My App/run" %U gives /opt/My App/run. Without a
        // closing quote the result is empty, which namesExecutable() refuses.
        const qsizetype end = line.indexOf(QLatin1Char('"'), 1);
        return end > 0 ? line.mid(1, end - 1) : QString();
    }
    return line.section(QLatin1Char(' '), 0, 0);
}

// Only the entry's side has its links resolved, so executable should already be a canonical path.
// A bare program name matches when the search path leads to the same file or when it equals the
// file name: tool matches /opt/tool/bin/tool even if the search path does not find it.
bool namesExecutable(const QString& program, const QString& executable) {
    if (program.isEmpty()) {
        return false;
    }
    if (QDir::isAbsolutePath(program)) {
        return QFileInfo(program).canonicalFilePath() == executable;
    }
    const QString found = QStandardPaths::findExecutable(program);
    return (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == executable) ||
           program == QFileInfo(executable).fileName();
}

// The Icon value of the first desktop entry whose Exec names the executable.
QString desktopIconFor(const QString& executable) {
    for (const QString& dir : dataDirectories()) {
        QDirIterator entries(dir + QStringLiteral("/applications"), {QStringLiteral("*.desktop")},
                             QDir::Files, QDirIterator::Subdirectories);
        // The iterator promises no order, so which of several matching entries in one directory
        // wins is not fixed. Between directories the earlier one wins.
        while (entries.hasNext()) {
            QFile file(entries.next());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                continue;
            }
            QTextStream in(&file);
            bool mainGroup = false;
            QString exec;
            QString icon;
            while (!in.atEnd()) {
                const QString line = in.readLine().trimmed();
                if (line.startsWith(QLatin1Char('['))) {
                    // Groups for extra actions can have Exec and Icon lines of their own, which
                    // would otherwise overwrite those of the main group.
                    mainGroup = line == QLatin1String("[Desktop Entry]");
                } else if (mainGroup && line.startsWith(QLatin1String("Exec="))) {
                    exec = line.mid(5);
                } else if (mainGroup && line.startsWith(QLatin1String("Icon="))) {
                    icon = line.mid(5).trimmed();
                }
            }
            // An entry without an icon is passed over even if it names the executable, so a later
            // match can still supply one.
            if (!icon.isEmpty() && namesExecutable(execProgram(exec), executable)) {
                return icon;
            }
        }
    }
    return {};
}

// An icon name looked up in the hicolor theme and pixmaps: the exact size,
// then a scalable picture, then the nearest larger size, then the largest smaller one.
QString themeIconFile(const QString& name, int size) {
    // Must stay in ascending order. Within one directory the first hit above the size is then the
    // nearest larger and the last hit below it the largest smaller: for size 40 with 32, 48 and 64
    // present, these are 48 and 32.
    static const int sizes[] = {16, 22, 24, 32, 48, 64, 96, 128, 256, 512};
    QString larger;
    QString smaller;
    QString scalable;
    QString exact;
    for (const QString& dir : dataDirectories()) {
        const QString theme = dir + QStringLiteral("/icons/hicolor/");
        for (int candidate : sizes) {
            const QString file = theme + QStringLiteral("%1x%1/apps/%2.png").arg(candidate).arg(name);
            if (!QFileInfo::exists(file)) {
                continue;
            }
            if (candidate == size && exact.isEmpty()) {
                exact = file;
            } else if (candidate > size && larger.isEmpty()) {
                larger = file;
            } else if (candidate < size) {
                smaller = file;
            }
        }
        const QString svg = theme + QStringLiteral("scalable/apps/%1.svg").arg(name);
        if (scalable.isEmpty() && QFileInfo::exists(svg)) {
            scalable = svg;
        }
    }
    // Chosen only after all directories were seen, so an exact size in a system directory beats a
    // scalable picture in the user's own.
    for (const QString& file : {exact, scalable, larger, smaller}) {
        if (!file.isEmpty()) {
            return file;
        }
    }
    // These pictures have no size in their path, so they serve only when the theme has none; the
    // directory order counts before the suffix order.
    for (const QString& dir : dataDirectories()) {
        for (const char* suffix : {".png", ".svg", ".xpm"}) {
            const QString file = dir + QStringLiteral("/pixmaps/") + name + QLatin1String(suffix);
            if (QFileInfo::exists(file)) {
                return file;
            }
        }
    }
    return {};
}

// readlink into a buffer that doubles while the answer fills it.
bool readExecutablePath(std::uint32_t processId, int startBuffer, QString& path, int& error) {
    const QByteArray link = QStringLiteral("/proc/%1/exe").arg(processId).toLocal8Bit();
    // The lower bound keeps a zero or negative startBuffer from making an unusable buffer; an
    // empty one would stay empty when doubled.
    std::vector<char> buffer(std::size_t(std::max(startBuffer, 16)));
    for (;;) {
        const ssize_t length = ::readlink(link.constData(), buffer.data(), buffer.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        // readlink cuts a long path without an error and adds no terminator, so only an answer
        // shorter than the buffer is surely whole. A path of exactly 16 bytes in a 16-byte buffer
        // is read again with 32.
        if (std::size_t(length) < buffer.size()) {
            path = QFile::decodeName(QByteArray(buffer.data(), length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

QImage executableIcon(const QString& executable, QSize size) {
    const QString icon = desktopIconFor(executable);
    if (icon.isEmpty()) {
        return {};
    }
    // An absolute Icon path is used as it is, with no theme search. For a name only the width
    // chooses among the theme's sizes.
    const QString file = QDir::isAbsolutePath(icon) ? icon : themeIconFile(icon, size.width());
    if (file.isEmpty()) {
        return {};
    }
    QImageReader reader(file);
    // The picture is scaled to exactly this size without keeping its proportions. A file that
    // cannot be decoded gives a null image.
    reader.setScaledSize(size);
    return reader.read();
}

ProcessIcon processIcon(std::uint32_t processId, QSize size, int startBuffer) {
    ProcessIcon result;
    // The process must exist; the exe link of another user's process is
    // refused, as Windows refuses to open such a process.
    if (::access(QStringLiteral("/proc/%1").arg(processId).toLocal8Bit().constData(), F_OK) != 0) {
        result.status = ProcessIcon::Status::cannot_open;
        result.error = errno;
        return result;
    }
    int error = 0;
    if (!readExecutablePath(processId, startBuffer, result.executable, error)) {
        result.error = error;
        // Refused or gone meanwhile: the process cannot be opened. Anything else
        // (a kernel thread has no executable) is a path that cannot be read.
        result.status = error == EACCES || error == EPERM || error == ESRCH
                            ? ProcessIcon::Status::cannot_open
                            : ProcessIcon::Status::cannot_get_path;
        return result;
    }
    // A replaced executable keeps its old path with a marker the desktop entries never name.
    const QString canonical = QFileInfo(result.executable).canonicalFilePath();
    // canonicalFilePath() is empty for a file that no longer exists, so the path as read is tried
    // instead. result.executable keeps the path as read in both cases.
    result.image = executableIcon(canonical.isEmpty() ? result.executable : canonical, size);
    result.status = result.image.isNull() ? ProcessIcon::Status::no_icon : ProcessIcon::Status::ok;
    return result;
}
