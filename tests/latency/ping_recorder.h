#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <optional>
#include <vector>

#include "latency/pinger.h"

// Collects every result of one pinger in the order it arrived.
class PingRecorder {
public:
    struct Result {
        std::optional<int> rtt;  // set for success
        QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    };

    explicit PingRecorder(Pinger* pinger) {
        QObject::connect(pinger, &Pinger::success, &context_, [this](int rtt) { results.push_back({rtt}); });
        QObject::connect(pinger, &Pinger::failed, &context_, [this](QAbstractSocket::SocketError ec) {
            results.push_back({std::nullopt, ec});
        });
    }

    // Runs the event loop until count results are in; a generous limit only keeps a broken test from hanging.
    bool waitFor(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        QElapsedTimer clock;
        clock.start();
        while (results.size() < count && clock.elapsed() < limit.count()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return results.size() >= count;
    }

    // Waits for count results, then a while longer: true when exactly count arrived, nothing after them.
    bool waitForOnly(std::size_t count, std::chrono::milliseconds quiet) {
        if (!waitFor(count)) {
            return false;
        }
        settle(quiet);
        return results.size() == count;
    }

    // Runs the event loop for a while, so that anything still due can arrive.
    static void settle(std::chrono::milliseconds span) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < span.count()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<Result> results;

private:
    QObject context_;
};
