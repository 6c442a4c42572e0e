#pragma once

#include "tools/devservice/dev_types.h"
#include "tools/devservice/service_data.h"

// The web API's public-address lookup: the caller's address as this service sees it, with the
// provider and place of the first prefix of the data's table that holds it.
namespace devservice::ip_info_api {

constexpr const char* path = "/v1/ip_info";

// GET path: {"ip", "region", "countryCode", "country", "city", "asn", "isp"}; the six texts
// after "ip" are empty when no prefix holds the address; 500 when the address is unknown.
DevResponse lookup(const ServiceData& data, const DevRequest& request);

// The sign-in's location of a client at `address`: its "ip", and the place of the first prefix of
// the table that holds it, if one does, in the location's own keys.
void locate(ServiceData& data, const std::string& address);

}  // namespace devservice::ip_info_api
