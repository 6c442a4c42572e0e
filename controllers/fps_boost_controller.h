#pragma once

#include <QtQml/qqmlregistration.h>

#include "controllers/async_controller.h"

class QJSEngine;
class QQmlEngine;

// The performance boost as the game page needs it so far: the switch that turns the
// system's performance counters off, and the restart that some tweaks wait for.
class FpsBoostController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool disableWinPerfCounters READ disableWinPerfCounters WRITE setDisableWinPerfCounters NOTIFY
                   disableWinPerfCountersChanged)
public:
    explicit FpsBoostController(QObject* parent);
    ~FpsBoostController() override;
    // QML's one instance: the process-wide controller, made on first use.
    static FpsBoostController* create(QQmlEngine*, QJSEngine*);

    // Read from the system once and then kept: the value changes only through this controller.
    bool disableWinPerfCounters() const { return disableWinPerfCounters_; }
    // Writes the system value; a failed write keeps the old state and is shown as an error.
    void setDisableWinPerfCounters(bool disable);

    // Asks the system to restart now; a refusal is shown as an error.
    Q_INVOKABLE void restartComputer();

signals:
    void disableWinPerfCountersChanged(bool value);

protected:
    std::function<QVariant()> blockingPartOf(const QString& property, const QVariant& value) override;
    void finishWrite(const QString& property, const QVariant& value, const QVariant& blockingResult) override;

private:
    void applyWritten(bool disable, bool written);

    bool disableWinPerfCounters_ = false;
};
