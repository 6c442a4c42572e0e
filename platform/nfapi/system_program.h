#pragma once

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

// Runs a program found in /usr/sbin, /sbin, /usr/bin or /bin (never through a
// shell, with a plain C locale) with `input` on its standard input.
ProgramResult run_system_program(const std::string& name, const std::vector<std::string>& arguments,
                                 const std::string& input = {});

}  // namespace nfapi::capture
