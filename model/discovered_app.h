#pragma once

#include <QString>
#include <cstdint>

namespace scanner_helper {

// An installed game found by the scanners.
struct DiscoveredApp {
    std::int32_t id = 0;  // the application id
    QString name;
    QString type;
    QString uri;
    QString path;
    QString steam_id;
};

}  // namespace scanner_helper
