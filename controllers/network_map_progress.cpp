#include "controllers/network_map_progress.h"

#include <algorithm>

void NetworkMapProgress::rangesDefined(std::int32_t totalRoutes, std::int32_t totalExperiments) {
    routesInExperiment_ = 0;
    experimentsDone_ = 0;
    routesAnalyzed_ = 0;
    totalRoutes_ = totalRoutes;
    totalExperiments_ = totalExperiments;
}

void NetworkMapProgress::routeAnalyzed() {
    if (++routesInExperiment_ >= totalRoutes_) {
        ++experimentsDone_;
        routesInExperiment_ = 0;
    }
    ++routesAnalyzed_;
}

std::int32_t NetworkMapProgress::percent(std::int32_t previous) const {
    const auto total = static_cast<std::int64_t>(totalRoutes_) * totalExperiments_;
    if (total <= 0) {
        return previous;
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{routesAnalyzed_} * 100 / total, 100));
}

QString NetworkMapProgress::status(const QString& routesLabel) const {
    return QStringLiteral("%1 / %2  %3  %4 / %5)")
        .arg(std::min(experimentsDone_ + 1, totalExperiments_))
        .arg(totalExperiments_)
        .arg(routesLabel)
        .arg(routesInExperiment_)
        .arg(totalRoutes_);
}
