#pragma once

#include <QFuture>
#include <QString>
#include <memory>

// What the diagnostics link shows the user. The application supplies boxes;
// the engine and the tests run with an implementation that shows nothing.
class DiagnosticsUi {
public:
    virtual ~DiagnosticsUi() = default;
    // Shows "Connecting..." on the GUI thread until the attempt ends or the user cancels.
    virtual void waitForAttempt(const QFuture<void>& attempt) = 0;
    // Shows why the connection could not be made; blocks until the user has read it.
    virtual void showConnectError(const QString& text) = 0;
    // Tells that a write to the server failed; called on the link's sender thread.
    virtual void reportServerError(const QString& text) = 0;
};

// Waits for the attempt without a window and writes the errors to Qt's warning output.
class HeadlessDiagnosticsUi final : public DiagnosticsUi {
public:
    void waitForAttempt(const QFuture<void>& attempt) override;
    void showConnectError(const QString& text) override;
    void reportServerError(const QString& text) override;
};
