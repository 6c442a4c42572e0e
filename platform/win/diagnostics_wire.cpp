#include "platform/win/diagnostics_wire.h"

#include <array>

DiagnosticsAddress splitDiagnosticsAddress(const std::string& address) {
    DiagnosticsAddress result;
    const auto colon = address.rfind(':');
    if (colon == std::string::npos) {
        result.port = address;
    } else {
        result.host = address.substr(0, colon);
        result.port = address.substr(colon + 1);
    }
    if (result.host.empty()) {
        result.host = "localhost";
    }
    if (result.port.empty()) {
        result.port = "10450";
    }
    return result;
}

std::string formatDiagnosticsRecord(std::int64_t milliseconds, std::uint64_t sequence, std::string_view type,
                                    std::string_view payload) {
    std::string body;
    body.reserve(type.size() + payload.size() + 48);
    body += '|';
    body += std::to_string(milliseconds);
    body += '|';
    body += std::to_string(sequence);
    body += '|';
    body += type;
    body += '|';
    body += payload;
    return std::to_string(body.size()) + body;
}

bool isAcceptedDiagnosticsGreeting(std::string_view greeting, std::string_view token) {
    if (greeting.size() < token.size() + 3 || greeting.substr(0, token.size()) != token) {
        return false;
    }
    return greeting.substr(token.size() + 1, 2) == "v1";
}

const char* diagnosticsLogLetter(int level) {
    static constexpr std::array<const char*, 5> letters{"E", "W", "N", "I", "D"};
    return level >= 0 && level < static_cast<int>(letters.size()) ? letters[level] : "?";
}
