#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The system's "extract the first large icon of an executable": here a bounded
// reader of a PE file's resources. It takes the file's first icon group, picks
// its 32×32 image (the large-icon size; else the group's first image) and hands
// it back as a one-image .ico file, which image readers take as it is.
struct ExtractedIcon {
    QByteArray icoFile;  // empty when nothing was found
    std::uint32_t error =
        0;  // the system error code of a failure: 2 missing, 193 not a PE file, 1813 no icon
};

// Reads at most the first 256 MiB of the file; never follows a reference outside it.
ExtractedIcon extractFirstLargeIcon(const QString& path);
// The same from the bytes of a file.
ExtractedIcon firstLargeIconOf(const QByteArray& data);
