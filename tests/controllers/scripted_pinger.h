#pragma once

#include <QTimer>
#include <deque>
#include <optional>

#include "latency/pinger.h"

namespace controllers_testing {

// Answers each ping from a script of round trips (empty: the ping fails), after the event loop turns.
class ScriptedPinger : public Pinger {
public:
    ScriptedPinger(std::deque<std::optional<int>> script, QObject* parent)
        : Pinger(parent), script_(std::move(script)) {}
    void ping(const QHostAddress&, std::chrono::milliseconds) override {
        std::optional<int> answer;
        if (!script_.empty()) {
            answer = script_.front();
            script_.pop_front();
        }
        QTimer::singleShot(0, this, [this, answer] {
            if (answer) {
                emit success(*answer);
            } else {
                emit failed(QAbstractSocket::SocketTimeoutError);
            }
        });
    }

private:
    std::deque<std::optional<int>> script_;
};

}  // namespace controllers_testing
