#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A temporary folder shaped like a piece of /proc or /sys.
class FixtureTree {
public:
    QString path() const { return dir_.path(); }
    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

    void write(const QString& relative, const QByteArray& content) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(content);
    }
    void mkdir(const QString& relative) const { QDir().mkpath(path(relative)); }
    // A symbolic link at relative pointing at target, which is taken as it stands (it may dangle).
    void link(const QString& relative, const QString& target) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile::link(target, file);
    }

private:
    QTemporaryDir dir_;
};
