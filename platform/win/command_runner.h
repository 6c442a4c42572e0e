#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// What a finished (or refused) program run gave back.
struct CommandResult {
    bool started = false;   // false: the program was not run at all (refused, missing, failed to start)
    bool timedOut = false;  // killed after the timeout
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
    QString error;  // why it did not start or did not finish

    bool succeeded() const { return started && !timedOut && exitCode == 0; }
    static CommandResult exited(int exitCode, const QString& standardOutput = {});
    static CommandResult notStarted(const QString& error);
};

// One call as a runner received it.
struct CommandCall {
    QString program;  // as the caller gave it
    QStringList arguments;
    int timeoutMs = 0;
};

// Runs external programs on behalf of the platform layer.
class CommandRunner {
public:
    // Runners are shared through the process-wide accessor.
    virtual ~CommandRunner() = default;
    // Runs the program with the arguments, waits at most timeoutMs and never throws.
    virtual CommandResult run(const QString& program, const QStringList& arguments, int timeoutMs) = 0;
};

// A runner that keeps every call it received.
class CallRecordingRunner : public CommandRunner {
public:
    std::vector<CommandCall> calls() const;
    void clearCalls();

protected:
    void record(const QString& program, const QStringList& arguments, int timeoutMs);

private:
    mutable std::mutex callsMutex_;
    std::vector<CommandCall> calls_;
};

// The tests' runner: runs nothing, answers from a script per program. A
// program is matched by its base name without ".exe", case-insensitively,
// so "sc", "sc.exe" and "C:\Windows\System32\sc.exe" are the same program.
class RecordingCommandRunner : public CallRecordingRunner {
public:
    CommandResult run(const QString& program, const QStringList& arguments, int timeoutMs) override;

    // The next `times` runs of the program give this result.
    void queue(const QString& program, const CommandResult& result, int times = 1);
    // What the program gives once its queue is empty (by default: started, exit code 0).
    void setDefault(const QString& program, const CommandResult& result);
    // Computes the result of every run not answered by a queue (after the queue, before the default).
    void setHandler(std::function<CommandResult(const CommandCall&)> handler);
    // The calls made to one program, in order.
    std::vector<CommandCall> callsTo(const QString& program) const;

    static QString programKey(const QString& program);

private:
    mutable std::mutex mutex_;
    std::map<QString, std::deque<CommandResult>> queued_;
    std::map<QString, CommandResult> defaults_;
    std::function<CommandResult(const CommandCall&)> handler_;
};

// The default runner on this machine: records every call, refuses programs
// that change the system (services, network settings, boot, registry,
// privilege) and runs anything else by absolute path only.
class GuardedCommandRunner : public CallRecordingRunner {
public:
    CommandResult run(const QString& program, const QStringList& arguments, int timeoutMs) override;

    static bool changesSystem(const QString& program);
};

// The absolute path of a program: an absolute path stays as it is; a bare name
// is looked up in the system's own program folders only, never through the
// search path or the working directory. Empty when not found or when the name
// is a relative path.
QString resolveSystemProgram(const QString& program);

// Splits a command line as a command interpreter does: blanks separate,
// double quotes group (and are dropped). Nothing is expanded.
QStringList splitCommandLine(const QString& line);

// The process-wide runner (a GuardedCommandRunner until set).
std::shared_ptr<CommandRunner> commandRunner();
// Replaces the process-wide runner; null puts the default back.
void setCommandRunner(std::shared_ptr<CommandRunner> runner);
