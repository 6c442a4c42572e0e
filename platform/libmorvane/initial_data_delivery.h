#pragma once

#include <boost/json/fwd.hpp>
#include <functional>

#include "platform/libmorvane/startup_options.h"

namespace libmorvane::detail {

// Hands the service's start-time document to the options' callbacks in the
// order the client relies on: cities, datacenters, the bridges of each
// datacenter, bridge servers, final servers, IP groups, applications,
// community servers, remote pings. Malformed entries are logged and skipped.
// The progress function receives a text and a percentage before each stage.
void deliver_initial_data(const boost::json::object& document, const StartupOptions& options,
                          const std::function<void(const char*, int)>& progress);

}  // namespace libmorvane::detail
