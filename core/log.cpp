#include "core/log.h"

#include <atomic>

namespace {

// The one log. Reached through an atomic shared pointer: the pointer is set
// once at start-up and read by every thread that logs.
std::shared_ptr<Log>& globalLog() {
    static std::shared_ptr<Log> log;
    return log;
}

std::shared_ptr<Log> currentLog() {
    return std::atomic_load(&globalLog());
}

// Whether the log exists, for hasLog(): asked several times for every captured frame, where
// an atomic shared-pointer load (a lock from the library's pool and two reference-count
// changes) would cost more than the frame's own handling. Set after the log is in place and
// cleared before it goes.
std::atomic<bool> logPresent{false};

}  // namespace

int Log::maxLevel = Log::Debug;

std::shared_ptr<Log> Log::create() {
    if (auto existing = currentLog()) {
        write(Error, "Log has been already created", false);
        return existing;
    }
    auto log = std::make_shared<Log>();
    std::atomic_store(&globalLog(), log);
    logPresent.store(true, std::memory_order_release);
    return log;
}

void Log::resetForTesting() {
    logPresent.store(false, std::memory_order_release);
    std::atomic_store(&globalLog(), std::shared_ptr<Log>());
}

void Log::addWriter(std::shared_ptr<Writer> writer) {
    writers_.push_front(std::move(writer));
}

void Log::write(int level, const std::string& message, bool flush) noexcept {
    if (level > maxLevel || !hasLog()) {
        return;
    }
    const auto log = currentLog();
    if (!log) {
        return;
    }
    try {
        for (const auto& writer : log->writers_) {
            writer->write(level, message);
            if (flush) {
                writer->flush();
            }
        }
    } catch (...) {
        // A failing writer ends this line's dispatch; the next line reaches every writer again.
    }
}

const char* Log::levelName(int level) {
    switch (level) {
        case Error:
            return "Error";
        case Warning:
            return "Warning";
        case Notice:
            return "Notice";
        case Info:
            return "Info ";
        case Debug:
            return "Debug";
        default:
            return "???";
    }
}

bool hasLog() {
    return logPresent.load(std::memory_order_acquire);
}

void logError(const std::string& message, bool flush) {
    Log::write(Log::Error, message, flush);
}
void logWarning(const std::string& message, bool flush) {
    Log::write(Log::Warning, message, flush);
}
void logNotice(const std::string& message, bool flush) {
    Log::write(Log::Notice, message, flush);
}
void logInfo(const std::string& message, bool flush) {
    Log::write(Log::Info, message, flush);
}
void logDebug(const std::string& message, bool flush) {
    Log::write(Log::Debug, message, flush);
}
void logDebug(const char* message) {
    if (hasLog() && Log::Debug <= Log::maxLevel) {
        Log::write(Log::Debug, message, false);
    }
}
void log_detail::writeFormatted(int level, fmt::string_view format, fmt::format_args args) noexcept {
    std::string text;
    try {
        text = fmt::vformat(format, args);
    } catch (...) {
        // An argument that fails to format (a negative width, a throwing formatter) drops the
        // line rather than throwing at the caller.
        return;
    }
    Log::write(level, text, false);
}
