#include "platform/win/drive_map.h"

#include <QJsonValue>
#include <fstream>
#include <iterator>

#include "platform/win/standin_state.h"

namespace drive_map {

namespace {

namespace fs = std::filesystem;

const QString drivesSection = QStringLiteral("drives");

// Changes a to z only; other bytes, such as those of letters beyond ASCII, stay as they are and so
// have to match exactly.
char capital(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (capital(a[i]) != capital(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<fs::path> driveFolder(char letter) {
    const QJsonValue folder =
        StandInState::instance().value(drivesSection, QString(QLatin1Char(capital(letter))));
    if (folder.isString() && !folder.toString().isEmpty()) {
        return fs::path(folder.toString().toStdString());
    }
    if (capital(letter) == 'C') {
        return fs::path("/");
    }
    return std::nullopt;
}

// The entry of the folder whose name equals `name` ignoring case; the name itself when the folder
// holds it exactly or holds none.
std::string entryName(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // The exact name is tried first, so it wins where the folder also holds names differing only
    // in case.
    if (fs::exists(folder / name, error)) {
        return name;
    }
    // A missing or unreadable folder sets the error and ends the loop. The caller then gets its
    // own name back, which lets localPath build paths to things that do not exist yet.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (sameIgnoringCase(candidate, name)) {
            return candidate;
        }
    }
    return name;
}

}  // namespace

void setDrive(char letter, const QString& folder) {
    const QString key(QLatin1Char(capital(letter)));
    if (folder.isEmpty()) {
        StandInState::instance().remove(drivesSection, key);
    } else {
        StandInState::instance().setValue(drivesSection, key, folder);
    }
}

fs::path localPath(std::string_view windowsPath) {
    char letter = 'C';
    if (windowsPath.size() >= 2 && windowsPath[1] == ':') {
        letter = windowsPath[0];
        windowsPath.remove_prefix(2);
    }
    const std::optional<fs::path> root = driveFolder(letter);
    if (!root) {
        return {};
    }
    // Names are resolved one by one below the drive's folder; ".." stops at it, as at a drive's root.
    std::vector<std::string> names;
    std::size_t at = 0;
    // Equality lets the empty name after a trailing separator pass through; empty names and "."
    // are dropped. For "c:\Users\..\Windows\" the list goes Users, nothing, Windows, so the result
    // is the Windows entry below C:'s folder.
    while (at <= windowsPath.size()) {
        const std::size_t end = windowsPath.find_first_of("\\/", at);
        const std::string_view name =
            windowsPath.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (name == "..") {
            if (!names.empty()) {
                names.pop_back();
            }
        } else if (!name.empty() && name != ".") {
            names.emplace_back(name);
        }
        if (end == std::string_view::npos) {
            break;
        }
        at = end + 1;
    }
    fs::path local = *root;
    for (const std::string& name : names) {
        local /= entryName(local, name);
    }
    return local;
}

bool exists(std::string_view windowsPath, std::error_code& error) {
    error.clear();
    const fs::path local = localPath(windowsPath);
    if (local.empty()) {
        return false;
    }
    // The link itself is queried, so a link whose target is gone still counts as there.
    const fs::file_status status = fs::symlink_status(local, error);
    // A missing entry is an ordinary answer, so an error the query set for it is cleared.
    if (status.type() == fs::file_type::not_found) {
        error.clear();
        return false;
    }
    return !error && fs::exists(status);
}

bool exists(std::string_view windowsPath) {
    std::error_code error;
    return exists(windowsPath, error);
}

std::vector<std::string> list(std::string_view windowsPath) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(localPath(windowsPath))) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::optional<std::string> readFile(std::string_view windowsPath) {
    const fs::path local = localPath(windowsPath);
    std::error_code error;
    // Folders are turned away here, since on Linux a stream can open one and would then yield an
    // empty string, as an empty file does.
    if (local.empty() || !fs::is_regular_file(local, error)) {
        return std::nullopt;
    }
    std::ifstream file(local, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace drive_map
