#include "app/message_dialog.h"

#include "app/error_interface.h"
#include "core/log.h"

namespace {

void logQuestion(const QString& title, const QString& text) {
    if (hasLog()) {
        logInfo(QStringLiteral("Question: [%1] %2").arg(title, text).toStdString());
    }
}

}  // namespace

MessageDialog::MessageDialog(QObject* parent) : QObject(parent) {
    connect(this, &MessageDialog::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

MessageDialog* MessageDialog::question(const QString& title, const QString& text,
                                       const QString& informativeText) {
    logQuestion(title, text);
    auto* dialog = new MessageDialog;
    dialog->title_ = title;
    dialog->message_ = text + QStringLiteral("\n\n") + informativeText;
    dialog->buttonLeftText_ = tr("Yes");
    dialog->buttonRightText_ = tr("No");
    return dialog;
}

MessageDialog* MessageDialog::create(const QString& title, const QString& message, const QString& subBodyText,
                                     const QString& buttonLeftText, const QString& buttonRightText,
                                     bool leftButtonActive) {
    logQuestion(title, message);
    auto* dialog = new MessageDialog;
    dialog->title_ = title;
    dialog->message_ = message;
    dialog->subBodyText_ = subBodyText;
    dialog->buttonLeftText_ = buttonLeftText;
    dialog->buttonRightText_ = buttonRightText;
    dialog->leftButtonActive_ = leftButtonActive;
    dialog->rightButtonAccepts_ = true;
    return dialog;
}

void MessageDialog::show() {
    if (shown_) {
        return;
    }
    shown_ = true;
    DialogCallback* callback = ErrorInterface::instance()->showDialog(
        title_, message_, static_cast<int>(DialogSeverity::Info), buttonLeftText_, buttonRightText_,
        leftButtonActive_, subBodyText_);
    connect(callback, &DialogCallback::leftButtonClicked, this, [this] { answer(!rightButtonAccepts_); });
    connect(callback, &DialogCallback::rightButtonClicked, this, [this] { answer(rightButtonAccepts_); });
    connect(callback, &DialogCallback::dismissed, this, &MessageDialog::onDismissed);
}

void MessageDialog::answer(bool accept) {
    // One answer per dialog: a second press before the view closes it changes nothing.
    if (wasAccepted_ || wasRejected_) {
        return;
    }
    if (accept) {
        wasAccepted_ = true;
        emit accepted();
    } else {
        wasRejected_ = true;
        emit rejected();
    }
}

void MessageDialog::onDismissed() {
    answer(false);
    emit dismissed();
}
