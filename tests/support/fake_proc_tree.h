#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/win/host_roots.h"
#include "platform/win/standin_state.h"
#include "tests/support/temp_dirs.h"

namespace testing_support {

// A /proc tree whose processes run the executables given, with a fresh stand-in state beside it.
struct FakeProcTree {
    FakeProcTree() {
        StandInState::instance().setPath(dataDir.path() + "/standin.json");
        StandInState::instance().clear();
        roots.proc = proc.path();
    }
    ~FakeProcTree() {
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
    }
    // An empty executable leaves the process without a readable image.
    void run(std::uint32_t pid, const QString& executable) {
        const QString folder = proc.path() + "/" + QString::number(pid);
        QDir().mkpath(folder);
        if (!executable.isEmpty()) {
            QFile::link(executable, folder + "/exe");
        }
    }
    // Gives the process a stat line naming its parent, which lists it in process snapshots.
    void setParent(std::uint32_t pid, std::uint32_t parent) {
        QFile stat(proc.path() + "/" + QString::number(pid) + "/stat");
        if (stat.open(QIODevice::WriteOnly)) {
            stat.write(QStringLiteral("%1 (p) S %2 0 0\n").arg(pid).arg(parent).toUtf8());
        }
    }
    void end(std::uint32_t pid) { QDir(proc.path() + "/" + QString::number(pid)).removeRecursively(); }

    ScopedDataDir dataDir;
    QTemporaryDir proc;
    HostRoots roots;
};

}  // namespace testing_support
