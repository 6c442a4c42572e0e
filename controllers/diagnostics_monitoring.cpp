// The monitoring switch, the cloud endpoint and the log of the diagnostics controller.
#include "controllers/diagnostics_controller.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"

void DiagnosticsController::setEnabled(bool val) {
    if (val == enabled_) {
        return;
    }
    // The flag changes before the signal, so a handler that sets the same value again returns at
    // the check above.
    enabled_ = val;
    emit enabledChanged(val);
    if (val) {
        startMonitoring();
    } else {
        stopMonitoring();
    }
}

void DiagnosticsController::resetEnabled() {
    if (enabled_) {
        // Going through the property runs setEnabled, so the signal, the log line and the stopping
        // of the servers follow as for any other write.
        setProperty("enabled", false);
    }
}

void DiagnosticsController::setAwsEndpoint(QString val) {
    if (val == awsEndpoint_) {
        return;
    }
    // Without a store the endpoint still changes for this run, but is not kept.
    if (settingsStore_) {
        static_cast<void>(settingsStore_->internet_diagnostic.aws_endpoint2.write(val));
    }
    awsEndpoint_ = val;
    emit awsEndpointChanged(val);
}

void DiagnosticsController::resetAwsEndpoint() {
    if (!awsEndpoint_.isEmpty()) {
        setProperty("awsEndpoint", QString());
    }
}

void DiagnosticsController::startMonitoring() {
    addLogLine(tr("Monitoring started"), QString());
    for (DiagnosticServer* server : std::as_const(servers_)) {
        // A server switched off on its own stays off when monitoring starts.
        if (server->enabled()) {
            server->start();
        }
    }
}

void DiagnosticsController::stopMonitoring() {
    addLogLine(tr("Monitoring stopped"), QString());
    for (DiagnosticServer* server : std::as_const(servers_)) {
        if (server->enabled()) {
            server->stop();
        }
    }
}

void DiagnosticsController::addLogLine(const QString& message, const QString& server) {
    if (hasLog()) {
        logDebug("[Diagnostics] " + message.toStdString());
    }
    // The controller is the line's parent, so pointers handed out through log and the signals do
    // not outlive the controller.
    auto* line = config_.now ? new DiagnosticsLogLine(message, server, config_.now(), this)
                             : new DiagnosticsLogLine(message, server, this);
    emit logMessage(line);  // its handlers see log without the new line
    logLines_.append(line);
    emit logChanged(logLines_);
}
