#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <deque>

// The severity of dialogs, notifications, toasts and snack bars.
enum class DialogSeverity : int { Success = 0, Info = 1, Warning = 2, Error = 3 };

// "success", "info", "warning", "error"; the empty text for any other value.
QString dialogSeverityName(int severity);

// What a requester of a dialog gets back: the user's answer as signals. It
// deletes itself once dismissed has been emitted.
class DialogCallback : public QObject {
    Q_OBJECT
public:
    explicit DialogCallback(QObject* parent);

signals:
    // The dialog is on screen now.
    void shown();
    // The dialog has closed, or was refused; always the last signal.
    void dismissed();
    void leftButtonClicked();
    void rightButtonClicked();
};

// The one channel through which native code asks the window to tell the user
// something. Draws nothing: the view observes its signals, shows one dialog at
// a time and reports button presses and the dialog's close back. GUI thread only.
class ErrorInterface : public QObject {
    Q_OBJECT
public:
    // Dialogs that may wait behind the one on screen.
    static constexpr std::size_t MaxQueuedDialogs = 5;

    // The process-wide hub, created on the first call and kept for the process's life.
    static ErrorInterface* instance();

    explicit ErrorInterface(QObject* parent = nullptr);

    // Shows the dialog now or queues it; connect to the result for the answer.
    // Empty button texts mean no button.
    DialogCallback* showDialog(const QString& title, const QString& message, int severity,
                               const QString& leftButtonText, const QString& rightButtonText,
                               bool leftButtonActive, const QString& subBodyText = QString());

    // The view: the dialog on screen has closed, for whatever reason.
    Q_INVOKABLE void dismissed();
    Q_INVOKABLE void leftButtonClicked();
    Q_INVOKABLE void rightButtonClicked();
    Q_INVOKABLE void notifyUserMessageShown(qlonglong msg_id);
    Q_INVOKABLE void dontShowUserMessageAnymore(qlonglong msg_id);

signals:
    void displayDialog(QString title, QString message, QString severity, QString buttonLeftText,
                       QString buttonRightText, bool leftButtonActive, QString subBodyText);
    void displayNotification(QString title, QString message, QString severity);
    void displayCsat(QString connection_id, QString app_name, QString app_id);
    void displayFsRemoved(int app_id, QString app_name, QString app_categ, QString fs_name,
                          QString fs_country_code);
    void displayFsUnavailable(int app_id, QString app_name, QString app_categ, QString fs_name,
                              QString fs_country_code);
    void displayCustomServerRemoved(int app_id, QString app_name, QString app_categ, QString cs_name);
    void displayToast(QString title, QString message, QString severity);
    void displaySnackbar(QString title, QString message, QString severity);
    void displayAsiaAutomaticFSDialog();
    void userMessageAdded(qlonglong msg_id, QJsonObject msg);
    void userMessageUpdated(qlonglong msg_id, QJsonObject msg);
    void userMessageRemoved(qlonglong msg_id);
    void reuseDetected();
    void trafficShaperDisabledForDrWebConfict();

private:
    struct QueuedDialog {
        QString title;
        QString message;
        int severity = 0;
        QString leftButtonText;
        QString rightButtonText;
        bool leftButtonActive = false;
        QString subBodyText;
        QPointer<DialogCallback> callback;
    };

    void display(const QueuedDialog& dialog);
    void displayNext();

    // Guarded: a requester may delete its callback while the dialog is up.
    QPointer<DialogCallback> current_;
    // A dialog is on screen, whether or not its callback still exists.
    bool showing_ = false;
    bool dismissing_ = false;
    std::deque<QueuedDialog> queue_;
};
