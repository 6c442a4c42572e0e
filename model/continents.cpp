/*
 * Converts between single continent bits and two-letter codes; a code's position in the table is
 * also its bit number, so the order matters.
 */
#include "model/continents.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<const char*, 6> Codes = {"NA", "SA", "EU", "AS", "AF", "OC"};

}  // namespace

int continent_index(MORVANE_CONTINENT continent) {
    for (int i = 0; i < static_cast<int>(Codes.size()); ++i) {
        // Compares the whole value, so 5 (bits 0 and 2) matches nothing.
        if (continent == (1u << i)) {
            return i;
        }
    }
    throw std::logic_error("Unknown continent code.");
}

std::string continent_to_code(MORVANE_CONTINENT continent) {
    for (std::size_t i = 0; i < Codes.size(); ++i) {
        if (continent == (1u << i)) {
            return Codes[i];
        }
    }
    return {};
}

MORVANE_CONTINENT continent_from_code(const std::string& code) {
    return libmorvane::continent::from_code(code);
}
