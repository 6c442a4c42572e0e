#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

namespace testing_support {

// A child that sleeps until the test ends it (or the seconds pass), started from a copy of sleep
// under the given name.
class SleepingChild {
public:
    explicit SleepingChild(const QString& name = "sleep", int seconds = 30) {
        const QString sleep = QStandardPaths::findExecutable("sleep");
        program_ = dir_.path() + "/" + name;
        QFile::copy(sleep, program_);
        QFile::setPermissions(program_, QFile::permissions(sleep) | QFile::ExeOwner);
        process_.start(program_, {QString::number(seconds)});
        process_.waitForStarted();
    }
    ~SleepingChild() { stop(); }
    void stop() {
        process_.kill();
        process_.waitForFinished();
    }
    std::uint32_t id() const { return static_cast<std::uint32_t>(process_.processId()); }
    QString program() const { return QFileInfo(program_).canonicalFilePath(); }

private:
    QTemporaryDir dir_;
    QString program_;
    QProcess process_;
};

}  // namespace testing_support
