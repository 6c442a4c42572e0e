#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace nfapi::capture {

// What a system program printed and how it ended.
struct ProgramResult {
    bool started = false;  // false: not installed on the fixed search path, or it could not start
    int exit_code = -1;    // its exit status; -1 when it did not exit normally
    std::string output;    // standard output
    std::string error;     // standard error, or why it did not start
    bool succeeded() const { return started && exit_code == 0; }
};

// Where a program of that name is on the fixed search path below; empty when it is not.
std::string find_system_program(const std::string& name);

// Starts the program at `path` with `words` as its arguments (the first its name) and the fixed
// environment the kit's programs get: the search path below and the C locale. The child's id goes
// to `pid`; returns posix_spawn's error, 0 when it started.
int spawn_system_program(pid_t& pid, const std::string& path, std::vector<std::string> words,
                         const posix_spawn_file_actions_t* actions, const posix_spawnattr_t* attributes);

// Runs a program found in /usr/sbin, /sbin, /usr/bin or /bin (never through a
// shell, with a plain C locale) with `input` on its standard input.
ProgramResult run_system_program(const std::string& name, const std::vector<std::string>& arguments,
                                 const std::string& input = {});

}  // namespace nfapi::capture
