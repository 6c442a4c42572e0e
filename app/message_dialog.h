#pragma once

#include <QObject>
#include <QString>

// A two-button question for the native side. Shown through the message hub,
// answered by exactly one of accepted or rejected, then dismissed, after which
// it deletes itself. GUI thread only.
class MessageDialog : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE explicit MessageDialog(QObject* parent = nullptr);

    // "Yes" (left) accepts, "No" rejects; the message is text, two line feeds
    // and informativeText.
    static MessageDialog* question(const QString& title, const QString& text, const QString& informativeText);
    // The right button accepts, the left one rejects.
    static MessageDialog* create(const QString& title, const QString& message, const QString& subBodyText,
                                 const QString& buttonLeftText, const QString& buttonRightText,
                                 bool leftButtonActive);

    // Hands the dialog to the hub; later calls do nothing.
    void show();

signals:
    void dismissed();
    void accepted();
    void rejected();

private:
    void answer(bool accept);
    void onDismissed();

    bool shown_ = false;
    bool wasAccepted_ = false;
    bool wasRejected_ = false;
    QString title_;
    QString message_;
    QString buttonLeftText_;
    QString buttonRightText_;
    bool leftButtonActive_ = true;
    QString subBodyText_;
    bool rightButtonAccepts_ = false;
};
