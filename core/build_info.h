#pragma once

#include <string>

// The one version of the client, wherever it is stated.
std::string buildVersion();
std::string buildType();
// "<compiler date> <compiler time>", e.g. "Apr 24 2026 11:04:48".
std::string buildDateTime();
