#pragma once

#include <QString>
#include <cstdint>

// Counts the analysed routes of a network-map measurement into a percentage
// and a status line. A route before any ranges, or ranges with a zero total,
// leave the percentage as it was.
class NetworkMapProgress {
public:
    // New totals: every count starts again at 0.
    void rangesDefined(std::int32_t totalRoutes, std::int32_t totalExperiments);
    void routeAnalyzed();

    // The percentage of analysed routes, 0 to 100; `previous` when the totals give none.
    std::int32_t percent(std::int32_t previous) const;
    // "2 / 3  (Routes:  17 / 40)"; routesLabel is the translated "(Routes:".
    QString status(const QString& routesLabel) const;

private:
    std::int32_t routesInExperiment_ = 0;
    std::int32_t experimentsDone_ = 0;
    std::int32_t totalRoutes_ = 0;
    std::int32_t totalExperiments_ = 0;
    std::int32_t routesAnalyzed_ = 0;
};
