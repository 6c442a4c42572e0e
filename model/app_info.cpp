#include "model/app_info.h"

#include "core/log.h"

namespace {

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// A range with one end missing covers that one port; one with neither end is left out.
std::vector<PortRange> port_ranges(const std::vector<libmorvane::PortRangeDescription>& ranges) {
    std::vector<PortRange> result;
    for (const auto& range : ranges) {
        if (!range.first && !range.last) {
            continue;
        }
        const std::uint32_t first = range.first.value_or(*range.last);
        result.push_back({first, range.last.value_or(first)});
    }
    return result;
}

}  // namespace

AppInfo make_app_info(std::shared_ptr<const libmorvane::AppDescription> description,
                      const Datacenters& datacenters) {
    AppInfo info;
    const auto& app = *description;
    info.id = app.id;
    info.name = qtext(app.name);
    info.tags = qtext(app.tags);
    info.category = qtext(app.category);
    info.rules = qtext(app.rules);
    info.allowed_fs = app.allowed_final_servers;
    for (const auto id : app.datacenter_ids) {
        if (const auto it = datacenters.find(id); it != datacenters.end()) {
            info.datacenters.push_back(it->second);
        }
    }
    for (const auto& region : app.regions) {
        info.regions.push_back({region.id, qtext(region.name), region.continent, region.final_server_ids,
                                region.datacenter_ids});
    }
    info.created_at = static_cast<std::uint32_t>(app.created_at);
    info.quality_measurement_enabled = app.has_quality_rules;
    for (const auto& rule : app.quality_rules) {
        if (!rule.protocol) {
            logWarning("[QualityMeasurement] Protocol is undefined, skipping");
            continue;
        }
        info.quality_rules.push_back(
            {static_cast<std::int32_t>(*rule.protocol), port_ranges(rule.port_ranges)});
    }
    info.description = std::move(description);
    return info;
}
