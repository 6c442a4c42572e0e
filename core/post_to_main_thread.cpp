#include "core/post_to_main_thread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>

#include "core/log.h"

namespace {

std::atomic<int> pendingPosts{0};

// A posted function must not throw into the event loop, which cannot unwind
// through Qt's code; the failure is logged and the loop goes on.
void runGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        if (hasLog()) {
            logError("[postToMainThread] Posted call failed: {}", e.what());
        }
    } catch (...) {
        if (hasLog()) {
            logError("[postToMainThread] Posted call failed with an unknown exception");
        }
    }
}

}  // namespace

void postToMainThread(QObject* context, std::function<void()> fn) {
    if (!context || !fn) {
        return;
    }
    auto* app = QCoreApplication::instance();
    if (!app) {
        // No event loop will ever run the call.
        if (hasLog()) {
            logError("[postToMainThread] No application instance; call dropped");
        }
        return;
    }

    // The timer is moved before anything is connected, so from here on only the
    // GUI thread touches it and the function.
    auto* timer = new QTimer;
    timer->moveToThread(app->thread());
    timer->setSingleShot(true);
    ++pendingPosts;
    QObject::connect(timer, &QObject::destroyed, [] { --pendingPosts; });

    QObject::connect(
        timer, &QTimer::timeout, timer,
        [guard = QPointer<QObject>(context), fn = std::move(fn)] {
            if (guard) {
                runGuarded(fn);
            }
        },
        Qt::DirectConnection);
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater, Qt::DirectConnection);
    QMetaObject::invokeMethod(timer, "start", Qt::QueuedConnection, Q_ARG(int, 0));
}

int pendingMainThreadPosts() {
    return pendingPosts.load();
}
