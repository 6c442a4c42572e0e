#pragma once

#include <QString>

// Where the speed test finds its service and how long its stages last. The defaults suit the local
// service (tools/devservice/), whose CA the program trusts through installServiceCa.
struct SpeedtestSettings {
    // The configuration document and the two server lists.
    QString configUrl = QStringLiteral("https://127.0.0.1:18443/speedtest/config.xml");
    QString primaryServersUrl = QStringLiteral("https://127.0.0.1:18443/speedtest/servers.xml");
    QString secondaryServersUrl = QStringLiteral("https://127.0.0.1:18443/speedtest/servers-more.xml");
    // A server's latency address (%1 its host) and download address (%1 host, %2 and %3 the dimension).
    QString latencyUrlTemplate = QStringLiteral("https://%1/speedtest/latency.txt");
    QString downloadUrlTemplate = QStringLiteral("https://%1/speedtest/random%2x%3.jpg");
    // The User-Agent of every request of a run; %1 and %2 are drawn once per run.
    QString userAgentTemplate =
        QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Gecko/20100101 Morvane/%1.0 Speed/%2");
    // The configuration's element of server settings, and the host prefix of servers never used.
    QString serverSettingsTag = QStringLiteral("server-config");
    QString excludedHostPrefix = QStringLiteral("retired.");
    // The two debug lines of the test phases: streams, dimension and MB per file; streams.
    QString downloadPlanFormat = QStringLiteral("Download plan: %1 streams of %2 (%3 MB)");
    QString uploadPlanFormat = QStringLiteral("Upload plan: %1 streams");

    // Stage lengths: the pre-tests, the no-load latency baseline (ms) and the tests when enabled.
    int downloadPreTestSeconds = 2;
    int uploadPreTestSeconds = 3;
    int baselineMs = 5000;
    int testSeconds = 12;
};

// The settings in use; replaced at start-up or by tests. GUI thread.
const SpeedtestSettings& speedtestSettings();
void setSpeedtestSettings(SpeedtestSettings settings);
// The settings a service names. Addresses given on purpose (a test's service) stay: the service's
// replace only the built-in ones or those an earlier service named. False when they stayed.
bool setServiceSpeedtestSettings(SpeedtestSettings settings);
