#pragma once

#include <QString>

// Where the readers of kernel and device files look. Tests point them at
// fixture trees shaped like /proc, /sys and udev's database.
struct HostRoots {
    QString proc = QStringLiteral("/proc");
    QString sys = QStringLiteral("/sys");
    QString udevData = QStringLiteral("/run/udev/data");
};
