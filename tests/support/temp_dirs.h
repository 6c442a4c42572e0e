#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// Points an environment variable at a fresh temporary folder for the life of
// the object and puts the old value back afterwards.
class ScopedEnvDir {
public:
    explicit ScopedEnvDir(const char* variable);
    ~ScopedEnvDir();
    ScopedEnvDir(const ScopedEnvDir&) = delete;
    ScopedEnvDir& operator=(const ScopedEnvDir&) = delete;

    QString path() const { return dir_.path(); }

private:
    QByteArray variable_;
    QByteArray oldValue_;
    bool hadValue_;
    QTemporaryDir dir_;
};

// A fresh data directory: XDG_CONFIG_HOME is a temporary folder, so the
// client's data lands in "<tmp>/Morvane". Its cache (icons, downloads) and its
// sealing key get folders of their own too: tests run side by side, and one
// client rewriting an icon that another is reading spoils it for both.
class ScopedDataDir : public ScopedEnvDir {
public:
    ScopedDataDir() : ScopedEnvDir("XDG_CONFIG_HOME") {}
    QString dataPath() const { return path() + QStringLiteral("/Morvane"); }

private:
    ScopedEnvDir cacheHome_{"XDG_CACHE_HOME"};
    ScopedEnvDir dataHome_{"XDG_DATA_HOME"};
};

// What a window test of the whole client gives it: a data directory, a runtime directory and a
// configuration home of its own (the last made after the data directory, so it is the one the
// client's settings land in).
struct WindowTestDirs {
    ScopedDataDir data;
    ScopedEnvDir runtime{"XDG_RUNTIME_DIR"};
    ScopedEnvDir config{"XDG_CONFIG_HOME"};
};

}  // namespace testing_support
