#include <cstdlib>

#include "tests/proxy/frame_fuzz_body.h"

// The frame parsers as a libFuzzer target (built only with clang).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!testing_support::run_frame_parsers(data, size)) {
        std::abort();
    }
    return 0;
}
