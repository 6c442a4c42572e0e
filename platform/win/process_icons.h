#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

// The icon of a running process, in the steps the Windows form takes:
// open the process, read its executable's full path, take the file's first
// icon at the requested size.
struct ProcessIcon {
    enum class Status {
        ok,               // image holds the icon
        cannot_open,      // the process is gone or may not be queried; error holds errno
        cannot_get_path,  // its executable's path cannot be read; error holds errno
        no_icon,          // the executable has no icon
    };
    Status status = Status::no_icon;
    int error = 0;
    QString executable;  // full path once read
    QImage image;
};

// /proc/<pid>/exe names the executable; the icon comes from executableIcon().
// The path buffer starts at startBuffer characters and doubles while it is too small.
ProcessIcon processIcon(std::uint32_t processId, QSize size, int startBuffer = 2048);

// The icon of an executable: the XDG desktop entry whose Exec names it gives
// the icon name or file, looked up at the requested size. Null without one.
QImage executableIcon(const QString& executable, QSize size);
