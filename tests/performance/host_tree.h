#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "performance/host_readings.h"

// A /proc and /sys tree with the files a test writes.
class HostTree {
public:
    HostTree() {
        roots.proc = dir.path() + "/proc";
        roots.sys = dir.path() + "/sys";
    }
    void write(const QString& path, const QByteArray& text) {
        const QString full = dir.path() + "/" + path;
        QDir().mkpath(full.section('/', 0, -2));
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    HostReadings readings() const { return HostReadings(roots); }

    QTemporaryDir dir;
    HostRoots roots;
};
