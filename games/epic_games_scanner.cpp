#include "games/epic_games_scanner.h"

#include <QJsonDocument>

#include "games/scanner_helper.h"
#include "platform/win/drive_map.h"

namespace {

const std::string epicTag = "[EpicGamesScanner] ";

void logEpicDebug(const std::string& line) {
    if (hasLog()) {
        logDebug(line);
    }
}

}  // namespace

void EpicGamesScanner::scan() {
    if (hasLog()) {
        logInfo(epicTag + "Scanning for Epic Games installations...");
    }
    const std::optional<std::string> folder =
        scanner_helper::userRegistryString(L"Software\\Epic Games\\EOS", L"ModSdkMetadataDir");
    if (!folder || !drive_map::exists(*folder)) {
        return;
    }
    for (const std::string& name : drive_map::list(*folder)) {
        if (scanner_helper::extensionOf(name) != ".item") {
            continue;
        }
        const std::string path =
            *folder + (folder->ends_with('\\') || folder->ends_with('/') ? "" : "\\") + name;
        const std::optional<std::string> content = drive_map::readFile(path);
        if (!content) {
            logEpicDebug("Could not open file for reading: " + path);
            continue;
        }
        const std::optional<QJsonObject> manifest = readManifest(QByteArray::fromStdString(*content));
        if (!manifest) {
            logEpicDebug("Failed to parse manifest file: " + path);
            continue;
        }
        const auto text = [&](const char* key) { return manifest->value(QLatin1String(key)).toString(); };
        const scanner_helper::NormalizedPath executable =
            scanner_helper::NormalizedPath(text("InstallLocation").toStdString())
                .joined(text("LaunchExecutable").toStdString());
        scanner_helper::DiscoveredApp record;
        record.name = text("DisplayName");
        record.type = kind();
        record.uri = "com.epicgames.launcher://apps/" + text("AppName").toStdString() + "?action=launch";
        record.path = executable;
        insert(executable, std::move(record));
    }
    logTable(epicTag + "Found epic games - ", epicTag + "No Epic Games installations found.");
}

std::optional<scanner_helper::DiscoveredApp> EpicGamesScanner::find(
    const scanner_helper::NormalizedPath& pattern) const {
    for (const auto& [path, record] : apps_) {
        if (scanner_helper::matchesSuffix(path, pattern) ||
            scanner_helper::matchesSiblingFile(path, pattern)) {
            return record;
        }
    }
    return std::nullopt;
}

std::optional<QJsonObject> EpicGamesScanner::readManifest(const QByteArray& content) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        logEpicDebug("Failed to parse Epic Games manifest file " + error.errorString().toStdString());
        return std::nullopt;
    }
    QJsonObject manifest = document.object();
    for (const char* key : {"DisplayName", "InstallLocation", "LaunchExecutable", "AppName"}) {
        if (!manifest.contains(QLatin1String(key))) {
            logEpicDebug("Invalid Epic Games manifest, missing required fields");
            return std::nullopt;
        }
    }
    return manifest;
}
