#pragma once

#include <fmt/format.h>
#include <concepts>
#include <cstddef>
#include <forward_list>
#include <memory>
#include <string>
#include <type_traits>

// The process-wide log. It exists only when start-up creates it; without it
// every entry point returns at once, so callers test hasLog() before they
// spend time building a message.
class Log {
public:
    // One destination of log lines.
    class Writer {
    public:
        // Writers are owned by the log through shared references.
        virtual ~Writer() = default;
        // Writes one line of the given level; may throw, which ends the dispatch of that line.
        virtual void write(int level, const std::string& message) = 0;
        // Pushes buffered lines out; most writers have nothing to do.
        virtual void flush() {}
    };

    static constexpr int Error = 0;
    static constexpr int Warning = 1;
    static constexpr int Notice = 2;
    static constexpr int Info = 3;
    static constexpr int Debug = 4;

    // Messages above this level are dropped; debugging-only output is produced while it equals Debug.
    static int maxLevel;

    // Returns the one log, creating it on the first call.
    static std::shared_ptr<Log> create();
    // Drops the process-wide log; only tests call this, to start from a clean state.
    static void resetForTesting();

    // Puts the writer in front of the others. Only during start-up, before other threads log.
    void addWriter(std::shared_ptr<Writer> writer);
    template <class W, class... Args>
    std::shared_ptr<W> addWriter(Args&&... args) {
        auto writer = std::make_shared<W>(std::forward<Args>(args)...);
        addWriter(writer);
        return writer;
    }

    static void write(int level, const std::string& message, bool flush) noexcept;
    static const char* levelName(int level);

private:
    std::forward_list<std::shared_ptr<Writer>> writers_;
};

bool hasLog();

void logError(const std::string& message, bool flush = false);
void logWarning(const std::string& message, bool flush = false);
void logNotice(const std::string& message, bool flush = false);
void logInfo(const std::string& message, bool flush = false);
void logDebug(const std::string& message, bool flush = false);
// A fixed debug line is made into a string only when there is a log: such lines stand on paths
// taken for every captured frame. (No flush argument: a second argument is a format's.)
void logDebug(const char* message);

// A literal with one flag would take the plain overloads above, the flag as their flush, and
// print the text's "{}" as it stands: such a call does not compile. (A literal that is to be
// flushed is passed as a std::string.)
template <std::size_t N, std::same_as<bool> Flag>
void logError(const char (&)[N], Flag) = delete;
template <std::size_t N, std::same_as<bool> Flag>
void logWarning(const char (&)[N], Flag) = delete;
template <std::size_t N, std::same_as<bool> Flag>
void logNotice(const char (&)[N], Flag) = delete;
template <std::size_t N, std::same_as<bool> Flag>
void logInfo(const char (&)[N], Flag) = delete;
template <std::size_t N, std::same_as<bool> Flag>
void logDebug(const char (&)[N], Flag) = delete;

// Formatted lines: the text is checked against the arguments when the call is compiled, and
// the line is formatted only when a log exists and takes the level.
namespace log_detail {

// Formats and writes the line; a failing argument drops it rather than throwing at the caller.
void writeFormatted(int level, fmt::string_view format, fmt::format_args args) noexcept;

template <class... Args>
constexpr bool noFlags = (!std::is_same_v<std::remove_cvref_t<Args>, bool> && ...);

template <int Level, class... Args>
void write(fmt::format_string<Args...> format, Args&&... args) {
    static_assert(noFlags<Args...>, "log lines show a flag as 1 or 0: pass int(flag)");
    if (Level <= Log::maxLevel && hasLog()) {
        writeFormatted(Level, format, fmt::make_format_args(args...));
    }
}

}  // namespace log_detail

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::write<Log::Error, Args...>(format, std::forward<Args>(args)...);
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::write<Log::Warning, Args...>(format, std::forward<Args>(args)...);
}
template <class... Args>
void logNotice(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::write<Log::Notice, Args...>(format, std::forward<Args>(args)...);
}
template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::write<Log::Info, Args...>(format, std::forward<Args>(args)...);
}
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::write<Log::Debug, Args...>(format, std::forward<Args>(args)...);
}
