#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/normalized_path.h"

namespace scanner_helper {

// Whether the pattern matches the end of the path, component by component from the last; a
// component of the pattern may hold one "*" (prefix*suffix). Two or more fail with an Error line.
bool matchesSuffix(const NormalizedPath& path, const NormalizedPath& pattern);
// Whether the pattern's folder matches the end of the path's folder and the pattern's file name
// exists in the path's folder (through the drive map); a failing status query counts as nothing.
bool matchesSiblingFile(const NormalizedPath& path, const NormalizedPath& pattern);

}  // namespace scanner_helper

namespace scanner_helper {

// The extension of the path's last component by the standard rules: from its last dot, none when
// the only dot is its first character.
std::string extensionOf(std::string_view path);
// The last component without its extension, case unchanged.
std::string stemOf(std::string_view path);
// 8-bit (UTF-8) text of a registry string.
std::string narrow(const std::wstring& text);
// The string value of the current user's key (read only, default view), in 8-bit text; nothing
// when the key or the value cannot be read. The key is closed before it returns.
std::optional<std::string> userRegistryString(const wchar_t* key, const wchar_t* value);

}  // namespace scanner_helper
