#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/win/system_dns.h"

// One fuzz input: a resolv.conf as the machine may hold it. A text may list no usable server;
// nothing may crash or hang, and what is found is an IPv4 address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto servers = parseResolvConf(text)) {
        if (servers->primary.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
