#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The diagnostics server's wire format, kept apart from the socket so that
// each piece can be checked on its own.

struct DiagnosticsAddress {
    std::string host;
    std::string port;
};

// "host:port", split at the last ":"; a missing host is "localhost", a missing port "10450".
DiagnosticsAddress splitDiagnosticsAddress(const std::string& address);

// One record: the body's length in decimal, then "|ms|sequence|type|payload".
std::string formatDiagnosticsRecord(std::int64_t milliseconds, std::uint64_t sequence, std::string_view type,
                                    std::string_view payload);

// The greeting passes when it starts with the token, any one character and "v1".
bool isAcceptedDiagnosticsGreeting(std::string_view greeting, std::string_view token);

// The letter a log line of the level carries: E, W, N, I, D, or "?" for anything else.
const char* diagnosticsLogLetter(int level);
