#include "app/qml_console_log.h"

#include <QString>
#include <stdexcept>

#include "app/morvane_app.h"

void QmlConsoleLog::addFilter(const std::string& filter) {
    if (started_) {
        throw std::logic_error("Filters cannot be set after log starts");
    }
    filters_.push_back(filter);
}

std::string QmlConsoleLog::formatLine(int level, const std::string& message) const {
    if (!filters_.empty()) {
        bool passes = false;
        for (const auto& filter : filters_) {
            if (message.find(filter) != std::string::npos) {
                passes = true;
                break;
            }
        }
        if (!passes) {
            return {};
        }
    }
    const char* colour = level == Log::Error ? "red" : level == Log::Warning ? "orange" : "";
    // Log lines carry service data (URLs, names, replies); the console shows
    // them as text, never as markup.
    std::string escaped;
    escaped.reserve(message.size());
    for (const char c : message) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return std::string("<font color='") + colour + "'>[" + Log::levelName(level) + "] " + escaped + "</font>";
}

void QmlConsoleLog::write(int level, const std::string& message) {
    started_ = true;
    const std::string line = formatLine(level, message);
    if (line.empty()) {
        return;
    }
    if (MorvaneApp* app = appInstance.load()) {
        emit app->newLogLine(QString::fromStdString(line));
    }
}
