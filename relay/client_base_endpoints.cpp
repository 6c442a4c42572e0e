#include <cstdint>
#include <string>

#include "core/host_port.h"
#include "core/log.h"
#include "relay/client_base.h"

void ClientBase::apply_cli_endpoints(const CommandLineInterface& cli,
                                     const std::shared_ptr<libmorvane::API>& api) {
    if (cli.ws.empty()) {
        return;
    }
    // The command line's parse refuses such a value; a copy filled otherwise keeps the library's endpoints.
    const auto address = parseHostPort(cli.ws, webServiceDefaultPort);
    if (!address) {
        logWarning("Ignoring WebService address '{}'", cli.ws);
        return;
    }
    if (hasLog()) {
        logDebug("Use WebService from CLI: host={}, port={}", address->host, address->port);
    }
    const char* hosts[] = {address->host.c_str()};
    api->web_service->set_endpoints__threadsafe(hosts, &address->port, 1);
}
