#include "controllers/async_controller.h"

#include <QFutureWatcher>
#include <QQuickItem>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "core/log.h"

AsyncController::AsyncController(QObject* parent) : QObject(parent) {}

std::function<QVariant()> AsyncController::blockingPartOf(const QString&, const QVariant&) {
    return {};
}

void AsyncController::finishWrite(const QString& property, const QVariant& value, const QVariant&) {
    // A failed conversion or a read-only property leaves the value as it was, silently.
    setProperty(property.toUtf8().constData(), value);
}

void AsyncController::asyncSetProperty(const QString& property, const QVariant& value, QQuickItem* item) {
    auto* watcher = new QFutureWatcher<QVariant>();
    const QPointer<QQuickItem> guarded(item);
    // Connected before the task starts, so that even the quickest write is handed back.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, property, value, guarded] {
        QVariant blockingResult;
        if (!watcher->future().isCanceled() && watcher->future().resultCount() > 0) {
            blockingResult = watcher->future().result();
        }
        watcher->deleteLater();
        onAsyncChangeFinished(property, value, blockingResult, guarded);
    });
    std::function<QVariant()> blocking = blockingPartOf(property, value);
    watcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [blocking = std::move(blocking)]() -> QVariant {
            if (!blocking) {
                return {};
            }
            try {
                return blocking();
            } catch (const std::exception& e) {
                logWarning("[AsyncController] A write failed: {}", e.what());
            } catch (...) {
                logWarning("[AsyncController] A write failed");
            }
            return {};
        }));
    ++pendingChanges_;
}

void AsyncController::onAsyncChangeFinished(const QString& property, const QVariant& value,
                                            const QVariant& blockingResult,
                                            const QPointer<QQuickItem>& item) {
    try {
        finishWrite(property, value, blockingResult);
    } catch (const std::exception& e) {
        // The control is handed back as after any other write.
        logWarning("[AsyncController] Writing {} failed: {}", property.toStdString(), e.what());
    }
    --pendingChanges_;
    if (!item || pendingChanges_ != 0) {
        return;
    }
    item->setEnabled(true);
    auto* handler = item->findChild<QQuickItem*>(QStringLiteral("AsyncChangeHandler"));
    if (!handler) {
        return;
    }
    if (auto* indicator = handler->property("loadIndicator").value<QQuickItem*>()) {
        indicator->setVisible(false);
    }
}
