#include <cstdlib>

#include "tests/proxy/dns/dns_fuzz_body.h"

// The DNS message readers as a libFuzzer target (built only with clang).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!testing_support::run_dns_parsers(data, size)) {
        std::abort();
    }
    return 0;
}
