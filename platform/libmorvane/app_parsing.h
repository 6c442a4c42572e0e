#pragma once

#include <boost/json/fwd.hpp>
#include <memory>

#include "platform/libmorvane/app_descriptions.h"

// The service's application and community-server entries as description records.
namespace libmorvane::detail {

std::shared_ptr<AppDescription> read_app_description(const boost::json::object& entry);
std::shared_ptr<CommunityServerDescription> read_community_server_description(
    const boost::json::object& entry);

}  // namespace libmorvane::detail
