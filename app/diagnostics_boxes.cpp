#include "app/diagnostics_boxes.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMessageBox>

#include "app/morvane_app.h"
#include "core/post_to_main_thread.h"

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("Diagnostics", text);
}

void showCritical(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text);
    box.exec();
}

}  // namespace

void DiagnosticsBoxes::waitForAttempt(const QFuture<void>& attempt) {
    QMessageBox box(QMessageBox::Information, translated("Connecting..."),
                    translated("Connecting to the diagnostics server..."), QMessageBox::Cancel);
    auto* watcher = new QFutureWatcher<void>();
    QObject::connect(watcher, &QFutureWatcher<void>::finished, &box, [&box] { box.done(0); });
    watcher->setFuture(attempt);
    if (!attempt.isFinished()) {
        box.exec();
    }
    watcher->deleteLater();
}

void DiagnosticsBoxes::showConnectError(const QString& text) {
    showCritical(translated("Diagnostics connection error"), text);
}

void DiagnosticsBoxes::reportServerError(const QString& text) {
    if (MorvaneApp* app = appInstance.load()) {
        postToMainThread(app, [text] { showCritical(translated("Diagnostics server error"), text); });
    }
}
