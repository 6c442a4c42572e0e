#include "app/morvane_app.h"
#include "controllers/diagnostics_controller.h"
#include "core/log.h"
#include "diagnostics/diagnostics_targets.h"
#include "diagnostics/speedtest_settings.h"
#include "service/remote_config.h"

DiagnosticsConfig MorvaneApp::diagnosticsConfig() const {
    DiagnosticsConfig config = diagnosticsConfig_;
    // The machine's own resolvers may be outside what this run may reach: a file of the
    // command line names the ones to measure instead.
    if (!commandLine_.resolvConf.empty()) {
        config.resolvConf = QString::fromStdString(commandLine_.resolvConf);
    }
    return config;
}

void MorvaneApp::applyDiagnosticsTargets(const RemoteConfig* remote) {
    std::optional<DiagnosticsTargets> targets;
    const std::optional<QString> block = remote ? remote->diagnosticsTargets() : std::nullopt;
    if (!block) {
        logInfo("[Diagnostics] The service names no targets; the built-in ones stay");
    } else if (auto reading = readDiagnosticsTargets(*block); !reading.targets) {
        logWarning("[Diagnostics] The service's targets cannot be used (" + reading.error.toStdString() +
                   "); the built-in ones stay");
    } else {
        targets = std::move(reading.targets);
    }
    DiagnosticsConfig config;
    SpeedtestSettings speedtest = speedtestSettings();
    const SpeedtestSettings builtIn;
    speedtest.configUrl = builtIn.configUrl;
    speedtest.primaryServersUrl = builtIn.primaryServersUrl;
    speedtest.secondaryServersUrl = builtIn.secondaryServersUrl;
    if (targets) {
        ::applyDiagnosticsTargets(*targets, config);
        ::applyDiagnosticsTargets(*targets, speedtest);
        logInfo("[Diagnostics] Targets of the service: internet " +
                targets->internetHost.value_or(QStringLiteral("(built-in)")).toStdString() + ", scan " +
                config.scanTargetHost.toStdString() + ", route probe " + config.routeProbeHost.toStdString() +
                ", " + std::to_string(config.dnsServices.size()) + " resolvers");
    }
    diagnosticsConfig_ = config;
    setServiceSpeedtestSettings(speedtest);
    applyDiagnosticsControllerTargets(targets ? &*targets : nullptr);
}
