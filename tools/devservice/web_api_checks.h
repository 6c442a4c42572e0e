#pragma once

#include <optional>

#include "tools/devservice/dev_types.h"
#include "tools/devservice/service_data.h"

namespace devservice {

// What a web-API route asks of a request beyond its method and path: the fixed
// headers with their configured values, the query parameters it allows, and the
// JSON shape of a sink's body. A refusal is a 400 that names what was wrong.
std::optional<DevResponse> check_route(const StaticRoute& route, const DevRequest& request);

}  // namespace devservice
