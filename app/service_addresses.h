#pragma once

#include <QString>
#include <string>

#include "network/network_interfaces_model.h"
#include "platform/libmorvane/config.h"

// Where the client reaches the service. The built-in values point at the
// local service, which this build trusts through its generated CA file.

// The relay library's configuration: the library's default endpoint and the CA
// file given to the build (the local service's, under the build directory).
libmorvane::ServiceConfig relayServiceConfig();

// The web-service and portal addresses used until sign-in or the command line
// name others: the relay library's first configured endpoint.
QString defaultWebServiceUrl();
QString defaultPortalApiUrl();

// The web-service address (option ws) that marks a staging client.
extern const QString stagingWebServiceAddress;

// The connectivity probes' settings: the targets of the option connectivity-targets
// ("IP[:port],...", port 443 when left out, an IPv6 address with a port in brackets), each to
// the probe of its family; a family the option names none of keeps the service's own address.
// Items that do not parse are left out with a Warning.
NetworkInterfacesModel::ConnectivitySettings connectivitySettings(const std::string& targets);
