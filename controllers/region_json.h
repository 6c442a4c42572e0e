#pragma once

#include <QJsonObject>

struct Region;

// A region as the pages read it: "id" (0 when it has none), "name" and "continent" (two-letter code).
QJsonObject regionToJson(const Region& region);
