#include "tests/proxy/dns/loopback_lookup.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <resolv.h>

#include <array>
#include <cstring>

#include "core/dns_wire.h"

namespace testing_support {

std::optional<std::uint32_t> LoopbackLookup::operator()(const std::string& name) const {
    struct __res_state state {};
    if (res_ninit(&state) != 0) {
        return std::nullopt;
    }
    state.nscount = 1;
    state.nsaddr_list[0].sin_family = AF_INET;
    state.nsaddr_list[0].sin_port = htons(port_);
    state.nsaddr_list[0].sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    state.retrans = 1;
    state.retry = 1;
    state.options &= ~static_cast<unsigned long>(RES_DNSRCH | RES_DEFNAMES);

    std::array<std::uint8_t, 1500> answer{};
    const int length = res_nquery(&state, name.c_str(), ns_c_in, ns_t_a, answer.data(), answer.size());
    res_nclose(&state);
    if (length <= 0) {
        return std::nullopt;
    }
    const dns_wire::Bytes message(answer.data(), std::min<std::size_t>(length, answer.size()));
    auto offset = dns_wire::skip_name(message, dns_wire::HeaderSize);
    if (!offset) {
        return std::nullopt;
    }
    std::size_t next = *offset + 4;
    for (unsigned count = dns_wire::answer_count(message); count > 0; --count) {
        const auto owner_end = dns_wire::skip_name(message, next);
        if (!owner_end || *owner_end + 10 > message.size()) {
            return std::nullopt;
        }
        const std::uint16_t type = dns_wire::read16(message, *owner_end);
        const std::uint16_t data_length = dns_wire::read16(message, *owner_end + 8);
        const std::size_t data = *owner_end + 10;
        if (data + data_length > message.size()) {
            return std::nullopt;
        }
        if (type == dns_wire::TypeA && data_length == 4) {
            std::uint32_t network_order = 0;
            std::memcpy(&network_order, message.data() + data, 4);
            return network_order;
        }
        next = data + data_length;
    }
    return std::nullopt;
}

}  // namespace testing_support
