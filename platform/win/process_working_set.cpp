#include "platform/win/process_working_set.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t advicePerCall = 512;  // below the kernel's limit of vectors per call (IOV_MAX)

// The regions of /proc/<pid>/maps that can be reclaimed: all but the kernel's own pages.
std::vector<iovec> reclaimableRegions(std::uint32_t processId, const HostRoots& roots) {
    std::vector<iovec> regions;
    QFile maps(QStringLiteral("%1/%2/maps").arg(roots.proc).arg(processId));
    if (!maps.open(QIODevice::ReadOnly)) {
        return regions;
    }
    // The kernel gives the file's size as 0: read it whole rather than up to that size.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5) {
            continue;
        }
        const QByteArray name = fields.size() > 5 ? fields[5] : QByteArray();
        if (name == "[vvar]" || name == "[vsyscall]" || name == "[vdso]" || name == "[vvar_vclock]") {
            continue;
        }
        const QList<QByteArray> range = fields[0].split('-');
        bool startOk = false;
        bool endOk = false;
        const quint64 start = range.value(0).toULongLong(&startOk, 16);
        const quint64 end = range.value(1).toULongLong(&endOk, 16);
        if (startOk && endOk && end > start) {
            regions.push_back(iovec{reinterpret_cast<void*>(start), static_cast<size_t>(end - start)});
        }
    }
    return regions;
}

}  // namespace

std::optional<std::uint64_t> processWorkingSetSize(std::uint32_t processId, const HostRoots& roots) {
    // Read for every process once a second while the RAM figures show: plain system calls into a
    // small buffer, as a QFile's set-up costs more than the kernel's making of the file.
    const QByteArray path = QFile::encodeName(roots.proc) + '/' + QByteArray::number(processId) + "/statm";
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }
    // "size resident shared text lib data dirty", in pages: the first two fit whatever follows.
    char text[256];
    const ssize_t got = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (got <= 0) {
        return std::nullopt;
    }
    text[got] = '\0';
    const char* const size = text;
    char* end = nullptr;
    std::strtoull(size, &end, 10);
    if (end == size || *end != ' ') {
        return std::nullopt;
    }
    const char* const resident = end + 1;
    if (*resident < '0' || *resident > '9') {
        return std::nullopt;
    }
    const std::uint64_t pages = std::strtoull(resident, &end, 10);
    if (*end != ' ' && *end != '\n' && *end != '\0') {
        return std::nullopt;
    }
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

bool emptyProcessWorkingSet(std::uint32_t processId, int& error, const HostRoots& roots) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0));
    if (pidfd < 0) {
        error = errno;
        return false;
    }
    const std::vector<iovec> regions = reclaimableRegions(processId, roots);
    bool advised = false;
    error = regions.empty() ? ENOENT : 0;
    // A region the kernel refuses (locked, device memory) ends a call: go on after it.
    for (std::size_t next = 0; next < regions.size();) {
        const std::size_t count = std::min(advicePerCall, regions.size() - next);
        const long done = ::syscall(SYS_process_madvise, pidfd, &regions[next], count, MADV_PAGEOUT, 0U);
        if (done < 0) {
            error = errno;
            if (error == EPERM || error == ESRCH || error == ENOSYS) {
                break;
            }
            ++next;
            continue;
        }
        advised = advised || done > 0;
        std::size_t covered = 0;
        std::size_t bytes = static_cast<std::size_t>(done);
        while (covered < count && bytes >= regions[next + covered].iov_len) {
            bytes -= regions[next + covered].iov_len;
            ++covered;
        }
        next += covered < count ? covered + 1 : covered;
    }
    ::close(pidfd);
    if (advised) {
        error = 0;
    }
    return advised;
}
