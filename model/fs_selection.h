#pragma once

#include <QMetaType>
#include <cstdint>
#include <optional>

#include "platform/libmorvane/types.h"

// How an application's final server is chosen.
enum class RouteSelectionMethod : int { None = 0, Automatic = 1, Static = 2, CommunityServer = 3 };

// An application's final-server choice, copied as a whole so that a reader on
// another thread never sees half of a switch. At most one choice is held: a static
// final server, or automatic (world-wide, within a continent or within a region),
// or a community server (which also sets automatic).
struct FsSelection {
    bool automatic = false;
    MORVANE_CONTINENT continent = libmorvane::continent::none;  // of the automatic choice; 0 world-wide
    std::optional<std::int32_t> region_id;                      // of the automatic choice; empty or 0: none
    std::optional<libmorvane::FinalServerID> static_fs;
    libmorvane::CommunityServerID community_server = 0;  // 0: none
};

Q_DECLARE_METATYPE(RouteSelectionMethod)
