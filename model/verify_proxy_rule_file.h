#pragma once

#include <string>

// Checks a rule file as the applications' rules would be checked, without signing in (no
// datacenters, no IP groups). Returns "Success", "Exception opening/reading file", or "Error:"
// followed by CR LF and one CR-LF-terminated line per problem, a parse error included.
std::string verify_proxy_rule_file(const std::string& path);
