#pragma once

#include <cstddef>
#include <cstdint>

namespace testing_support {

// Runs the frame parsers, header views, checksum updates and connection keys
// over arbitrary bytes taken as an Ethernet frame (and as a bare IP packet),
// plus the kit's checksum helpers and filter matching. False when anything
// wrote past the bytes it was given; a read past them is for the sanitizers.
bool run_frame_parsers(const std::uint8_t* data, std::size_t size);

}  // namespace testing_support
