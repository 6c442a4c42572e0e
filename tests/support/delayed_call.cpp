#include "tests/support/delayed_call.h"

#include <QTimer>

namespace testing_support {
namespace {

void callAt(QObject* context, std::chrono::steady_clock::time_point due, std::function<void()> action) {
    const auto left = due - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
        action();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left);
    QTimer::singleShot(wait, Qt::PreciseTimer, context, [context, due, action = std::move(action)]() mutable {
        callAt(context, due, std::move(action));
    });
}

}  // namespace

void callAfterAtLeast(QObject* context, std::chrono::milliseconds delay, std::function<void()> action) {
    callAt(context, std::chrono::steady_clock::now() + delay, std::move(action));
}

}  // namespace testing_support
