#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Windows paths (drive, "\" or "/" separators, any case) on this file system: each drive letter
// names a local folder in the stand-in state (section "drives", key the capital letter), C: the
// root file system unless set; every name is found in its folder ignoring case, as Windows does.
namespace drive_map {

// Maps the letter (any case) to the folder; an empty folder forgets the mapping.
void setDrive(char letter, const QString& folder);
// The local path the Windows path names; empty for a drive that is not mapped. A path without a
// drive is taken from C:'s root.
std::filesystem::path localPath(std::string_view windowsPath);
// Whether something (file, folder, link) is there; a failing status query sets `error`.
bool exists(std::string_view windowsPath, std::error_code& error);
// Whether something is there, a failing query counting as nothing.
bool exists(std::string_view windowsPath);
// The names in the folder, one level; raises std::filesystem::filesystem_error when it cannot be
// listed (not a folder, no access) or the listing fails part-way.
std::vector<std::string> list(std::string_view windowsPath);
// The file's bytes; nothing when it cannot be read.
std::optional<std::string> readFile(std::string_view windowsPath);

}  // namespace drive_map
