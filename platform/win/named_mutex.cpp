#include "platform/win/named_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "core/paths.h"

QString NamedMutex::lockFileFor(const QString& name) {
    return lockFileFor(name, runtimeDirectory());
}

QString NamedMutex::lockFileFor(const QString& name, const QString& directory) {
    QString base = name;
    for (const QString& prefix : {QStringLiteral("Global\\"), QStringLiteral("Local\\")}) {
        if (base.startsWith(prefix)) {
            base = base.mid(prefix.size());
        }
    }
    base.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    return directory + QLatin1Char('/') + base + QStringLiteral(".lock");
}

NamedMutex::NamedMutex(const QString& name) : NamedMutex(name, runtimeDirectory()) {}

NamedMutex::NamedMutex(const QString& name, const QString& directory) : path_(lockFileFor(name, directory)) {
    fd_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        return;  // cannot be made at all: run as the only instance
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        owned_ = (errno != EWOULDBLOCK);
        break;
    }
}

NamedMutex::~NamedMutex() {
    if (fd_ >= 0) {
        if (owned_) {
            ::flock(fd_, LOCK_UN);
        }
        ::close(fd_);
    }
}
