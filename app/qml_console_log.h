#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "core/log.h"

// Feeds the in-app log window: coloured HTML lines with the message escaped,
// optionally only those that contain one of the filters.
class QmlConsoleLog final : public Log::Writer {
public:
    // Throws std::logic_error once the first line has been written.
    void addFilter(const std::string& filter);

    void write(int level, const std::string& message) override;

    // The HTML line for a message, or an empty text when the filters drop it.
    std::string formatLine(int level, const std::string& message) const;

private:
    std::atomic<bool> started_{false};
    std::vector<std::string> filters_;
};
