#pragma once

#include <QByteArray>
#include <QJsonObject>

#include "games/scanner.h"

// The games the Epic Games launcher has installed: one ".item" JSON manifest each, in the folder
// the current user's registry names.
class EpicGamesScanner : public BaseScanner<scanner_helper::NormalizedPath> {
public:
    // Adds a record per manifest, keyed by its executable; raises the file-system error when the
    // manifest folder exists but cannot be listed.
    void scan() override;
    // Epic.
    AppType kind() const override { return AppType::Epic; }
    // The first record whose executable ends with the pattern, or else whose folder holds the
    // pattern's file.
    std::optional<scanner_helper::DiscoveredApp> find(
        const scanner_helper::NormalizedPath& pattern) const override;
    // The manifest's object when it parses and has the four keys the record needs.
    static std::optional<QJsonObject> readManifest(const QByteArray& content);
};
