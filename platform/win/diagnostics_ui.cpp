#include "platform/win/diagnostics_ui.h"

#include <QDebug>

void HeadlessDiagnosticsUi::waitForAttempt(const QFuture<void>& attempt) {
    QFuture<void> copy = attempt;
    copy.waitForFinished();
}

void HeadlessDiagnosticsUi::showConnectError(const QString& text) {
    qWarning().noquote() << "Diagnostics connection error:" << text;
}

void HeadlessDiagnosticsUi::reportServerError(const QString& text) {
    qWarning().noquote() << "Diagnostics server error:" << text;
}
