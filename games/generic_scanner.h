#pragma once

#include <string_view>
#include <unordered_map>

#include "games/scanner.h"

// Programs installed by other means than the two launchers: the executables of the uninstall
// entries and of the current user's compatibility store (programs run on this machine).
class GenericScanner : public BaseScanner<scanner_helper::NormalizedPath> {
public:
    using Table = std::unordered_map<scanner_helper::NormalizedPath, scanner_helper::DiscoveredApp>;

    // Reads both sources (either failing adds nothing of it) and keeps an uninstall entry's
    // record over the store's for the same executable.
    void scan() override;
    // Generic.
    AppType kind() const override { return AppType::Generic; }
    // The first record whose executable ends with the pattern.
    std::optional<scanner_helper::DiscoveredApp> find(
        const scanner_helper::NormalizedPath& pattern) const override;

    // The executables of the four uninstall keys' entries, machine before user, native before 32-bit.
    Table scanUninstallKeys() const;
    // The store's executables that exist and are not system files, installers or support tools.
    Table scanCompatibilityStore() const;
    // Whether the path, lower-cased, holds one of the excluded parts.
    static bool isExcludedPath(std::string_view path);

private:
    scanner_helper::DiscoveredApp record(const QString& name,
                                         const scanner_helper::NormalizedPath& path) const;
};
