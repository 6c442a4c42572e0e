#pragma once

#include "platform/win/diagnostics_ui.h"

// The diagnostics link's boxes: a modal progress box while it connects and
// critical boxes for its errors.
class DiagnosticsBoxes final : public DiagnosticsUi {
public:
    void waitForAttempt(const QFuture<void>& attempt) override;
    void showConnectError(const QString& text) override;
    // Posts the box to the GUI thread while the application object exists.
    void reportServerError(const QString& text) override;
};
