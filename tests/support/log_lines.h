#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/log.h"

// Guards every vector a LogLinesWriter fills: worker threads of the code under test log too, and
// a reader must not walk a vector that another thread is growing.
inline std::mutex& logLinesMutex() {
    static std::mutex mutex;
    return mutex;
}

// Keeps the text of every log line, for tests that check what was logged.
class LogLinesWriter : public Log::Writer {
public:
    explicit LogLinesWriter(std::vector<std::string>& lines) : lines_(lines) {}
    void write(int, const std::string& message) override {
        std::lock_guard lock(logLinesMutex());
        lines_.push_back(message);
    }

private:
    std::vector<std::string>& lines_;
};

// The number of lines captured so far, read while the log may be written from other threads.
inline std::size_t logLineCount(const std::vector<std::string>& lines) {
    std::lock_guard lock(logLinesMutex());
    return lines.size();
}

// The index of the first line captured at or after `from` that holds the text, if one does, read
// under the writers' lock.
inline std::optional<std::size_t> firstLoggedSince(const std::vector<std::string>& lines, std::size_t from,
                                                   const std::string& part) {
    std::lock_guard lock(logLinesMutex());
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(part) != std::string::npos) {
            return i;
        }
    }
    return std::nullopt;
}

// Whether a line captured at or after `from` holds the text.
inline bool loggedSince(const std::vector<std::string>& lines, std::size_t from, const std::string& part) {
    return firstLoggedSince(lines, from, part).has_value();
}

// Creates the process-wide log with a writer that fills lines; undo with Log::resetForTesting().
inline void captureLogLines(std::vector<std::string>& lines) {
    Log::create()->addWriter<LogLinesWriter>(lines);
}

// Keeps log lines written from any thread.
class SharedLogLines : public Log::Writer {
public:
    void write(int, const std::string& message) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(message);
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Whether a line holds the text anywhere.
    bool contains(const std::string& part) const {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // How many lines begin with the prefix.
    int count(const std::string& prefix) const {
        const auto all = lines();
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
