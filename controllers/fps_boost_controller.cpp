#include "controllers/fps_boost_controller.h"

#include <QJSEngine>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "performance/system_tweaks.h"
#include "platform/win/exit_windows.h"

namespace {
FpsBoostController* fpsBoostControllerInstance = nullptr;
const QString perfCountersProperty = QStringLiteral("disableWinPerfCounters");

void showHostError(const QString& title, const QString& message) {
    if (auto* host = controllersHost()) {
        host->showError(title, message);
    }
}
}  // namespace

FpsBoostController::FpsBoostController(QObject* parent)
    : AsyncController(parent), disableWinPerfCounters_(isPerformanceCountersDisabled()) {}

FpsBoostController::~FpsBoostController() {
    if (fpsBoostControllerInstance == this) {
        fpsBoostControllerInstance = nullptr;
    }
}

FpsBoostController* FpsBoostController::create(QQmlEngine*, QJSEngine*) {
    if (!fpsBoostControllerInstance) {
        fpsBoostControllerInstance = new FpsBoostController(nullptr);
    }
    return fpsBoostControllerInstance;
}

void FpsBoostController::setDisableWinPerfCounters(bool disable) {
    applyWritten(disable, setPerformanceCountersDisabled(disable));
}

void FpsBoostController::applyWritten(bool disable, bool written) {
    if (!written) {
        logError(boost::format("[FpsBoost] Cannot write the performance counters' switch (%1%)") % disable);
        showHostError(tr("Error"), tr("Could not change the Windows performance counters setting."));
        return;
    }
    if (disableWinPerfCounters_ != disable) {
        disableWinPerfCounters_ = disable;
        emit disableWinPerfCountersChanged(disable);
    }
}

std::function<QVariant()> FpsBoostController::blockingPartOf(const QString& property, const QVariant& value) {
    if (property != perfCountersProperty || !value.isValid()) {
        return {};
    }
    const bool disable = value.toBool();
    return [disable] { return QVariant(setPerformanceCountersDisabled(disable)); };
}

void FpsBoostController::finishWrite(const QString& property, const QVariant& value,
                                     const QVariant& blockingResult) {
    if (property == perfCountersProperty && blockingResult.isValid()) {
        applyWritten(value.toBool(), blockingResult.toBool());
        return;
    }
    AsyncController::finishWrite(property, value, blockingResult);
}

void FpsBoostController::restartComputer() {
    if (exitWindowsEx(exit_windows::reboot, exit_windows::reasonMajorApplication) == 0) {
        logError("[FpsBoost] The restart of the computer was refused");
        showHostError(tr("Error"), tr("Could not restart the computer. Please restart it yourself."));
    }
}
