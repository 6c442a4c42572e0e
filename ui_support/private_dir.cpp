/*
 * Creates or checks directories meant for the current user alone. Paths are made absolute and
 * clean, missing parents are created, and the last level is then checked for type, owner and mode.
 * Errors travel back as text in PrivateDir, with the path left empty.
 */
#include "ui_support/private_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace {

// Makes one directory level of ours with mode 0700, or checks the existing one.
QString ensureLevel(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no error here; the checks below decide whether it can be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return QStringLiteral("Cannot create \"%1\": %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a directory fails the directory test
    // below.
    if (::lstat(native.constData(), &info) != 0) {
        return QStringLiteral("Cannot read \"%1\": %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!S_ISDIR(info.st_mode)) {
        return QStringLiteral("\"%1\" is not a directory").arg(path);
    }
    if (info.st_uid != ::geteuid()) {
        return QStringLiteral("\"%1\" belongs to another user").arg(path);
    }
    // Mode 0755 has 0055 left under the mask and is narrowed to 0700; a mode without group or
    // other bits is left as it is.
    if ((info.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        return QStringLiteral("Cannot restrict \"%1\": %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

}  // namespace

PrivateDir privateDirAt(const QString& path) {
    // A trailing separator must go: with it, the parent computed below would be the directory
    // itself.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo parent(QFileInfo(clean).absolutePath());
    if (!parent.isDir() && !QDir().mkpath(parent.absoluteFilePath())) {
        return {{}, QStringLiteral("Cannot create \"%1\"").arg(parent.absoluteFilePath())};
    }
    if (QString error = ensureLevel(clean); !error.isEmpty()) {
        return {{}, error};
    }
    return {clean, {}};
}

PrivateDir privateCacheDir(const QString& name) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) {
        return {{}, QStringLiteral("The user has no cache location")};
    }
    // The root goes through the checks as a level of its own, since privateDirAt applies
    // ensureLevel only to the last one.
    const PrivateDir root = privateDirAt(base + QStringLiteral("/Morvane"));
    if (!root.error.isEmpty()) {
        return root;
    }
    return privateDirAt(root.path + QLatin1Char('/') + name);
}
