#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The performance-counter query calls the system monitor makes, as status
// codes: 0 success, negative values PDH's failures.
namespace pdh {

using Status = std::int32_t;
constexpr Status success = 0;
constexpr Status noObject = static_cast<Status>(0xC0000BB8);        // no such counter object here
constexpr Status badCounterName = static_cast<Status>(0xC0000BC0);  // a path the provider cannot parse
constexpr Status invalidHandle = static_cast<Status>(0xC0000BBC);
constexpr Status noData = static_cast<Status>(0x800007D5);
// Value formats.
constexpr std::uint32_t formatDouble = 0x00000200;
constexpr std::uint32_t formatNoCap100 = 0x00008000;

using QueryHandle = std::uint64_t;    // 0: none
using CounterHandle = std::uint64_t;  // 0: none

// One provider of counters.
class Api {
public:
    virtual ~Api() = default;
    virtual Status openQuery(QueryHandle& query) = 0;
    // Adds a counter by its English path ("\Object(instance)\Counter").
    virtual Status addEnglishCounter(QueryHandle query, const QString& path, CounterHandle& counter) = 0;
    // Takes a new sample of every counter of the query.
    virtual Status collectQueryData(QueryHandle query) = 0;
    // One formatted value per instance, over the last two samples, in the provider's instance order.
    virtual Status getFormattedCounterArray(CounterHandle counter, std::uint32_t format,
                                            std::vector<double>& values) = 0;
    virtual Status removeCounter(CounterHandle counter) = 0;
    virtual Status closeQuery(QueryHandle query) = 0;
};

}  // namespace pdh
