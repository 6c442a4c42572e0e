#pragma once

#include "platform/win/host_roots.h"

// Enables or disables one of the client's privileges. Each privilege stands
// for the capability that allows the same on Linux; the answer says whether
// the process holds it (its permitted set), since Linux has no per-process
// switch that the program's later calls would need. Errors go to the log.
bool setPrivilege(const wchar_t* privilegeName, bool enable, const HostRoots& roots = {});
