#include "core/host_port.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace {

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
    // Five digits at most, so the value cannot overflow before it is checked.
    if (!isDigits(text) || text.size() > 5) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

bool isAddress(int family, std::string_view text) {
    unsigned char bytes[16];
    return inet_pton(family, std::string(text).c_str(), bytes) == 1;
}

// Labels of letters, digits and inner hyphens. A last label of digits alone is refused, so that
// a mistyped address such as 256.1.1.1 is not looked up as a name.
bool isHostName(std::string_view text) {
    if (text.empty() || text.size() > 253) {
        return false;
    }
    std::string_view label;
    for (std::size_t start = 0; start <= text.size();) {
        const auto dot = std::min(text.find('.', start), text.size());
        label = text.substr(start, dot - start);
        const bool letters = std::all_of(label.begin(), label.end(),
                                         [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
        if (label.empty() || label.size() > 63 || !letters || label.front() == '-' || label.back() == '-') {
            return false;
        }
        start = dot + 1;
    }
    return !isDigits(label);
}

bool isIpv4OrHostName(std::string_view host) {
    return isAddress(AF_INET, host) || isHostName(host);
}

}  // namespace

std::optional<HostPort> parseHostPort(std::string_view text, std::uint16_t defaultPort) {
    std::string_view host = text;
    std::string_view port;
    bool hasPort = false;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = text.substr(1, close - 1);
        const auto rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':')) {
                return std::nullopt;
            }
            port = rest.substr(1);
            hasPort = true;
        }
        if (!isAddress(AF_INET6, host)) {
            return std::nullopt;
        }
    } else {
        if (const auto colon = text.find(':'); colon != std::string_view::npos) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
            hasPort = true;
        }
        if (!isIpv4OrHostName(host)) {
            return std::nullopt;
        }
    }
    const auto number = hasPort ? parsePort(port) : std::optional<std::uint16_t>(defaultPort);
    if (!number) {
        return std::nullopt;
    }
    return HostPort{std::string(host), *number};
}

bool isDiagnosticsServerAddress(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return text.empty() || parsePort(text).has_value();
    }
    const auto host = text.substr(0, colon);
    const auto port = text.substr(colon + 1);
    return (host.empty() || isIpv4OrHostName(host)) && (port.empty() || parsePort(port).has_value());
}
