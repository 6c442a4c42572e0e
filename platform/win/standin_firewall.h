#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/win/command_runner.h"

// The firewall rules of the network shell ("netsh advfirewall firewall add
// rule name=N program=P dir=in|out action=allow enable=yes", "... delete|del
// rule name=N"), answered in the tool's own output and kept in the stand-in
// state's section "firewall" ("rules": each {"name", "program", "dir",
// "action", "enable"}, in the order added). A failure injected under
// "tools.netsh" makes the next run exit with the injected code.
namespace standin_firewall {

// The answer, or empty when the arguments are no firewall-rule command.
std::optional<CommandResult> answer(const QStringList& arguments);

}  // namespace standin_firewall
