/*
 * Fills the memory record from two kernel files about this process: fault counts from stat, sizes
 * in bytes from status. The pool and page-file peaks live in a static record shared by all
 * callers, so they cover only the moments at which the function was called. The caller's record is
 * written last, so a false answer leaves it unchanged.
 */
#include "platform/win/process_memory.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <mutex>

namespace {

QByteArray readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Files under /proc report a size of 0, so the read is bounded by a fixed limit instead. A
    // failed open and an empty file look the same to the caller.
    return file.read(64 * 1024);
}

// "VmRSS:	  1234 kB" in bytes; 0 when the line is missing.
std::uint64_t statusBytes(const QByteArray& status, const char* key) {
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(prefix)) {
            const QList<QByteArray> parts = line.mid(prefix.size()).simplified().split(' ');
            bool ok = false;
            // After simplified() the first part is the number alone: 1234 kB gives 1234 * 1024 =
            // 1263616.
            const qulonglong value = parts.value(0).toULongLong(&ok);
            return ok ? value * 1024 : 0;
        }
    }
    return 0;
}

}  // namespace

bool getProcessMemoryInfo(ProcessMemoryCounters& counters, const HostRoots& roots) {
    const QByteArray stat = readSmallFile(roots.proc + QStringLiteral("/self/stat"));
    const QByteArray status = readSmallFile(roots.proc + QStringLiteral("/self/status"));
    // The command name may hold blanks and parentheses: the fields follow the last ')'.
    const int nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0 || status.isEmpty()) {
        return false;
    }
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    // After the name: state is field 0, minflt field 7, majflt field 9.
    bool minorOk = false;
    bool majorOk = false;
    // value() gives an empty array past the end, so a line that is too short fails the conversion
    // below.
    const qulonglong minor = fields.value(7).toULongLong(&minorOk);
    const qulonglong major = fields.value(9).toULongLong(&majorOk);
    if (!minorOk || !majorOk) {
        return false;
    }
    static std::mutex peaksMutex;
    static ProcessMemoryCounters peaks;
    ProcessMemoryCounters read;
    // Only the low 32 bits of the sum are kept, so the count wraps after 4294967295.
    read.PageFaultCount = static_cast<std::uint32_t>(minor + major);
    read.WorkingSetSize = statusBytes(status, "VmRSS");
    // A missing VmHWM counts as 0, and the maximum keeps the peak from falling below the current
    // size.
    read.PeakWorkingSetSize = std::max(statusBytes(status, "VmHWM"), read.WorkingSetSize);
    read.QuotaPagedPoolUsage = statusBytes(status, "VmPTE");
    read.QuotaNonPagedPoolUsage = statusBytes(status, "VmLck");
    read.PagefileUsage = statusBytes(status, "VmData");
    {
        // Updating and copying under one lock gives each caller peaks no smaller than its own
        // values. Successive readings of 10, 30 and 20 return peaks of 10, 30 and 30.
        std::lock_guard lock(peaksMutex);
        peaks.QuotaPeakPagedPoolUsage = std::max(peaks.QuotaPeakPagedPoolUsage, read.QuotaPagedPoolUsage);
        peaks.QuotaPeakNonPagedPoolUsage =
            std::max(peaks.QuotaPeakNonPagedPoolUsage, read.QuotaNonPagedPoolUsage);
        peaks.PeakPagefileUsage = std::max(peaks.PeakPagefileUsage, read.PagefileUsage);
        read.QuotaPeakPagedPoolUsage = peaks.QuotaPeakPagedPoolUsage;
        read.QuotaPeakNonPagedPoolUsage = peaks.QuotaPeakNonPagedPoolUsage;
        read.PeakPagefileUsage = peaks.PeakPagefileUsage;
    }
    counters = read;
    return true;
}
