/*
 * Answers requests for files from a fixed table of folders and judges the update check's header
 * and query. serve takes the folder whose prefix starts the path, lets plain_name judge the rest
 * and reads the file whole into the reply. Both entry points return an optional, but with opposite
 * senses: from serve, nothing means the path belongs elsewhere; from check_update_request, it
 * means the request passed.
 */
#include "tools/devservice/served_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace devservice::served_files {

namespace {

struct Folder {
    std::string_view prefix;
    const char* directory;
};

// The icons are drawn for the project and kept with the data; banners and
// packages are made at build time.
const Folder folders[] = {
    {"/icons/", MORVANE_DEVSERVICE_ICONS_DIR},
    {"/banners/", MORVANE_DEVSERVICE_FILES_DIR "/banners"},
    {"/banners-fallback/", MORVANE_DEVSERVICE_FILES_DIR "/banners"},
    {"/updates/", MORVANE_DEVSERVICE_FILES_DIR "/updates"},
};

std::string content_type(const std::filesystem::path& file) {
    const auto suffix = file.extension().string();
    if (suffix == ".svg") {
        return "image/svg+xml";
    }
    if (suffix == ".png") {
        return "image/png";
    }
    return "application/octet-stream";
}

// Slashes and percent signs are not in the accepted set, so a name cannot reach a subfolder or
// leave its folder. The two dot names are refused by themselves because their characters would
// pass.
bool plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

bool all_digits(const std::string& text, std::size_t max_length) {
    return !text.empty() && text.size() <= max_length && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

bool dotted_version(const std::string& text) {
    return !text.empty() && text.front() != '.' && text.back() != '.' &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

}  // namespace

std::optional<DevResponse> serve(const DevRequest& request) {
    for (const auto& folder : folders) {
        if (request.path.rfind(folder.prefix, 0) != 0) {
            continue;
        }
        // Tested after the prefix, so a POST to a path outside the folders still yields nothing
        // and not a 405.
        if (request.method != "GET") {
            return error_reply(405, "Method not allowed");
        }
        const std::string name = request.path.substr(folder.prefix.size());
        if (!plain_name(name)) {
            return error_reply(404, "Not found");
        }
        const std::filesystem::path file = std::filesystem::path(folder.directory) / name;
        std::ifstream in(file, std::ios::binary);
        // A directory may open as a stream on some systems, so the file type is tested as well.
        if (!std::filesystem::is_regular_file(file) || !in) {
            return error_reply(404, "Not found");
        }
        DevResponse response;
        response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        response.content_type = content_type(file);
        return response;
    }
    return std::nullopt;
}

std::optional<DevResponse> check_update_request(const DevRequest& request) {
    if (request.header("x-morvane-updt") != "local-update-check-key-0123456789abcdef0123456789ab") {
        return error_reply(400, "Missing or wrong header x-morvane-updt");
    }
    const std::string nocache = request.query_value("nocache");
    // The ten-digit cap is tested first, so std::stoull gets no text it would throw on. 4294967295
    // passes; 4294967296 also has ten digits but fails the comparison.
    const bool nocache_fits = all_digits(nocache, 10) && std::stoull(nocache) <= 0xffffffffULL;
    if (request.query_value("os") != "windows" || !dotted_version(request.query_value("version")) ||
        !nocache_fits) {
        return error_reply(400, "The update check needs os=windows, a version and a 32-bit nocache");
    }
    return std::nullopt;
}

}  // namespace devservice::served_files
