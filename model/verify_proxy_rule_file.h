#pragma once

#include <cstdint>
#include <string>

// Larger rule files are refused unread.
inline constexpr std::uint64_t max_rule_file_size = 16 * 1024 * 1024;

// Checks a rule file as the applications' rules would be checked, without signing in (no
// datacenters, no IP groups). Returns "Success", "Exception opening/reading file", or "Error:"
// followed by CR LF and one CR-LF-terminated line per problem, a parse error included. Only a regular
// file up to max_rule_file_size is read; a report line over 200 characters is cut, its length said.
std::string verify_proxy_rule_file(const std::string& path);

// The verdict with the exit status that a run verifying the file ends with, so that a script can tell
// the outcomes apart: 0 for "Success", 1 for a file with problems, 2 for one that cannot be read.
struct ProxyRuleVerdict {
    std::string text;
    int exit_code = 0;
};
ProxyRuleVerdict check_proxy_rule_file(const std::string& path);
