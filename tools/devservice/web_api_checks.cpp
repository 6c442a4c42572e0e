#include "tools/devservice/web_api_checks.h"

namespace devservice {

std::optional<DevResponse> check_route(const StaticRoute& route, const DevRequest& request) {
    for (const auto& [name, value] : route.headers) {
        if (request.header(name) != value) {
            return error_reply(400, "Missing or wrong header " + name);
        }
    }
    if (!route.allow_query && !request.query.empty()) {
        return error_reply(400, "Unexpected query");
    }
    return std::nullopt;
}

}  // namespace devservice
