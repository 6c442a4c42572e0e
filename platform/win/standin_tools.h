#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/win/command_runner.h"

// The answers of the Windows tools that change the system, for the runner
// that may not run them: the service control tool ("sc.exe queryex|qc|stop|
// start|config NAME [start=TYPE]"), the file-system tool ("fsutil.exe behavior
// query|set disableLastAccess [N]") and the command interpreter chaining them
// ("cmd.exe /C A && B & C") and the network shell's firewall rules
// (standin_firewall.h), each in the tool's own output format and exit
// codes. Services live in the stand-in state's section "services" (keyed by
// the lower-case name: "state" RUNNING or STOPPED, "start" auto, delayed-auto,
// demand or disabled), the file-system value in "fsutil". A failure injected
// under "tools.sc" or "tools.fsutil" makes the next run of that tool exit
// with the injected code.
namespace standin_tools {

// The answer, or empty when the program and arguments are none of these.
std::optional<CommandResult> answer(const QString& program, const QStringList& arguments);
// Adds a service as a fresh system has it (tests and the first run's seed).
void seedService(const QString& name, bool running, const QString& startType);

}  // namespace standin_tools
