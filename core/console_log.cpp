#include "core/console_log.h"

#include <QMessageLogger>

namespace {
thread_local bool writingToConsole = false;

struct WritingGuard {
    WritingGuard() { writingToConsole = true; }
    ~WritingGuard() { writingToConsole = false; }
};
}  // namespace

bool ConsoleLog::isWritingOnThisThread() {
    return writingToConsole;
}

void ConsoleLog::write(int level, const std::string& message) {
    const QMessageLogger logger(nullptr, 0, nullptr);
    const char* text = message.c_str();
    WritingGuard guard;
    switch (level) {
        case Log::Error:
            logger.critical("%s", text);
            break;
        case Log::Warning:
            logger.warning("%s", text);
            break;
        case Log::Notice:
        case Log::Info:
            logger.info("%s", text);
            break;
        case Log::Debug:
            logger.debug("%s", text);
            break;
        default:
            break;
    }
}
