#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace scanner_helper {

// An installed game found by the scanners.
struct DiscoveredApp {
    std::int32_t id = 0;  // the application id
    QString name;
    std::int32_t type = 0;           // the kind of scanner that found it: 0 generic, 1 Steam, 2 Epic
    std::optional<std::string> uri;  // starts the game through its launcher
    QString path;
    std::optional<std::string> steam_id;
};

}  // namespace scanner_helper
