#include "platform/win/command_runner.h"

#include "platform/win/standin_tools.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include "core/log.h"
#include "platform/win/process_wide.h"

CommandResult CommandResult::exited(int exitCode, const QString& standardOutput) {
    CommandResult result;
    result.started = true;
    result.exitCode = exitCode;
    result.standardOutput = standardOutput;
    return result;
}

CommandResult CommandResult::notStarted(const QString& error) {
    CommandResult result;
    result.error = error;
    return result;
}

std::vector<CommandCall> CallRecordingRunner::calls() const {
    std::lock_guard lock(callsMutex_);
    return calls_;
}

void CallRecordingRunner::clearCalls() {
    std::lock_guard lock(callsMutex_);
    calls_.clear();
}

void CallRecordingRunner::record(const QString& program, const QStringList& arguments, int timeoutMs) {
    std::lock_guard lock(callsMutex_);
    calls_.push_back(CommandCall{program, arguments, timeoutMs});
}

QString RecordingCommandRunner::programKey(const QString& program) {
    QString name = program;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).toLower();
    if (name.endsWith(QLatin1String(".exe"))) {
        name.chop(4);
    }
    return name;
}

CommandResult RecordingCommandRunner::run(const QString& program, const QStringList& arguments,
                                          int timeoutMs) {
    record(program, arguments, timeoutMs);
    const QString key = programKey(program);
    std::function<CommandResult(const CommandCall&)> handler;
    {
        std::lock_guard lock(mutex_);
        auto queue = queued_.find(key);
        if (queue != queued_.end() && !queue->second.empty()) {
            CommandResult result = queue->second.front();
            queue->second.pop_front();
            return result;
        }
        handler = handler_;
        if (!handler) {
            const auto fallback = defaults_.find(key);
            return fallback != defaults_.end() ? fallback->second : CommandResult::exited(0);
        }
    }
    return handler(CommandCall{program, arguments, timeoutMs});
}

void RecordingCommandRunner::queue(const QString& program, const CommandResult& result, int times) {
    std::lock_guard lock(mutex_);
    auto& queue = queued_[programKey(program)];
    for (int i = 0; i < times; ++i) {
        queue.push_back(result);
    }
}

void RecordingCommandRunner::setDefault(const QString& program, const CommandResult& result) {
    std::lock_guard lock(mutex_);
    defaults_[programKey(program)] = result;
}

void RecordingCommandRunner::setHandler(std::function<CommandResult(const CommandCall&)> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::vector<CommandCall> RecordingCommandRunner::callsTo(const QString& program) const {
    const QString key = programKey(program);
    std::vector<CommandCall> matching;
    for (const auto& call : calls()) {
        if (programKey(call.program) == key) {
            matching.push_back(call);
        }
    }
    return matching;
}

bool GuardedCommandRunner::changesSystem(const QString& program) {
    // Windows tools the program runs and their counterparts here: services,
    // network and DNS settings, boot and power, registry, tasks, privilege, drivers.
    static const QSet<QString> refused = {
        "sc",        "net",       "net1",       "winmgmt",  "netsh",    "ipconfig",
        "shutdown",  "reg",       "regsvr32",   "wmic",     "mofcomp",  "bcdedit",
        "schtasks",  "taskkill",  "powershell", "pwsh",     "cmd",      "rundll32",
        "systemctl", "service",   "ip",         "ifconfig", "route",    "resolvectl",
        "nmcli",     "reboot",    "poweroff",   "halt",     "init",     "telinit",
        "iptables",  "ip6tables", "nft",        "sysctl",   "modprobe", "insmod",
        "rmmod",     "mount",     "umount",     "sudo",     "su",       "pkexec",
        "doas",      "kill",      "pkill",      "killall",  "sh",       "bash",
        "dash",      "env",       "crontab",    "at",       "dhclient", "systemd-resolve",
        "snetcfg"};
    return refused.contains(RecordingCommandRunner::programKey(program));
}

CommandResult GuardedCommandRunner::run(const QString& program, const QStringList& arguments, int timeoutMs) {
    record(program, arguments, timeoutMs);
    // The services and file-system switches are the stand-in state's here.
    if (auto answered = standin_tools::answer(program, arguments)) {
        return *answered;
    }
    if (changesSystem(program)) {
        const QString error =
            QStringLiteral("Refused to run \"%1\": it would change this machine's system configuration")
                .arg(program);
        if (hasLog()) {
            logWarning("[Command] " + error.toStdString());
        }
        return CommandResult::notStarted(error);
    }
    const QString path = resolveSystemProgram(program);
    if (path.isEmpty()) {
        return CommandResult::notStarted(QStringLiteral("Program \"%1\" not found").arg(program));
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted(timeoutMs)) {
        return CommandResult::notStarted(process.errorString());
    }
    CommandResult result;
    result.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.timedOut = true;
        result.error = QStringLiteral("Timed out after %1 ms").arg(timeoutMs);
    } else if (process.exitStatus() == QProcess::CrashExit) {
        result.error = process.errorString();
    } else {
        result.exitCode = process.exitCode();
    }
    result.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QString resolveSystemProgram(const QString& program) {
    if (program.isEmpty()) {
        return {};
    }
    if (QFileInfo(program).isAbsolute()) {
        return program;
    }
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\'))) {
        return {};
    }
    static const char* const folders[] = {"/usr/local/sbin", "/usr/local/bin", "/usr/sbin",
                                          "/usr/bin",        "/sbin",          "/bin"};
    for (const char* folder : folders) {
        const QFileInfo candidate(QString::fromLatin1(folder) + QLatin1Char('/') + program);
        if (candidate.isFile() && candidate.isExecutable()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

QStringList splitCommandLine(const QString& line) {
    QStringList parts;
    QString current;
    bool quoted = false;
    bool inPart = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inPart = true;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inPart) {
                parts << current;
                current.clear();
                inPart = false;
            }
        } else {
            current += c;
            inPart = true;
        }
    }
    if (inPart) {
        parts << current;
    }
    return parts;
}

namespace {
ProcessWide<CommandRunner, GuardedCommandRunner> processRunner;
}  // namespace

std::shared_ptr<CommandRunner> commandRunner() {
    return processRunner.get();
}

void setCommandRunner(std::shared_ptr<CommandRunner> runner) {
    processRunner.set(std::move(runner));
}
