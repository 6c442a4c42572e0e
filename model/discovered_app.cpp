/*
 * Formats a discovered game as one line of text for the log; an empty name stays empty rather than
 * becoming N/A.
 */
#include "model/discovered_app.h"

namespace scanner_helper {

std::string DiscoveredApp::toString() const {
    const std::string absent = "N/A";
    return "DiscoveredApp { id: " + std::to_string(id) + ", name: " + name.toStdString() +
           ", type: " + std::to_string(type) + ", uri: " + uri.value_or(absent) +
           ", path: " + (path ? path->text() : absent) + ", steam_id: " + steam_id.value_or(absent) + "}";
}

}  // namespace scanner_helper
