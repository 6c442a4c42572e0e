#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/normalized_path.h"

// How one supported application shows up on this machine.
struct GamesMappingEntry {
    std::int32_t app_id = 0;                                  // the service's application id
    std::optional<std::string> steam_id;                      // looked up exactly in the Steam scanner
    std::optional<scanner_helper::NormalizedPath> epic_path;  // pattern for the Epic Games scanner
    std::vector<scanner_helper::NormalizedPath> other_paths;  // patterns for the generic scanner, in order
};

// The program's built-in mapping (gamesMapping()); an empty list after an Error line when it is unusable.
std::vector<GamesMappingEntry> parseGamesMapping();
// The same over the given JSON text.
std::vector<GamesMappingEntry> parseGamesMapping(const QByteArray& json);
