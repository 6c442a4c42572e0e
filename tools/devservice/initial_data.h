#pragma once

#include <boost/json/object.hpp>
#include <optional>
#include <string>

#include "tools/devservice/bridge_types.h"
#include "tools/devservice/service_data.h"

namespace devservice {

// The start-time document for one client. The request body may restrict the
// bridge servers to a set of ids and choose servers by branch: without a
// branch mode only untagged servers are offered, with "use_only" only those
// of the listed branches, with "add" both. Bridges carry the ports their
// relays listen on. Empty when the body is malformed.
std::optional<boost::json::object> initial_data_for(const ServiceData& data, const std::string& request_body,
                                                    const BridgePortMap& ports);

}  // namespace devservice
