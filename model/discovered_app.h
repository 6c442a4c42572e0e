#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "model/normalized_path.h"

namespace scanner_helper {

// An installed game found by the scanners.
struct DiscoveredApp {
    std::int32_t id = 0;                  // the application id, set by the reconciliation; 0 from a scanner
    QString name;                         // as the launcher or the uninstall entry names it
    std::int32_t type = 0;                // the kind of scanner that found it: 0 generic, 1 Steam, 2 Epic
    std::optional<std::string> uri;       // starts the game through its launcher
    std::optional<NormalizedPath> path;   // the executable, when the scanner knows it
    std::optional<std::string> steam_id;  // the Steam application id, from the Steam scanner only

    // The form the log lines print: "DiscoveredApp { id: …, …, steam_id: … }", "N/A" for absent fields.
    std::string toString() const;
};

}  // namespace scanner_helper
