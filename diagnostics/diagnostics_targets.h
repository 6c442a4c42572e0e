#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "diagnostics/diagnostics_config.h"

struct DiagnosticServerConfig;
struct SpeedtestSettings;

// The hosts the service names for the diagnostics of its deployment: the block
// "win_diagnostics_targets" of its remote configuration. A member the block leaves
// out keeps the built-in default.
struct DiagnosticsTargets {
    std::optional<QString> internetHost;  // the Internet card's target
    // Where the gateway finder and the interface probes connect to learn the route.
    std::optional<QString> routeProbeHost;
    std::optional<std::uint16_t> routeProbePort;
    std::optional<QString> scanTargetHost;
    std::optional<QString> scanQueryName;
    std::optional<std::uint16_t> tcpPort;
    std::optional<std::uint16_t> dnsPort;
    std::optional<QList<DnsServiceEntry>> dnsServices;
    // The cloud card's host; "{region}" stands for the region's code.
    std::optional<QString> cloudRegionHost;
    std::optional<QString> speedtestConfigUrl;
    std::optional<QString> speedtestServersUrl;      // the first server list
    std::optional<QString> speedtestMoreServersUrl;  // the second
};

// What a block read to: the targets, or why none were taken.
struct DiagnosticsTargetsReading {
    std::optional<DiagnosticsTargets> targets;
    QString error;  // empty with targets
};

// Reads the block's JSON text. Any member of the wrong type or with a value no probe can use
// rejects the whole block, so a deployment never runs on half of a broken one.
DiagnosticsTargetsReading readDiagnosticsTargets(const QString& text);

// Writes the members the targets hold over a configuration; the others stay as they are.
void applyDiagnosticsTargets(const DiagnosticsTargets& targets, DiagnosticsConfig& config);
void applyDiagnosticsTargets(const DiagnosticsTargets& targets, DiagnosticServerConfig& config);
void applyDiagnosticsTargets(const DiagnosticsTargets& targets, SpeedtestSettings& settings);
