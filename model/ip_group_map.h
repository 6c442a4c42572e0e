#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

// The relay library's IP groups are only held and handed on by the rule
// records, never looked into, so a declaration is all the rule language needs.
namespace libmorvane {
struct IpGroup;
using IpGroupID = std::uint32_t;
}  // namespace libmorvane

// The IP groups of the initial data, by id (the same type as the relay library's map).
using IpGroupMap = std::unordered_map<libmorvane::IpGroupID, std::shared_ptr<libmorvane::IpGroup>>;
