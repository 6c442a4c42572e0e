#include <cstddef>
#include <cstdint>
#include <string>

#include "games/vdf_reader.h"

// One fuzz input: any bytes, read as a manifest whose includes are the input itself, so the
// include depth limit is exercised too. A text may be refused; nothing may crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vdf::Options options;
    options.openInclude = [&text](const std::string&) { return std::optional<std::string>(text); };
    std::error_code error;
    vdf::read(text, error, options);
    return 0;
}
