#pragma once

#include <QString>

// The firewall's allow rules for the program's local relay server, made through
// the network shell with argument vectors (a name or path cannot add words of
// its own), each run waited for up to 30 s. Neither reports success.

// Replaces the rules of that name with an inbound and an outbound allow rule for the program (its path with
// native separators), so that starts do not pile rules up.
void addFirewallRules(const QString& ruleName, const QString& programPath);
// Deletes every rule of that name.
void removeFirewallRules(const QString& ruleName);
