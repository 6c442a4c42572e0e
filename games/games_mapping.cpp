#include "games/games_mapping.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/log.h"
#include "core/static_data.h"

namespace {

std::optional<std::int32_t> mappingAppId(const QJsonValue& value) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max() || number == -1) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

std::optional<std::string> mappingSteamId(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (value.isDouble()) {
        return std::to_string(value.toInteger());
    }
    return value.toString().toStdString();
}

std::optional<scanner_helper::NormalizedPath> mappingEpicPath(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    return scanner_helper::NormalizedPath(value.toString().toStdString());
}

std::vector<scanner_helper::NormalizedPath> mappingOtherPaths(const QJsonValue& value) {
    std::vector<scanner_helper::NormalizedPath> paths;
    for (const QJsonValue& path : value.toArray()) {
        if (path.isString()) {
            paths.emplace_back(path.toString().toStdString());
        }
    }
    return paths;
}

}  // namespace

std::vector<GamesMappingEntry> parseGamesMapping() {
    return parseGamesMapping(gamesMapping());
}

std::vector<GamesMappingEntry> parseGamesMapping(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        if (hasLog()) {
            logError("Failed to parse internal games_mapping: " + error.errorString().toStdString());
        }
        return {};
    }
    const QJsonArray elements = document.array();
    if (elements.isEmpty()) {
        if (hasLog()) {
            logError("games_mapping has invalid format: expected an array");
        }
        return {};
    }
    std::vector<GamesMappingEntry> entries;
    entries.reserve(static_cast<std::size_t>(elements.size()));
    std::unordered_set<std::int32_t> seen;
    for (const QJsonValue& element : elements) {
        const QJsonObject object = element.toObject();
        const std::optional<std::int32_t> appId = mappingAppId(object.value(QStringLiteral("app_id")));
        if (!appId) {
            continue;
        }
        if (!seen.insert(*appId).second) {
            if (hasLog()) {
                logWarning("Duplicate app_id " + std::to_string(*appId) +
                           " found in games_mapping, skipping duplicate entry");
            }
            continue;
        }
        entries.push_back({*appId, mappingSteamId(object.value(QStringLiteral("steam_id"))),
                           mappingEpicPath(object.value(QStringLiteral("epic_path"))),
                           mappingOtherPaths(object.value(QStringLiteral("other_paths")))});
    }
    return entries;
}
