/*
 * Queries and switches two Windows services by running command line tools, and collects the prior
 * states that a journal needs to undo such changes. The probes read the text sc.exe prints, while
 * the switches chain two sc.exe calls in one cmd.exe line and only log the outcome. A caller
 * therefore has to probe again to learn whether a switch worked, and must fetch the priors before
 * switching, since they describe the present state.
 */
#include "performance/service_tweaks.h"

#include <QOperatingSystemVersion>
#include <QRegularExpression>

#include "core/log.h"
#include "performance/tweak_priors.h"
#include "platform/win/command_runner.h"

namespace {

constexpr int serviceToolTimeoutMs = 30000;
constexpr int untilDone = -1;

bool isServiceRunning(const QString& name) {
    const CommandResult result = commandRunner()->run(
        QStringLiteral("sc.exe"), {QStringLiteral("queryex"), name}, serviceToolTimeoutMs);
    // A tool that fails to start or runs out of time counts as "not running", so false is no proof
    // that the service is stopped.
    if (!result.started || result.timedOut) {
        return false;
    }
    const QString& text = result.standardOutput;
    return (text.contains(QLatin1String("RUNNING")) || text.contains(QLatin1String("START_PENDING"))) &&
           !text.contains(QLatin1String("STOP_PENDING"));
}

// Disabling: the start type is set also when the service was stopped already (its stop then fails).
void switchService(const QString& name, bool disable, const QString& startType, const char* shownName) {
    const QString sc = QStringLiteral("sc.exe");
    // The separators differ on purpose. "&" runs the config step even if the stop failed; "&&"
    // starts the service only once its start type was changed, because a disabled service cannot
    // be started. Enabling wsearch gives: sc.exe config wsearch start=delayed-auto && sc.exe start
    // wsearch. When disabling, startType is ignored.
    const QStringList words = disable ? QStringList{QStringLiteral("/C"),
                                                    sc,
                                                    QStringLiteral("stop"),
                                                    name,
                                                    QStringLiteral("&"),
                                                    sc,
                                                    QStringLiteral("config"),
                                                    name,
                                                    QStringLiteral("start=disabled")}
                                      : QStringList{QStringLiteral("/C"),
                                                    sc,
                                                    QStringLiteral("config"),
                                                    name,
                                                    QStringLiteral("start=") + startType,
                                                    QStringLiteral("&&"),
                                                    sc,
                                                    QStringLiteral("start"),
                                                    name};
    const CommandResult result = commandRunner()->run(QStringLiteral("cmd.exe"), words, untilDone);
    // The exit code counts only if the command started and finished, hence the order of the tests.
    // For a disable it is that of the config step, the last one run.
    const int code = !result.started ? -2 : result.timedOut ? -1 : result.exitCode;
    logInfo("Command to {} {} returned {}", (disable ? "disabled" : "enabled"), shownName, code);
}

}  // namespace

bool canDisableSuperFetch() {
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    // type() tells the platform and not the release, so the first test means "some Windows";
    // versions are comparable only within one platform.
    return current.type() == QOperatingSystemVersion::Windows8.type() &&
           current >= QOperatingSystemVersion::Windows8;
}

bool isSuperFetchRunning() {
    return isServiceRunning(QStringLiteral("SysMain"));
}

void setSuperFetchDisabled(bool disable) {
    switchService(QStringLiteral("SysMain"), disable, QStringLiteral("auto"), "SuperFetch");
}

bool isWindowsSearchRunning() {
    return isServiceRunning(QStringLiteral("WSearch"));
}

void setWindowsSearchDisabled(bool disable) {
    switchService(QStringLiteral("wsearch"), disable, QStringLiteral("delayed-auto"), "Windows Search");
}

QJsonArray servicePriors(const QString& serviceName) {
    const auto item = tweak_priors::service(serviceName);
    // An unknown state becomes an empty array, not an array holding an empty item, so callers can
    // test with isEmpty().
    return item ? QJsonArray{*item} : QJsonArray();
}

QJsonArray ntfsLastAccessPriors() {
    const auto item = tweak_priors::ntfsLastAccess();
    return item ? QJsonArray{*item} : QJsonArray();
}
