/*
 * Finds installed Steam games by following a chain: registry value, library list, library folders,
 * application manifests. Failing to get the list ends the scan, whereas a failure in one library
 * or manifest skips only that one. Each accepted manifest becomes a record stored under its app
 * id, which is also the key for lookups.
 */
#include "games/steam_scanner.h"

#include "games/scanner_helper.h"
#include "games/vdf_reader.h"
#include "platform/win/drive_map.h"

namespace {

const std::string steamTag = "[SteamScanner] ";
// The launcher's own runtime, listed like a game in every library.
const std::string steamRuntimeAppId = "228980";

bool endsWithSeparatorOrDrive(const std::string& folder) {
    return (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) ||
           (folder.size() == 2 && folder[1] == ':');
}

// Includes are looked up next to the library file.
vdf::Options includesBeside(const std::string& folder) {
    vdf::Options options;
    // The folder is captured by value because the callback outlives this call. A name whose second
    // character is a colon, such as "D:\x.vdf", is used as it stands; others are joined to the
    // folder.
    options.openInclude = [folder](const std::string& name) {
        const bool absolute = name.size() >= 2 && name[1] == ':';
        return drive_map::readFile(absolute ? name : folder + "\\" + name);
    };
    return options;
}

void warnSkipped(const std::string& what, const std::string& path, const std::string& reason) {
    if (hasLog()) {
        logWarning(steamTag + "Skipping unreadable " + what + " " + path + ": " + reason);
    }
}

}  // namespace

void SteamScanner::scan() {
    if (hasLog()) {
        logInfo(steamTag + "Scanning for Steam games...");
    }
    // A missing key and an empty value both end up as an empty string, so one test below covers
    // them.
    const std::string steamPath =
        scanner_helper::userRegistryString(L"Software\\Valve\\Steam", L"SteamPath").value_or(std::string());
    if (steamPath.empty()) {
        return;
    }
    const std::string libraryFile =
        steamPath + (endsWithSeparatorOrDrive(steamPath) ? "" : "\\") + "config/libraryfolders.vdf";
    const std::optional<std::string> text = drive_map::readFile(libraryFile);
    if (!text) {
        if (hasLog()) {
            logDebug("Steam library file missing: " + libraryFile);
        }
        return;
    }
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, and the tree is
    // then empty.
    const vdf::Object libraries = vdf::read(*text, error, includesBeside(steamPath + "\\config"));
    if (error) {
        if (hasLog()) {
            logError(steamTag + "Failed to parse Steam library VDF: " + error.message());
        }
        return;
    }
    std::vector<std::string> folders;
    // The reader returns a sole top-level object itself, so the children here are the library
    // entries, not a wrapper around them. An entry with path "D:\Games" yields
    // "D:\Games\steamapps"; one without a path is ignored.
    for (const auto& library : libraries.children) {
        const std::string* path = library->attribute("path");
        if (path && !path->empty()) {
            folders.push_back(*path + "\\steamapps");
        }
    }
    for (const std::string& folder : folders) {
        scanLibrary(folder);
    }
    logTable(steamTag + "Found steam games - ", steamTag + "No steam games installations found.");
}

void SteamScanner::scanLibrary(const std::string& folder) {
    // A listed library that does not exist is passed over silently; only a folder that exists but
    // cannot be listed gets a warning.
    if (!drive_map::exists(folder)) {
        return;
    }
    std::vector<std::string> names;
    try {
        names = drive_map::list(folder);
    } catch (const std::filesystem::filesystem_error& listing) {
        warnSkipped("Steam library folder", folder, listing.what());
        return;
    }
    for (const std::string& name : names) {
        // The extension is compared with case, and it is the last one: "appmanifest_10.acf.tmp"
        // has ".tmp" and is left out.
        if (name.find("appmanifest_") != std::string::npos && scanner_helper::extensionOf(name) == ".acf") {
            readManifest(folder + "\\" + name);
        }
    }
}

void SteamScanner::readManifest(const std::string& path) {
    const std::optional<std::string> text = drive_map::readFile(path);
    if (!text) {
        warnSkipped("Steam manifest", path, "the file cannot be read");
        return;
    }
    vdf::Object manifest;
    try {
        // The throwing form is used so that the parser's message can go into the warning. No
        // include callback is passed, so a top-level directive in a manifest is a parse error and
        // the manifest is skipped.
        manifest = vdf::read(*text);
    } catch (const vdf::ParseError& parse) {
        warnSkipped("Steam manifest", path, parse.what());
        return;
    }
    const std::string* name = manifest.attribute("name");
    const std::string* appId = manifest.attribute("appid");
    // Both values are required, as the app id forms the key and the launch address. The pointers
    // refer into the manifest, which must therefore live until the record is filled.
    if (!name || !appId || *appId == steamRuntimeAppId) {
        return;
    }
    scanner_helper::DiscoveredApp record;
    record.name = QString::fromStdString(*name);
    record.type = kind();
    record.uri = "steam://rungameid/" + *appId;
    record.steam_id = *appId;
    insert(*appId, std::move(record));
}

// The record is returned by value, so the caller's copy does not depend on the scanner's later
// state.
std::optional<scanner_helper::DiscoveredApp> SteamScanner::find(const std::string& appId) const {
    const auto found = apps_.find(appId);
    if (found == apps_.end()) {
        return std::nullopt;
    }
    return found->second;
}
