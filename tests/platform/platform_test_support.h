#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/log.h"
#include "platform/win/message_box.h"

// The log for one test: keeps every line with its level.
class LogCapture {
public:
    struct Line {
        int level;
        std::string text;
    };

    LogCapture() {
        Log::resetForTesting();
        Log::create()->addWriter(std::make_shared<Writer>(*this));
    }
    ~LogCapture() { Log::resetForTesting(); }

    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool contains(int level, const std::string& text) const {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const Line& line) { return line.level == level && line.text == text; });
    }
    int count(const std::string& text) const {
        const auto all = lines();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const Line& line) { return line.text == text; }));
    }

private:
    class Writer : public Log::Writer {
    public:
        explicit Writer(LogCapture& capture) : capture_(capture) {}
        void write(int level, const std::string& message) override {
            std::lock_guard lock(capture_.mutex_);
            capture_.lines_.push_back({level, message});
        }

    private:
        LogCapture& capture_;
    };

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// Message boxes answered from a script (No, or OK, once the script is used up).
class ScriptedMessageBoxes : public MessageBoxPresenter {
public:
    struct Shown {
        QString title;
        QString text;
        MessageBoxIcon icon;
        MessageBoxButtons buttons;
    };

    MessageBoxAnswer show(const QString& title, const QString& text, MessageBoxIcon icon,
                          MessageBoxButtons buttons) override {
        shown.push_back({title, text, icon, buttons});
        if (!answers.empty()) {
            const MessageBoxAnswer answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        return buttons == MessageBoxButtons::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    }

    std::vector<MessageBoxAnswer> answers;
    std::vector<Shown> shown;
};
