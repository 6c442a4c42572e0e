#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A server that the command line names.
struct HostPort {
    std::string host;  // a host name, or an IP address without brackets
    std::uint16_t port = 0;
};

// "host", "host:port", "[IPv6]" or "[IPv6]:port", the port defaulting to defaultPort. The host is a
// host name or an IPv4 address in dotted decimal; an IPv6 address only in brackets, so that none of its
// colons is ever taken for the port's. Empty for anything else, so that a typing error is refused
// instead of reaching some other server.
std::optional<HostPort> parseHostPort(std::string_view text, std::uint16_t defaultPort);

// The diagnostics server as its option names it: "host:port" with either side left empty for the
// link's default, or a port alone. The link speaks IPv4 only, so an IPv6 address is refused too.
bool isDiagnosticsServerAddress(std::string_view text);
