#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/datacenter.h"
#include "model/server_records.h"

// A region of an application: a named group of its datacenters and final servers.
struct Region {
    std::optional<std::int32_t> id;
    QString name;
    MORVANE_CONTINENT continent = libmorvane::continent::none;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<std::shared_ptr<const FinalServer>> final_servers;
};

Q_DECLARE_METATYPE(Region)
