#pragma once

#include <cstdint>

// The keyboard's filter keys (repeat delay and rate of a held key), as the
// system's parameters call reads and sets them for the session: kept in the
// stand-in state (section "filterKeys"), a fresh system's values until set.
// Failures injected under "filterKeys.get" and "filterKeys.set".
struct FilterKeys {
    std::uint32_t cbSize = 24;
    std::uint32_t dwFlags = 0;
    std::uint32_t iWaitMSec = 0;    // acceptance delay
    std::uint32_t iDelayMSec = 0;   // delay before a held key repeats
    std::uint32_t iRepeatMSec = 0;  // interval between repeats
    std::uint32_t iBounceMSec = 0;  // bounce time

    bool operator==(const FilterKeys&) const = default;
};

// The settings in force; false with the system error code when refused.
bool getFilterKeys(FilterKeys& keys, int& error);
// Sets them for the session (not the user profile); false with the system error code when refused.
bool setFilterKeys(const FilterKeys& keys, int& error);
