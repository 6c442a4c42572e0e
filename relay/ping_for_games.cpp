#include "relay/ping_for_games.h"

#include <fmt/format.h>
#include <boost/json.hpp>
#include <boost/lexical_cast.hpp>

#include "core/log.h"
#include "model/initial_data.h"
#include "platform/libmorvane/api.h"

namespace {

// Header numbers of the library's request, in the numbering of the HTTP field table it follows.
constexpr std::uint16_t headerAuthorization = 39;
constexpr std::uint16_t headerAccept = 2;
constexpr std::uint16_t headerAcceptEncoding = 6;

std::int32_t integerOr0(const boost::json::value* value) {
    if (!value) {
        return 0;
    }
    if (value->is_int64()) {
        return static_cast<std::int32_t>(value->as_int64());
    }
    if (value->is_uint64()) {
        return static_cast<std::int32_t>(value->as_uint64());
    }
    return 0;
}

QString textOf(const boost::json::value* value) {
    if (!value || !value->is_string()) {
        return {};
    }
    const auto& s = value->as_string();
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

libmorvane::Error appError(const std::string& key, const char* what) {
    return libmorvane::Error::from_text(
        fmt::format("[App #{}] Cannot parse ping-for-game data: {}", key, what));
}

}  // namespace

std::optional<std::uint8_t> continent_from_name(const QString& name) {
    static const std::pair<const char*, std::uint8_t> names[] = {
        {"CONTINENT_NORTH_AMERICA", 1}, {"CONTINENT_SOUTH_AMERICA", 2}, {"CONTINENT_EUROPE", 4},
        {"CONTINENT_ASIA", 8},          {"CONTINENT_AFRICA", 16},       {"CONTINENT_OCEANIA", 32}};
    for (const auto& [text, bit] : names) {
        if (name == QLatin1String(text)) {
            return bit;
        }
    }
    return std::nullopt;
}

libmorvane::Error addPingRegions(const std::string& body, InitialData& data) {
    boost::system::error_code parseError;
    const boost::json::value document = boost::json::parse(body, parseError);
    if (parseError || !document.is_object()) {
        const std::string reason = parseError ? parseError.message() : std::string("not a JSON object");
        return libmorvane::Error::from_text(fmt::format("{} (on parsing response)", reason));
    }
    const auto* byApp = document.as_object().if_contains("regionsByAppId");
    if (!byApp || !byApp->is_object()) {
        return {};
    }
    for (const auto& [keyView, member] : byApp->as_object()) {
        const std::string key(keyView);
        const auto id = boost::lexical_cast<std::int32_t>(key);
        const auto app =
            std::find_if(data.apps.begin(), data.apps.end(), [&](const AppInfo& a) { return a.id == id; });
        if (app == data.apps.end()) {
            continue;
        }
        const auto* regions = member.is_object() ? member.as_object().if_contains("regions") : nullptr;
        if (regions && regions->is_array()) {
            for (const auto& element : regions->as_array()) {
                if (!element.is_object()) {
                    return appError(key, "Region is not a JSON-object");
                }
                const auto& region = element.as_object();
                GamePingRegionInfo info;
                info.id = integerOr0(region.if_contains("id"));
                info.name = textOf(region.if_contains("name"));
                const auto continent = continent_from_name(textOf(region.if_contains("continent")));
                if (!continent) {
                    return appError(key, "Unknow Continent");
                }
                info.continent = *continent;
                if (const auto* ids = region.if_contains("datacenterIds"); ids && ids->is_array()) {
                    for (const auto& dc : ids->as_array()) {
                        info.datacenter_ids.push_back(static_cast<std::uint32_t>(integerOr0(&dc)));
                    }
                }
                app->game_ping_regions.push_back(std::move(info));
            }
        }
        if (hasLog()) {
            logDebug("[App #{}] Added {} regions for ping", id, app->game_ping_regions.size());
        }
    }
    return {};
}

boost::asio::awaitable<libmorvane::Error> fetchPingForGamesData(libmorvane::API& api, InitialData& data) {
    auto request = std::make_shared<libmorvane::HttpRequest>();
    request->method = libmorvane::HttpMethod::get;
    request->target = "/v2/ping_for_games_feature_data";
    request->headers[headerAuthorization] = fmt::format("Bearer {}", api.authentication_token);
    request->headers[headerAccept] = "application/json";
    request->headers[headerAcceptEncoding] = "identity";

    const auto stop = api.get_stop_flag();
    MORVANE_HTTP_CODE status = 0;
    std::string body;
    auto error = co_await api.web_service->send_http_request(request, status, body, stop, false);
    if (error.failed()) {
        co_return error;
    }
    if (status != 200) {
        co_return libmorvane::Error::from_text(fmt::format("Received HTTP {}: {}", status, body));
    }
    if (hasLog()) {
        logDebug(fmt::format("Received {} bytes of data for ping for games feature", body.size()));
    }
    co_return addPingRegions(body, data);
}
