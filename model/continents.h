#pragma once

#include <string>

#include "platform/libmorvane/types.h"

// Position 0..5 of a single continent bit (North America first, Oceania last).
// Throws std::logic_error "Unknown continent code." for any other value.
int continent_index(MORVANE_CONTINENT continent);

// The two-letter code of a single continent bit ("NA" ... "OC"); empty for any other value.
std::string continent_to_code(MORVANE_CONTINENT continent);
// The continent of an exact, case-sensitive two-letter code; 0 for anything else.
MORVANE_CONTINENT continent_from_code(const std::string& code);
