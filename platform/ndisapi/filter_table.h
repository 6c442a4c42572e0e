#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ndisapi/ndisapi_types.h"

namespace ndisapi {

// Whether the driver can apply the row: a known action and direction, known
// selectors and address types for the layers it marks valid.
bool is_valid_filter_row(const STATIC_FILTER& row);

// The action of the first row that matches a frame of the adapter going the
// given way (FilterDirectionOutbound or FilterDirectionInbound); empty when no
// row matches.
std::optional<std::uint32_t> match_filter(const std::vector<STATIC_FILTER>& rows, AdapterHandle adapter,
                                          std::uint32_t direction, const std::uint8_t* frame,
                                          std::size_t length);

}  // namespace ndisapi
