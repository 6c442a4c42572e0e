#pragma once

#include <algorithm>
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

private:
    struct Writer : Log::Writer {
        void write(int level, const std::string& message) override {
            std::lock_guard lock(mutex);
            lines.push_back({level, message});
        }
        mutable std::mutex mutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<Writer> writer_;
};

}  // namespace testing_support
