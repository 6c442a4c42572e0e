/*
 * Places query elements in a record of consecutive doubles: three elements get offsets 0, 8 and 16
 * in 24 bytes.
 */
#include "platform/presentmon/presentmon_api.h"

namespace presentmon {

std::uint32_t layOut(QueryElement* elements, std::uint64_t count) {
    constexpr std::uint64_t valueSize = sizeof(double);
    for (std::uint64_t i = 0; i < count; ++i) {
        elements[i].dataOffset = i * valueSize;
        elements[i].dataSize = valueSize;
    }
    return static_cast<std::uint32_t>(count * valueSize);
}

}  // namespace presentmon
