#include "app/error_interface.h"

#include <QTimer>
#include <utility>

#include "app/morvane_app.h"
#include "core/log.h"
#include "service/user_messages_receiver.h"

QString dialogSeverityName(int severity) {
    switch (severity) {
        case static_cast<int>(DialogSeverity::Success):
            return QStringLiteral("success");
        case static_cast<int>(DialogSeverity::Info):
            return QStringLiteral("info");
        case static_cast<int>(DialogSeverity::Warning):
            return QStringLiteral("warning");
        case static_cast<int>(DialogSeverity::Error):
            return QStringLiteral("error");
        default:
            return QString();
    }
}

DialogCallback::DialogCallback(QObject* parent) : QObject(parent) {
    connect(this, &DialogCallback::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

ErrorInterface* ErrorInterface::instance() {
    // Never deleted: QML and late callers may still reach it while the process winds down.
    static ErrorInterface* const hub = new ErrorInterface;
    return hub;
}

ErrorInterface::ErrorInterface(QObject* parent) : QObject(parent) {}

DialogCallback* ErrorInterface::showDialog(const QString& title, const QString& message, int severity,
                                           const QString& leftButtonText, const QString& rightButtonText,
                                           bool leftButtonActive, const QString& subBodyText) {
    auto* callback = new DialogCallback(this);
    QueuedDialog dialog{title,           message,          severity,    leftButtonText,
                        rightButtonText, leftButtonActive, subBodyText, callback};
    if (!showing_) {
        display(dialog);
    } else if (queue_.size() < MaxQueuedDialogs) {
        queue_.push_back(std::move(dialog));
    } else {
        if (hasLog()) {
            logError("Max number of queued dialogs reached, discarding {} - {}", title.toStdString(),
                     message.toStdString());
        }
        // The requester connects after this returns, so the refusal comes on the next turn.
        QTimer::singleShot(0, callback, [callback] { emit callback->dismissed(); });
    }
    return callback;
}

void ErrorInterface::display(const QueuedDialog& dialog) {
    // Current before the signals: a view that answers at once, or a requester that asks
    // again from its shown handler, must find this dialog on screen.
    showing_ = true;
    current_ = dialog.callback;
    emit displayDialog(dialog.title, dialog.message, dialogSeverityName(dialog.severity),
                       dialog.leftButtonText, dialog.rightButtonText, dialog.leftButtonActive,
                       dialog.subBodyText);
    if (dialog.callback && current_ == dialog.callback) {
        emit dialog.callback->shown();
    }
}

void ErrorInterface::displayNext() {
    if (showing_ || queue_.empty()) {
        return;
    }
    const QueuedDialog next = std::move(queue_.front());
    queue_.pop_front();
    display(next);
}

void ErrorInterface::dismissed() {
    if (!showing_ || dismissing_) {
        return;
    }
    // Still showing while the requester hears of it, so a dialog it asks for now waits its turn.
    dismissing_ = true;
    const QPointer<DialogCallback> callback = std::exchange(current_, nullptr);
    if (callback) {
        emit callback->dismissed();
    }
    dismissing_ = false;
    showing_ = false;
    displayNext();
}

void ErrorInterface::leftButtonClicked() {
    if (current_) {
        emit current_->leftButtonClicked();
    }
}

void ErrorInterface::rightButtonClicked() {
    if (current_) {
        emit current_->rightButtonClicked();
    }
}

namespace {

// The signed-in session's receiver; before sign-in and after logout there is none,
// and the window's reports about messages have nowhere to go.
UserMessagesReceiver* sessionUserMessages() {
    const MorvaneApp* app = appInstance.load();
    return app != nullptr ? app->userMessagesReceiver() : nullptr;
}

}  // namespace

void ErrorInterface::notifyUserMessageShown(qlonglong msg_id) {
    if (auto* receiver = sessionUserMessages()) {
        receiver->mark_shown(msg_id);
    }
}

void ErrorInterface::dontShowUserMessageAnymore(qlonglong msg_id) {
    if (auto* receiver = sessionUserMessages()) {
        receiver->markSeen(msg_id);
    }
}
