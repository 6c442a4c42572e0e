#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// The main window's blur cover as native code sees it: each call emits its
// signal on a later turn of the GUI thread's event loop, in call order.
class BlurInterface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The one process-wide instance, made on the first call (GUI thread).
    static BlurInterface* instance();
    // QML's singleton is the same instance; the program keeps ownership.
    static BlurInterface* create(QQmlEngine*, QJSEngine*);

    // Shows the cover with a status text and a progress text.
    void show(const QString& text, const QString& progress);
    // Takes the cover away.
    void hide();
    // Replaces the progress text; finished marks the work as done.
    void setProgress(const QString& progress, bool finished);

signals:
    void displayBlur(QString initialStatusText, QString initialStatusProgress = QString());
    void hideBlur();
    void updateProgress(QString newStatusProgress, bool isFinished);

private:
    BlurInterface() = default;
};
