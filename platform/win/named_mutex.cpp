#include "platform/win/named_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "core/paths.h"

namespace {

constexpr auto lockRetry = std::chrono::milliseconds(10);

}  // namespace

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
    tryAgain();
}

bool NamedMutex::tryAgain(std::chrono::milliseconds wait) {
    if (fd_ < 0) {
        return owned_;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return owned_ = true;  // a lock that cannot be taken at all: run as the only instance
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return owned_ = false;
        }
        std::this_thread::sleep_for(lockRetry);
    }
    return owned_ = true;
}

NamedMutex::~NamedMutex() {
    if (fd_ >= 0) {
        if (owned_) {
            ::flock(fd_, LOCK_UN);
        }
        ::close(fd_);
    }
}
