#pragma once

#include <optional>

#include "tools/devservice/dev_types.h"

// The service's files: application icons under /icons/, banner images under
// /banners/ and /banners-fallback/ (the two banner hosts), update packages
// under /updates/, and the update check's own rules.
namespace devservice::served_files {

// The file a GET names, or nothing when the path is not under a served folder.
// Only plain file names are served; anything else is a 404.
std::optional<DevResponse> serve(const DevRequest& request);

// The update check must carry the client's fixed header and the query
// os=windows&version=<dotted number>&nocache=<32-bit number>; a refusal otherwise.
std::optional<DevResponse> check_update_request(const DevRequest& request);

}  // namespace devservice::served_files
