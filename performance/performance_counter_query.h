#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/win/pdh_api.h"

// One counter query with its counters cached by path, used by one thread at a
// time (the system monitor's). Failures are logged and come back as a null
// handle or no values.
class PerformanceCounterQuery {
public:
    explicit PerformanceCounterQuery(pdh::Api& api) : api_(api) {}
    ~PerformanceCounterQuery();
    PerformanceCounterQuery(const PerformanceCounterQuery&) = delete;
    PerformanceCounterQuery& operator=(const PerformanceCounterQuery&) = delete;

    // The path's counter (opening the query first when needed, collected once); 0 on failure.
    pdh::CounterHandle addCounter(const QString& path);
    // A new sample's values, one per instance; empty on failure or for a null counter.
    std::vector<double> readValues(pdh::CounterHandle counter, std::uint32_t format);
    // Removes a cached counter, and the query with the last one; false for any other handle.
    bool removeCounter(pdh::CounterHandle counter);
    // Whether a query is open (tests).
    bool isOpen() const { return query_ != 0; }

private:
    pdh::Api& api_;
    pdh::QueryHandle query_ = 0;
    QHash<QString, pdh::CounterHandle> counters_;
};
