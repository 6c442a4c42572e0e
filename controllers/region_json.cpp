/*
 * Copies a region into a flat JSON object, where an id of 0 and a missing id look alike.
 */
#include "controllers/region_json.h"

#include "model/continents.h"
#include "model/region.h"

QJsonObject regionToJson(const Region& region) {
    return {{QStringLiteral("id"), region.id.value_or(0)},
            {QStringLiteral("name"), region.name},
            {QStringLiteral("continent"), QString::fromStdString(continent_to_code(region.continent))}};
}
