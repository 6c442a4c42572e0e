#include "core/file_log.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "core/owner_only_files.h"

namespace {

std::int64_t wallClock100ns() {
    using namespace std::chrono;
    return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
               system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FileLog::FileLog(const std::filesystem::path& path, bool append) : startTime_(wallClock100ns()) {
    makeOwnerOnlyFile(QString::fromStdString(path.string()));
    stream_.open(path, append ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    if (!stream_.is_open()) {
        throw std::runtime_error("Cannot open " + path.string() + " in write mode");
    }
}

std::string FileLog::formatStamp(std::int64_t elapsed) {
    // A clock set back before the writer's start shows as zero rather than as a huge unsigned number.
    const auto e = static_cast<unsigned long long>(elapsed < 0 ? 0 : elapsed);
    const unsigned long long hours = e / 36'000'000'000ULL;
    const auto minutes = static_cast<unsigned>((e / 600'000'000ULL) % 60);
    const auto seconds = static_cast<unsigned>((e / 10'000'000ULL) % 60);
    const auto millis = static_cast<unsigned>((e / 10'000ULL) % 1000);
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%02llu:%02u:%02u.%03u", hours, minutes, seconds, millis);
    return buffer;
}

void FileLog::write(int level, const std::string& message) {
    const std::string stamp = formatStamp(wallClock100ns() - startTime_);
    std::lock_guard lock(mutex_);
    stream_ << stamp << " [" << Log::levelName(level) << "] " << message << '\n';
    stream_.flush();
}

void FileLog::flush() {
    std::lock_guard lock(mutex_);
    stream_.flush();
}
