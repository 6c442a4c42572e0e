#include "games/generic_scanner.h"

#include <array>
#include <functional>

#include "core/static_data.h"
#include "games/scanner_helper.h"
#include "platform/win/drive_map.h"
#include "platform/win/registry_key.h"

namespace {

const std::string genericTag = "[GenericScanner] ";

void logGenericInfo(const std::string& line) {
    if (hasLog()) {
        logInfo(genericTag + line);
    }
}

// One reading step, its failures logged and turned into an empty result.
GenericScanner::Table guardedStep(const std::function<GenericScanner::Table()>& step,
                                  const std::string& what) {
    try {
        return step();
    } catch (const std::exception& error) {
        if (hasLog()) {
            logError(genericTag + "Error scanning " + what + ": " + error.what());
        }
    } catch (...) {
        if (hasLog()) {
            logError(genericTag + "Unknown exception scanning " + what);
        }
    }
    return {};
}

// The executable an uninstall entry names: its icon when that is an ".exe" path, else
// "<InstallLocation>\<DisplayName>.exe" when that exists.
std::optional<std::string> uninstallExecutable(const RegistryKey& entry, const std::wstring& displayName) {
    std::wstring icon;
    if (entry.queryString(L"DisplayIcon", icon)) {
        const std::string path = scanner_helper::narrow(icon.substr(0, icon.find(L',')));
        if (scanner_helper::extensionOf(path) == ".exe") {
            return path;
        }
    }
    std::wstring location;
    if (!entry.queryString(L"InstallLocation", location)) {
        return std::nullopt;
    }
    std::string candidate = scanner_helper::narrow(location);
    const bool bareFolder = candidate.empty() || candidate.ends_with('\\') || candidate.ends_with('/') ||
                            (candidate.size() == 2 && candidate[1] == ':');
    candidate += (bareFolder ? "" : "\\") + scanner_helper::narrow(displayName) + ".exe";
    if (drive_map::exists(candidate)) {
        return candidate;
    }
    return std::nullopt;
}

}  // namespace

void GenericScanner::scan() {
    Table uninstalled = guardedStep([this] { return scanUninstallKeys(); }, "uninstaller registry");
    Table store = guardedStep([this] { return scanCompatibilityStore(); }, "telemetry registry");
    apps_.reserve(apps_.size() + uninstalled.size() + store.size());
    for (auto& [path, found] : uninstalled) {
        apps_.try_emplace(path, std::move(found));
    }
    for (auto& [path, found] : store) {
        apps_.try_emplace(path, std::move(found));
    }
    logTable(genericTag + "Found generic games - ", genericTag + "No generic games installations found.");
}

std::optional<scanner_helper::DiscoveredApp> GenericScanner::find(
    const scanner_helper::NormalizedPath& pattern) const {
    for (const auto& [path, found] : apps_) {
        if (scanner_helper::matchesSuffix(path, pattern)) {
            return found;
        }
    }
    return std::nullopt;
}

GenericScanner::Table GenericScanner::scanUninstallKeys() const {
    logGenericInfo("Scanning uninstaller registry keys...");
    Table found;
    for (const auto& [root, keyPath] : uninstallRegistryKeys) {
        RegistryKey key;
        if (!key.open(root, keyPath, false, 2)) {
            continue;
        }
        const std::optional<RegistryKeyInfo> info = key.queryInfo();
        if (!info) {
            continue;
        }
        for (std::uint32_t index = 0; index < info->subKeys; ++index) {
            const std::optional<std::wstring> name = key.subKeyName(index, info->maxSubKeyLength);
            RegistryKey entry;
            std::wstring displayName;
            if (!name || !entry.open(root, keyPath + L"\\" + *name, false, 2) ||
                !entry.queryString(L"DisplayName", displayName)) {
                continue;
            }
            if (const std::optional<std::string> executable = uninstallExecutable(entry, displayName)) {
                const scanner_helper::NormalizedPath path(*executable);
                found.try_emplace(path, record(QString::fromStdWString(displayName), path));
            }
        }
    }
    logGenericInfo("Finished scanning uninstaller registry keys.");
    return found;
}

GenericScanner::Table GenericScanner::scanCompatibilityStore() const {
    logGenericInfo("Scanning telemetry registry keys...");
    Table found;
    RegistryKey key;
    if (!key.open(1,
                  L"Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Compatibility "
                  L"Assistant\\Store",
                  false, 2)) {
        return found;
    }
    for (const std::wstring& wideName : key.valueNames()) {
        const std::string name = scanner_helper::narrow(wideName);
        if (scanner_helper::extensionOf(name) != ".exe" || !drive_map::exists(name) || isExcludedPath(name)) {
            continue;
        }
        const scanner_helper::NormalizedPath path(name);
        found.try_emplace(path, record(QString::fromStdString(scanner_helper::stemOf(name)), path));
    }
    logGenericInfo("Finished scanning telemetry registry keys.");
    return found;
}

bool GenericScanner::isExcludedPath(std::string_view path) {
    static const std::array<std::string_view, 12> excluded = {
        "\\windows\\",  "\\system32\\", "\\syswow64\\", "temp\\",     "setup.exe",    "uninstall.exe",
        "unins000.exe", "install.exe",  "vcredist",     "dxwebsetup", "crashhandler", "eac_launcher"};
    std::string lower(path);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    for (const std::string_view part : excluded) {
        if (lower.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

scanner_helper::DiscoveredApp GenericScanner::record(const QString& name,
                                                     const scanner_helper::NormalizedPath& path) const {
    scanner_helper::DiscoveredApp found;
    found.name = name;
    found.type = kind();
    found.uri = scanner_helper::toFileUri(path);
    found.path = path;
    return found;
}
