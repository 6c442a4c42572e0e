#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/devservice/dev_types.h"
#include "tools/devservice/service_data.h"

namespace devservice {

// Whether a session token is live at the sign-in desk.
using TokenCheck = std::function<bool(const std::string& token)>;

// What a web-API route asks of a request beyond its method and path: the fixed
// headers with their configured values, the query parameters it allows, and the
// JSON shape of a sink's body (`shape` of the route). A refusal is a 400 or, for a
// token that is not live, a 401, naming what was wrong.
std::optional<DevResponse> check_route(const StaticRoute& route, const DevRequest& request,
                                       const TokenCheck& live_token);

}  // namespace devservice
