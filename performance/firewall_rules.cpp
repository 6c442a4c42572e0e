#include "performance/firewall_rules.h"

#include <QDir>

#include "core/log.h"
#include "platform/win/command_runner.h"

namespace {

constexpr int netshTimeoutMs = 30000;
const QString netsh = QStringLiteral("netsh");

// The command as it would read on the network shell's own command line (for the log).
QString commandText(const QStringList& arguments) {
    QStringList shown;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        shown << (argument.startsWith(QLatin1String("name=")) ||
                          argument.startsWith(QLatin1String("program="))
                      ? argument.left(equals + 1) + QLatin1Char('"') + argument.mid(equals + 1) +
                            QLatin1Char('"')
                      : argument);
    }
    return shown.join(QLatin1Char(' '));
}

}  // namespace

void addFirewallRules(const QString& ruleName, const QString& programPath) {
    removeFirewallRules(ruleName);
    // Native separators; the case stays, as this file system tells "App" from "app".
    const QString program = QDir::toNativeSeparators(programPath);
    for (const char* direction : {"in", "out"}) {
        const QStringList arguments{QStringLiteral("advfirewall"),
                                    QStringLiteral("firewall"),
                                    QStringLiteral("add"),
                                    QStringLiteral("rule"),
                                    QStringLiteral("name=") + ruleName,
                                    QStringLiteral("program=") + program,
                                    QStringLiteral("dir=") + QLatin1String(direction),
                                    QStringLiteral("action=allow"),
                                    QStringLiteral("enable=yes")};
        logInfo("Adding firewall rule: " + commandText(arguments).toStdString());
        commandRunner()->run(netsh, arguments, netshTimeoutMs);
    }
}

void removeFirewallRules(const QString& ruleName) {
    const QStringList arguments{QStringLiteral("advfirewall"), QStringLiteral("firewall"),
                                QStringLiteral("del"), QStringLiteral("rule"),
                                QStringLiteral("name=") + ruleName};
    logInfo("Removing firewall rule: " + commandText(arguments).toStdString());
    commandRunner()->run(netsh, arguments, netshTimeoutMs);
}
