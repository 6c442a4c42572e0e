#pragma once

#include <QObject>
#include <QTest>
#include <QTimer>
#include <chrono>

namespace testing_support {

// Returns once every timer of this thread due within `span` from now has fired, and what each ran
// at once with it has run: the event loop fires timers in the order of their deadlines, and a
// precise timer of `span` started now is due after all of them. For showing that something a
// timer would bring does not come, without guessing how long to wait for it. A timer of Qt's
// default coarse kind may fire up to 5 % past its interval: `span` leaves room for that. False
// when the fence never fired (the event loop held up for a minute).
inline bool waitPastTimersDue(std::chrono::milliseconds span) {
    bool passed = false;
    QObject context;
    QTimer::singleShot(span, Qt::PreciseTimer, &context, [&passed] { passed = true; });
    const auto limit = span + std::chrono::minutes(1);
    return QTest::qWaitFor([&passed] { return passed; }, static_cast<int>(limit.count()));
}

}  // namespace testing_support
