/*
 * Path-matching, path-splitting and registry helpers. Patterns are compared with paths component
 * by component from the right, and the sibling check builds on that match before it asks the drive
 * map about the file. The extension and stem functions work on plain text and share one rule for
 * where the last component starts.
 */
#include "games/scanner_helper.h"

#include <QString>
#include <algorithm>

#include "core/log.h"
#include "platform/win/drive_map.h"
#include "platform/win/registry_key.h"

namespace scanner_helper {

namespace {

enum class ComponentMatch { Yes, No, Unsupported };

ComponentMatch matchComponent(const std::string& component, const std::string& pattern) {
    // At most one star is handled, so the pattern splits into a fixed prefix and suffix. Two or
    // more give Unsupported rather than No, which lets the caller log the reason.
    const auto stars = std::count(pattern.begin(), pattern.end(), '*');
    if (stars == 0) {
        return component == pattern ? ComponentMatch::Yes : ComponentMatch::No;
    }
    if (stars > 1) {
        return ComponentMatch::Unsupported;
    }
    const std::size_t star = pattern.find('*');
    const std::string_view prefix = std::string_view(pattern).substr(0, star);
    const std::string_view suffix = std::string_view(pattern).substr(star + 1);
    const std::string_view text = component;
    // The length test keeps prefix and suffix from sharing characters: "ab*ba" needs at least
    // four, so "aba" fails although it starts with "ab" and ends with "ba".
    const bool fits =
        text.size() >= prefix.size() + suffix.size() && text.starts_with(prefix) && text.ends_with(suffix);
    return fits ? ComponentMatch::Yes : ComponentMatch::No;
}

}  // namespace

bool matchesSuffix(const NormalizedPath& path, const NormalizedPath& pattern) {
    // Without this an empty pattern would skip the loop and match every path.
    if (pattern.empty()) {
        return false;
    }
    const std::vector<std::string> have = path.components();
    const std::vector<std::string> want = pattern.components();
    auto it = have.rbegin();
    for (auto wanted = want.rbegin(); wanted != want.rend(); ++wanted, ++it) {
        // The pattern has more components than the path, so it cannot be a suffix of it.
        if (it == have.rend()) {
            return false;
        }
        // A pattern with several stars is reported only if the walk reaches that component; an
        // earlier mismatch to its right ends the comparison first.
        switch (matchComponent(*it, *wanted)) {
            case ComponentMatch::Yes:
                break;
            case ComponentMatch::No:
                return false;
            case ComponentMatch::Unsupported:
                if (hasLog()) {
                    logError("Multiple '*' characters are not supported in suffix: " + *wanted);
                }
                return false;
        }
    }
    return true;
}

bool matchesSiblingFile(const NormalizedPath& path, const NormalizedPath& pattern) {
    const NormalizedPath folder = path.parent();
    if (!matchesSuffix(folder, pattern.parent())) {
        return false;
    }
    return drive_map::exists(folder.joined(pattern.fileName()).text());
}

}  // namespace scanner_helper

namespace scanner_helper {

namespace {

std::string_view lastComponent(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::string extensionOf(std::string_view path) {
    const std::string_view name = lastComponent(path);
    const std::size_t dot = name.rfind('.');
    // ".." needs its own test because its last dot is at index 1; "." and ".acf" are caught by
    // index 0. "a.tar.gz" gives ".gz".
    if (dot == std::string_view::npos || dot == 0 || name == "..") {
        return {};
    }
    return std::string(name.substr(dot));
}

std::string stemOf(std::string_view path) {
    const std::string_view name = lastComponent(path);
    // The extension is always the tail of the name, so cutting its length leaves the stem; a name
    // without one, such as ".acf", stays whole.
    return std::string(name.substr(0, name.size() - extensionOf(name).size()));
}

std::string narrow(const std::wstring& text) {
    return QString::fromStdWString(text).toStdString();
}

std::optional<std::string> userRegistryString(const wchar_t* key, const wchar_t* value) {
    RegistryKey opened;
    std::wstring text;
    if (!opened.open(1, key, false, 2) || !opened.queryString(value, text)) {
        return std::nullopt;
    }
    return narrow(text);
}

}  // namespace scanner_helper
