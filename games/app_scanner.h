#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/games_mapping.h"
#include "games/scanner.h"

using DiscoveredAppsCallback = std::function<void(const std::vector<scanner_helper::DiscoveredApp>&)>;

// The three scanners of one discovery run, in the order they scan.
struct AppScanners {
    std::unique_ptr<BaseScanner<std::string>> steam;                       // by Steam app id
    std::unique_ptr<BaseScanner<scanner_helper::NormalizedPath>> epic;     // by executable
    std::unique_ptr<BaseScanner<scanner_helper::NormalizedPath>> generic;  // by executable
};

// Per mapping entry, the first record found by its Steam id, else its Epic Games pattern, else
// its other patterns in order, tagged with the entry's application id.
std::vector<scanner_helper::DiscoveredApp> reconcileDiscoveredApps(
    const std::vector<GamesMappingEntry>& mapping, const BaseScanner<std::string>& steam,
    const BaseScanner<scanner_helper::NormalizedPath>& epic,
    const BaseScanner<scanner_helper::NormalizedPath>& generic);

// One discovery run over the built-in mapping and the machine's scanners: after each scanner
// the reconciled list goes to `found`, so it receives up to three growing lists. Nothing runs
// when the mapping is empty.
void scanInstalledApps(const DiscoveredAppsCallback& found);
// The same over a given mapping and scanners; a scanner that throws is logged and passed.
void scanInstalledApps(const std::vector<GamesMappingEntry>& mapping, AppScanners& scanners,
                       const DiscoveredAppsCallback& found);
