/*
 * Finds which games of a mapping are installed by running the Steam, Epic and generic scanners in
 * turn and matching what they hold against the mapping. After each scan that succeeds, the whole
 * mapping is matched again and the caller gets the complete list so far, not just the additions. A
 * scanner that throws is logged and the next one still runs.
 */
#include "games/app_scanner.h"

#include "games/epic_games_scanner.h"
#include "games/generic_scanner.h"
#include "games/steam_scanner.h"

namespace {

const std::string appScannerTag = "[AppScanner] ";

// The first match wins: Steam id, then Epic path, then the other paths in their listed order. An
// absent key or a failed lookup falls through to the next source.
std::optional<scanner_helper::DiscoveredApp> findForEntry(
    const GamesMappingEntry& entry, const BaseScanner<std::string>& steam,
    const BaseScanner<scanner_helper::NormalizedPath>& epic,
    const BaseScanner<scanner_helper::NormalizedPath>& generic) {
    if (entry.steam_id) {
        if (auto found = steam.find(*entry.steam_id)) {
            return found;
        }
    }
    if (entry.epic_path) {
        if (auto found = epic.find(*entry.epic_path)) {
            return found;
        }
    }
    for (const scanner_helper::NormalizedPath& pattern : entry.other_paths) {
        if (auto found = generic.find(pattern)) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace

// Gives at most one record per mapping entry, in mapping order. Records are not merged, so two
// entries that match the same installation yield two.
std::vector<scanner_helper::DiscoveredApp> reconcileDiscoveredApps(
    const std::vector<GamesMappingEntry>& mapping, const BaseScanner<std::string>& steam,
    const BaseScanner<scanner_helper::NormalizedPath>& epic,
    const BaseScanner<scanner_helper::NormalizedPath>& generic) {
    std::vector<scanner_helper::DiscoveredApp> result;
    for (const GamesMappingEntry& entry : mapping) {
        if (std::optional<scanner_helper::DiscoveredApp> found = findForEntry(entry, steam, epic, generic)) {
            // The mapping's id replaces the scanner's own, so callers see the same id whichever
            // source matched.
            found->id = entry.app_id;
            result.push_back(std::move(*found));
        }
    }
    if (hasLog()) {
        for (const scanner_helper::DiscoveredApp& record : result) {
            logInfo(appScannerTag + "Refined app - " + record.toString());
        }
        if (result.empty()) {
            logInfo(appScannerTag + "No installed games discovered after reconciliation.");
        }
    }
    return result;
}

// Uses fresh scanners on each call. With an empty mapping it returns before creating them, and the
// callback is not called.
void scanInstalledApps(const DiscoveredAppsCallback& found) {
    const std::vector<GamesMappingEntry> mapping = parseGamesMapping();
    if (mapping.empty()) {
        return;
    }
    AppScanners scanners{std::make_unique<SteamScanner>(), std::make_unique<EpicGamesScanner>(),
                         std::make_unique<GenericScanner>()};
    scanInstalledApps(mapping, scanners, found);
}

void scanInstalledApps(const std::vector<GamesMappingEntry>& mapping, AppScanners& scanners,
                       const DiscoveredAppsCallback& found) {
    if (mapping.empty()) {
        return;
    }
    // The casts give the list a single element type.
    for (IScanner* scanner :
         {static_cast<IScanner*>(scanners.steam.get()), static_cast<IScanner*>(scanners.epic.get()),
          static_cast<IScanner*>(scanners.generic.get())}) {
        // Read outside the try block because both handlers need it.
        const std::string kind = std::to_string(static_cast<int>(scanner->kind()));
        try {
            scanner->scan();
            // The callback runs inside the try block, so an exception it throws is logged as a
            // scanning error and does not stop the loop. When scan itself throws, this call is
            // skipped, and the next successful scanner's list includes whatever the failed one
            // still holds.
            found(reconcileDiscoveredApps(mapping, *scanners.steam, *scanners.epic, *scanners.generic));
        } catch (const std::exception& error) {
            if (hasLog()) {
                logError(appScannerTag + "Error during scanning with ID #" + kind + ": " + error.what());
            }
        } catch (...) {
            if (hasLog()) {
                logError(appScannerTag + "Unknown exception during scanning with ID #" + kind);
            }
        }
    }
}
