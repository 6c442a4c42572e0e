#include "platform/win/standin_tools.h"

#include <QJsonObject>

#include "platform/win/standin_firewall.h"
#include "platform/win/standin_state.h"

namespace {

const QString servicesSection = QStringLiteral("services");
const QString fsutilSection = QStringLiteral("fsutil");
const QString lastAccessKey = QStringLiteral("disableLastAccess");
const QString serviceRunning = QStringLiteral("RUNNING");
const QString serviceStopped = QStringLiteral("STOPPED");

// The system error codes sc.exe exits with.
constexpr int serviceAlreadyRunning = 1056;
constexpr int serviceDisabled = 1058;
constexpr int serviceNotActive = 1062;
constexpr int invalidParameter = 87;
constexpr int commandNotFound = 9009;

// The code serves twice, as exit code and in the text: StartService with 1056 exits with 1056 and
// prints "[SC] StartService FAILED 1056:" above the message.
CommandResult failed(const QString& call, int code, const QString& text) {
    return CommandResult::exited(
        code, QStringLiteral("[SC] %1 FAILED %2:\r\n\r\n%3\r\n").arg(call).arg(code).arg(text));
}

QString startTypeLine(const QString& startType) {
    if (startType == QLatin1String("disabled")) {
        return QStringLiteral("4   DISABLED");
    }
    if (startType == QLatin1String("demand")) {
        return QStringLiteral("3   DEMAND_START");
    }
    if (startType == QLatin1String("delayed-auto")) {
        return QStringLiteral("2   AUTO_START  (DELAYED)");
    }
    // Automatic start is also the answer for an empty or unknown stored type.
    return QStringLiteral("2   AUTO_START");
}

QString stateText(const QString& name, const QString& state) {
    const bool isRunning = state == serviceRunning;
    // The four texts go in through one arg() call, which fills all markers in a single pass, so a
    // percent sign in the service name is not taken for a marker.
    return QStringLiteral(
               "\r\nSERVICE_NAME: %1 \r\n        TYPE               : 30  WIN32  \r\n"
               "        STATE              : %2  %3 \r\n"
               "                                (%4)\r\n"
               "        WIN32_EXIT_CODE    : 0  (0x0)\r\n        SERVICE_EXIT_CODE  : 0  (0x0)\r\n"
               "        CHECKPOINT         : 0x0\r\n        WAIT_HINT          : 0x0\r\n")
        .arg(name, isRunning ? QStringLiteral("4") : QStringLiteral("1"), state,
             isRunning ? QStringLiteral("STOPPABLE, NOT_PAUSABLE, ACCEPTS_SHUTDOWN")
                       : QStringLiteral("NOT_STOPPABLE, NOT_PAUSABLE, IGNORES_SHUTDOWN"));
}

// Services the stand-in does not keep are left to the runner, which refuses them.
bool knowsService(const QStringList& arguments) {
    // The arguments are the command and then the service name. Entries are kept under the
    // lower-case name, so "SysMain" is looked up as "sysmain". The size check also covers the
    // unchecked indexing in runSc.
    return arguments.size() >= 2 &&
           !StandInState::instance().value(servicesSection, arguments[1].toLower()).toObject().isEmpty();
}

// Call this only after knowsService has accepted the arguments, since the first two are read
// without a check.
CommandResult runSc(const QStringList& arguments) {
    // Any sc command uses up the injected failure, a plain query included, and leaves the stored
    // service as it was.
    if (const auto code = StandInState::instance().takeInjectedFailure(QStringLiteral("tools.sc"))) {
        return failed(QStringLiteral("OpenSCManager"), *code, QStringLiteral("Access is denied."));
    }
    const QString command = arguments[0].toLower();
    const QString name = arguments[1];
    const QString key = name.toLower();
    // A copy of the entry: the changes below alter one field and store the whole object, so the
    // other field survives.
    QJsonObject service = StandInState::instance().value(servicesSection, key).toObject();
    const QString state = service.value(QStringLiteral("state")).toString();
    const QString startType = service.value(QStringLiteral("start")).toString();
    if (command == QLatin1String("queryex") || command == QLatin1String("query")) {
        return CommandResult::exited(0, stateText(name, state));
    }
    if (command == QLatin1String("qc")) {
        return CommandResult::exited(
            0, QStringLiteral("[SC] QueryServiceConfig SUCCESS\r\n\r\nSERVICE_NAME: %1\r\n"
                              "        TYPE               : 20  WIN32_SHARE_PROCESS \r\n"
                              "        START_TYPE         : %2\r\n")
                   .arg(name, startTypeLine(startType)));
    }
    if (command == QLatin1String("stop")) {
        if (state != serviceRunning) {
            return failed(QStringLiteral("ControlService"), serviceNotActive,
                          QStringLiteral("The service has not been started."));
        }
        // The stored state goes straight to stopped while the reply reports the transition, so a
        // caller that polls sees STOPPED at its next query.
        service.insert(QStringLiteral("state"), serviceStopped);
        StandInState::instance().setValue(servicesSection, key, service);
        return CommandResult::exited(0, stateText(name, QStringLiteral("STOP_PENDING")));
    }
    if (command == QLatin1String("start")) {
        // Tested before the start type, so a service that was disabled while running answers 1056
        // and not 1058.
        if (state == serviceRunning) {
            return failed(QStringLiteral("StartService"), serviceAlreadyRunning,
                          QStringLiteral("An instance of the service is already serviceRunning."));
        }
        if (startType == QLatin1String("disabled")) {
            return failed(
                QStringLiteral("StartService"), serviceDisabled,
                QStringLiteral("The service cannot be started, either because it is disabled or because "
                               "it has no enabled devices associated with it."));
        }
        service.insert(QStringLiteral("state"), serviceRunning);
        StandInState::instance().setValue(servicesSection, key, service);
        return CommandResult::exited(0, stateText(name, QStringLiteral("START_PENDING")));
    }
    if (command == QLatin1String("config") && arguments.size() == 3 &&
        arguments[2].startsWith(QLatin1String("start="), Qt::CaseInsensitive)) {
        // Skips the six characters of "start=", so "start=Disabled" gives "disabled". The type has
        // to be in the same argument.
        const QString type = arguments[2].mid(6).toLower();
        static const QStringList known{QStringLiteral("auto"), QStringLiteral("delayed-auto"),
                                       QStringLiteral("demand"), QStringLiteral("disabled")};
        // Checked before storing, so a refused type leaves the old one in place.
        if (!known.contains(type)) {
            return failed(QStringLiteral("ChangeServiceConfig"), invalidParameter,
                          QStringLiteral("The parameter is incorrect."));
        }
        service.insert(QStringLiteral("start"), type);
        StandInState::instance().setValue(servicesSection, key, service);
        return CommandResult::exited(0, QStringLiteral("[SC] ChangeServiceConfig SUCCESS\r\n"));
    }
    return CommandResult::exited(invalidParameter,
                                 QStringLiteral("[SC] Unknown command: %1\r\n").arg(command));
}

QString lastAccessLine(int value) {
    static const char* const meanings[] = {"User Managed, Enabled", "User Managed, Disabled",
                                           "System Managed, Enabled", "System Managed, Disabled"};
    // The mask keeps the index inside the four texts whatever number is stored; 2 prints "System
    // Managed, Enabled".
    return QStringLiteral("DisableLastAccess = %1  (%2)\r\n")
        .arg(value)
        .arg(QLatin1String(meanings[value & 3]));
}

std::optional<CommandResult> runFsutil(const QStringList& arguments) {
    // Expects "behavior", a verb and the setting's name. Other calls return before the injected
    // failure is taken, so they do not use it up.
    if (arguments.size() < 3 || arguments[0].compare(QLatin1String("behavior"), Qt::CaseInsensitive) != 0 ||
        arguments[2].compare(lastAccessKey, Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    if (const auto code = StandInState::instance().takeInjectedFailure(QStringLiteral("tools.fsutil"))) {
        return CommandResult::exited(*code, QStringLiteral("Error:  Access is denied.\r\n"));
    }
    const QString verb = arguments[1].toLower();
    if (verb == QLatin1String("query") && arguments.size() == 3) {
        // The 2 applies when nothing is stored yet or the stored value is not a number.
        const int value = StandInState::instance().value(fsutilSection, lastAccessKey).toInt(2);
        return CommandResult::exited(0, lastAccessLine(value));
    }
    bool ok = false;
    // Without exactly four arguments ok stays false, so a "set" with no number ends in the
    // parameter error below, as does "set" with 4.
    const int value = arguments.size() == 4 ? arguments[3].toInt(&ok) : -1;
    if (verb == QLatin1String("set") && ok && value >= 0 && value <= 3) {
        StandInState::instance().setValue(fsutilSection, lastAccessKey, value);
        return CommandResult::exited(0, lastAccessLine(value));
    }
    return CommandResult::exited(1, QStringLiteral("Error:  The parameter is incorrect.\r\n"));
}

// Every command of the chain is a tool call the stand-in answers.
bool isAnsweredChain(const QStringList& words) {
    QStringList command;
    // Runs one step past the last word, because the final command has no separator after it to
    // trigger its check.
    for (qsizetype i = 0; i <= words.size(); ++i) {
        if (i < words.size() && words[i] != QLatin1String("&&") && words[i] != QLatin1String("&")) {
            command.append(words[i]);
            continue;
        }
        // Two separators in a row, or one at either end, leave an empty command, which fails the
        // test below and refuses the whole chain.
        const QString program =
            command.isEmpty() ? QString() : RecordingCommandRunner::programKey(command[0]);
        // An sc call must name a kept service; fsutil passes on its name alone, and its arguments
        // are looked at only when it runs.
        if (!(program == QLatin1String("sc") && knowsService(command.mid(1))) &&
            program != QLatin1String("fsutil")) {
            return false;
        }
        command.clear();
    }
    return true;
}

// One command of an interpreter's chain.
CommandResult runOne(const QStringList& words) {
    const QString program = words.isEmpty() ? QString() : RecordingCommandRunner::programKey(words[0]);
    std::optional<CommandResult> answered;
    if (program == QLatin1String("sc")) {
        answered = runSc(words.mid(1));
    } else if (program == QLatin1String("fsutil")) {
        answered = runFsutil(words.mid(1));
    }
    if (answered) {
        return *answered;
    }
    // An fsutil call that runFsutil does not answer ends up here as well.
    CommandResult unknown = CommandResult::exited(commandNotFound);
    unknown.standardError = QStringLiteral(
                                "'%1' is not recognized as an internal or external command,\r\n"
                                "operable program or batch file.\r\n")
                                .arg(words.value(0));
    return unknown;
}

// "cmd /C A && B & C": && runs the next command only after a success, & always; the chain exits with the
// last command run.
CommandResult runChain(const QStringList& words) {
    CommandResult result = CommandResult::exited(0);
    QString output;
    QStringList command;
    bool run = true;
    for (qsizetype i = 0; i <= words.size(); ++i) {
        const bool end = i == words.size();
        if (!end && words[i] != QLatin1String("&&") && words[i] != QLatin1String("&")) {
            command.append(words[i]);
            continue;
        }
        if (run) {
            result = runOne(command);
            output += result.standardOutput;
        }
        command.clear();
        // Decides about the next command only. A skipped command leaves the result untouched, so
        // after a failure each further "&&" skips too, until an "&" resumes: in "A && B & C" with
        // A failing, C still runs. Testing end first keeps the index within the list.
        run = !end && (words[i] == QLatin1String("&") || result.exitCode == 0);
    }
    // Each command replaced the result, so the collected output is put back here; the exit code
    // and error text stay those of the last command run.
    result.standardOutput = output;
    return result;
}

}  // namespace

namespace standin_tools {

std::optional<CommandResult> answer(const QString& program, const QStringList& arguments) {
    const QString key = RecordingCommandRunner::programKey(program);
    if (key == QLatin1String("cmd")) {
        // The separators must arrive as words of their own after "/C"; one long command string is
        // not split.
        if (arguments.size() < 2 || arguments[0].compare(QLatin1String("/C"), Qt::CaseInsensitive) != 0 ||
            !isAnsweredChain(arguments.mid(1))) {
            return std::nullopt;
        }
        return runChain(arguments.mid(1));
    }
    if (key == QLatin1String("sc")) {
        // With fewer than two arguments the call is left unanswered and runSc is not reached.
        return knowsService(arguments) ? std::optional(runSc(arguments)) : std::nullopt;
    }
    if (key == QLatin1String("fsutil")) {
        return runFsutil(arguments);
    }
    if (key == QLatin1String("netsh")) {
        return standin_firewall::answer(arguments);
    }
    return std::nullopt;
}

void seedService(const QString& name, bool isRunning, const QString& startType) {
    // Replaces any earlier entry for the service. The start type is stored unchecked, so pass one
    // of "auto", "delayed-auto", "demand" or "disabled", in lower case, as the comparisons above
    // expect.
    StandInState::instance().setValue(
        servicesSection, name.toLower(),
        QJsonObject{{QStringLiteral("state"), isRunning ? serviceRunning : serviceStopped},
                    {QStringLiteral("start"), startType}});
}

}  // namespace standin_tools
