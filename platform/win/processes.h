#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/host_roots.h"

// Which executable a process runs and who started it, read from /proc. None
// of these keeps state between calls; failures give empty answers.

struct RunningProcess {
    std::uint32_t processId = 0;
    std::uint32_t parentProcessId = 0;
    QString executableName;  // file name without directory
};

using RunningProcesses = std::unordered_map<std::uint32_t, RunningProcess>;

// Full path of the process's executable; empty for 0, 4 and processes that cannot be read.
std::wstring getProcessImagePath(std::uint32_t processId, const HostRoots& roots = {});

// The executable's file name: the base name of the image path, else the kernel's
// process name (completed from the command line when the kernel cut it short).
std::wstring getProcessName(std::uint32_t processId, const HostRoots& roots = {});

// Every process with its parent and name; empty, with an Error line, when /proc cannot be listed.
RunningProcesses getRunningProcesses(const HostRoots& roots = {});

// The ids of the running processes in ascending order, as a process snapshot gives
// them; empty, with the error number in `error`, when /proc cannot be listed.
std::optional<std::vector<std::uint32_t>> listProcessIds(int& error, const HostRoots& roots = {});

std::uint32_t currentProcessId();

// Each character cut to its low 8 bits, as the messages show process names.
std::string narrowLowBytes(const std::wstring& text);
