#include <boost/json.hpp>
#include <optional>
#include <string>

#include "platform/libmorvane/c_api.h"

namespace {

// A member that may be absent or null; any other type than text is an error.
bool read_optional_text(const boost::json::object& reply, const char* key, std::optional<std::string>& out) {
    const auto* value = reply.if_contains(key);
    if (value == nullptr || value->is_null()) {
        return true;
    }
    if (!value->is_string()) {
        return false;
    }
    out = std::string(value->get_string());
    return true;
}

}  // namespace

extern "C" const char* morvane_library_version() {
    return "1.0.0.0";
}

// The update check's reply: {"version": text or null, "download_url": text or null}.
extern "C" int morvane_parse_update_response(const char* body, std::size_t length,
                                             morvane_update_response_handler handler, void* context) {
    if (handler == nullptr || (body == nullptr && length != 0)) {
        return MORVANE_ERROR_INVALID_ARGUMENT;
    }
    boost::system::error_code ec;
    const auto document =
        boost::json::parse(boost::json::string_view(body != nullptr ? body : "", length), ec);
    if (ec || !document.is_object()) {
        return MORVANE_ERROR_MALFORMED_RESPONSE;
    }
    std::optional<std::string> version;
    std::optional<std::string> download_url;
    if (!read_optional_text(document.get_object(), "version", version) ||
        !read_optional_text(document.get_object(), "download_url", download_url)) {
        return MORVANE_ERROR_UNEXPECTED_MEMBER_TYPE;
    }
    if (download_url && !download_url->empty() && download_url->rfind("https://", 0) != 0) {
        return MORVANE_ERROR_INSECURE_URL;
    }
    handler(version ? version->c_str() : nullptr, download_url ? download_url->c_str() : nullptr, context);
    return MORVANE_OK;
}
