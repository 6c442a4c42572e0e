#pragma once

#include <string>

#include "games/scanner.h"

// The games the Steam client has installed: its folder from the current user's registry, the
// library list below it and every application manifest of each library's "steamapps" folder.
class SteamScanner : public BaseScanner<std::string> {
public:
    // Adds a record per manifest, keyed by its app id; an unreadable folder or manifest is
    // skipped with a Warning so the later ones are still read.
    void scan() override;
    // Steam.
    AppType kind() const override { return AppType::Steam; }
    // The record whose app id equals the key byte for byte.
    std::optional<scanner_helper::DiscoveredApp> find(const std::string& appId) const override;

private:
    void scanLibrary(const std::string& folder);
    void readManifest(const std::string& path);
};
