#include "performance/performance_counter_query.h"

#include <fmt/format.h>
#include <stdexcept>

#include "core/log.h"

namespace {

// The status once with its base prefix (a literal "0x" before "{:#x}" would print it twice).
std::string hexFailure(const char* call, pdh::Status status) {
    return fmt::format("{} failed with {:#x}", call, static_cast<std::uint32_t>(status));
}

}  // namespace

PerformanceCounterQuery::~PerformanceCounterQuery() {
    if (counters_.isEmpty()) {
        if (query_) {
            api_.closeQuery(query_);
        }
        return;
    }
    for (const pdh::CounterHandle counter : counters_) {
        api_.removeCounter(counter);
    }
    api_.closeQuery(query_);
}

pdh::CounterHandle PerformanceCounterQuery::addCounter(const QString& path) {
    try {
        if (!query_) {
            if (const pdh::Status status = api_.openQuery(query_); status != pdh::success) {
                query_ = 0;
                throw std::runtime_error("PdhOpenQuery failed with " + std::to_string(status));
            }
        }
        if (const auto cached = counters_.find(path); cached != counters_.end()) {
            return *cached;
        }
        pdh::CounterHandle counter = 0;
        if (const pdh::Status status = api_.addEnglishCounter(query_, path, counter);
            status != pdh::success) {
            throw std::runtime_error(hexFailure("PdhAddCounter", status));
        }
        if (const pdh::Status status = api_.collectQueryData(query_); status != pdh::success) {
            // Not cached: a later add of the same path starts afresh.
            api_.removeCounter(counter);
            throw std::runtime_error(hexFailure("PdhCollectQueryData", status));
        }
        counters_.insert(path, counter);
        return counter;
    } catch (const std::exception& e) {
        if (hasLog()) {
            logError("Can't open Windows Performance counter " + path.toLatin1().toStdString() +
                     " with error: " + e.what());
        }
        return 0;
    }
}

std::vector<double> PerformanceCounterQuery::readValues(pdh::CounterHandle counter, std::uint32_t format) {
    if (!counter) {
        return {};
    }
    try {
        if (const pdh::Status status = api_.collectQueryData(query_); status != pdh::success) {
            throw std::runtime_error(hexFailure("PdhCollectQueryData", status));
        }
        std::vector<double> values;
        if (const pdh::Status status = api_.getFormattedCounterArray(counter, format, values);
            status != pdh::success) {
            throw std::runtime_error(hexFailure("PdhGetFormattedCounterArray", status));
        }
        return values;
    } catch (const std::exception& e) {
        if (hasLog()) {
            logError(std::string("Can't get Windows Performance counter values with error: ") + e.what());
        }
        return {};
    }
}

bool PerformanceCounterQuery::removeCounter(pdh::CounterHandle counter) {
    if (!query_ || !counter) {
        return false;
    }
    for (auto it = counters_.begin(); it != counters_.end(); ++it) {
        if (*it == counter) {
            api_.removeCounter(counter);
            counters_.erase(it);
            if (counters_.isEmpty()) {
                api_.closeQuery(query_);
                query_ = 0;
            }
            return true;
        }
    }
    return false;
}
