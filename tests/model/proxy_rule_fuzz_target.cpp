#include <cstddef>
#include <cstdint>
#include <exception>

#include "model/proxy_rule_parser.h"

// One fuzz input: any bytes, read as the service's UTF-8 rule text. The parser may reject the
// text with a std::exception; anything else (a crash, a sanitizer report, a hang) is a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto datacenters = [] {
        auto map = std::make_shared<Datacenters>();
        for (std::uint32_t id : {1u, 2u, 5u}) {
            auto datacenter = std::make_shared<Datacenter>();
            datacenter->id = id;
            (*map)[id] = datacenter;
        }
        return std::shared_ptr<const Datacenters>(map);
    }();
    static const auto ip_groups = std::make_shared<const IpGroupMap>();
    const auto text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        parse_proxy_rules(text, datacenters, ip_groups);
    } catch (const std::exception&) {
    }
    return 0;
}
