#pragma once

#include <string>
#include <vector>

#include "core/log.h"

// Keeps the text of every log line, for tests that check what was logged.
class LogLinesWriter : public Log::Writer {
public:
    explicit LogLinesWriter(std::vector<std::string>& lines) : lines_(lines) {}
    void write(int, const std::string& message) override { lines_.push_back(message); }

private:
    std::vector<std::string>& lines_;
};

// Creates the process-wide log with a writer that fills lines; undo with Log::resetForTesting().
inline void captureLogLines(std::vector<std::string>& lines) {
    Log::create()->addWriter<LogLinesWriter>(lines);
}
