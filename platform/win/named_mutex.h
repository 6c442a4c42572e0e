#pragma once

#include <QString>
#include <chrono>

// A mutex visible across the user's processes, held until destruction. Here
// it is an exclusive flock on a lock file in the runtime directory, named
// after the mutex; the kernel releases it when the holder dies.
class NamedMutex {
public:
    // Takes the lock when nobody holds it; owned() says whether that worked.
    // A mutex that cannot be made at all counts as owned.
    explicit NamedMutex(const QString& name);
    // The same mutex kept in another folder (a profile's data directory) instead of the runtime directory.
    NamedMutex(const QString& name, const QString& directory);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    bool owned() const { return owned_; }
    // Tries to take the lock once more (its holder may have ended since), for up to the wait;
    // owned() after it.
    bool tryAgain(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    QString lockFilePath() const { return path_; }

    // The lock file's path for a mutex name ("Global\{guid}" gives "<runtime>/{guid}.lock").
    static QString lockFileFor(const QString& name);
    static QString lockFileFor(const QString& name, const QString& directory);

private:
    QString path_;
    int fd_ = -1;
    bool owned_ = true;
};
