#pragma once

#include "core/log.h"

// Sends log lines to Qt's message output, at the Qt type matching the level.
class ConsoleLog final : public Log::Writer {
public:
    void write(int level, const std::string& message) override;

    // True while this thread is inside ConsoleLog::write. The Qt message
    // handler uses it to keep a console line from being logged a second time
    // (and from recursing back into the console writer).
    static bool isWritingOnThisThread();
};
