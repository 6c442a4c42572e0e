#include <cctype>
#include <cstdint>
#include <string>

#include "core/log.h"
#include "relay/client_base.h"

namespace {

// The port after the colon, read the way atoi reads it (leading blanks, a
// sign, then digits up to the first other character; none gives 0), but
// wrapping instead of overflowing, then cut to 16 bits.
std::uint16_t portFromText(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    return static_cast<std::uint16_t>(negative ? 0u - value : value);
}

}  // namespace

void ClientBase::apply_cli_endpoints(const CommandLineInterface& cli,
                                     const std::shared_ptr<libmorvane::API>& api) {
    if (cli.ws.empty()) {
        return;
    }
    std::string host = cli.ws;
    std::uint16_t port = 443;
    if (const auto colon = cli.ws.find(':'); colon != std::string::npos) {
        host = cli.ws.substr(0, colon);
        port = portFromText(cli.ws.substr(colon + 1));
    }
    if (hasLog()) {
        logDebug(boost::format("Use WebService from CLI: host=%1%, port=%2%") % host % port);
    }
    const char* hosts[] = {host.c_str()};
    api->web_service->set_endpoints__threadsafe(hosts, &port, 1);
}
