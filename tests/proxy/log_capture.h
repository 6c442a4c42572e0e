#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/log.h"

namespace testing_support {

// A process-wide log for the life of the object that keeps every line.
class LogCapture {
public:
    struct Line {
        int level;
        std::string text;
    };

    LogCapture() : writer_(std::make_shared<Writer>()) {
        Log::resetForTesting();
        Log::create()->addWriter(writer_);
    }
    ~LogCapture() { Log::resetForTesting(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard lock(writer_->mutex);
        return writer_->lines;
    }
    int count(const std::string& text) const {
        const auto all = lines();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const Line& line) { return line.text == text; }));
    }
    bool has(int level, const std::string& text) const {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const Line& line) { return line.level == level && line.text == text; });
    }

    // Waits until at least `expected` lines hold the text, or the time is up; returns how many do. A
    // thread may log what it did only after the effect was seen elsewhere.
    int wait_for_lines_containing(const std::string& part, int expected,
                                  std::chrono::milliseconds timeout) const {
        std::unique_lock lock(writer_->mutex);
        int found = 0;
        writer_->written.wait_for(lock, timeout, [&] {
            found = static_cast<int>(
                std::count_if(writer_->lines.begin(), writer_->lines.end(),
                              [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
            return found >= expected;
        });
        return found;
    }

private:
    struct Writer : Log::Writer {
        void write(int level, const std::string& message) override {
            {
                std::lock_guard lock(mutex);
                lines.push_back({level, message});
            }
            written.notify_all();
        }
        mutable std::mutex mutex;
        mutable std::condition_variable written;
        std::vector<Line> lines;
    };
    std::shared_ptr<Writer> writer_;
};

}  // namespace testing_support
