#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/log.h"

// Writes each line with the time elapsed since the writer was made, and flushes
// every line so that the file is complete up to the moment the process dies.
class FileLog final : public Log::Writer {
public:
    // Throws std::runtime_error when the file cannot be opened for writing.
    FileLog(const std::filesystem::path& path, bool append);

    void write(int level, const std::string& message) override;
    void flush() override;

    // "hh:mm:ss.mmm" for an elapsed time in units of 100 ns; hours are not wrapped at 24.
    static std::string formatStamp(std::int64_t elapsed100ns);

private:
    std::int64_t startTime_;
    std::ofstream stream_;
    std::mutex mutex_;
};
