#include "latency/icmp/icmp_error_status.h"

#include <array>

namespace {

constexpr int AnyCode = -1;

struct Mapping {
    std::uint8_t type;
    int code;
    IcmpStatus status;
};

// Destination unreachable answers without an entry of their own count as DestinationUnreachable.
constexpr std::array ipv4{
    Mapping{3, 0, IcmpStatus::DestinationNetUnreachable},       // network
    Mapping{3, 6, IcmpStatus::DestinationNetUnreachable},       // network unknown
    Mapping{3, 11, IcmpStatus::DestinationNetUnreachable},      // network, for the type of service
    Mapping{3, 1, IcmpStatus::DestinationHostUnreachable},      // host
    Mapping{3, 7, IcmpStatus::DestinationHostUnreachable},      // host unknown
    Mapping{3, 12, IcmpStatus::DestinationHostUnreachable},     // host, for the type of service
    Mapping{3, 2, IcmpStatus::DestinationProtocolUnreachable},  // protocol
    Mapping{3, 3, IcmpStatus::DestinationPortUnreachable},      // port
    Mapping{3, 4, IcmpStatus::PacketTooBig},                    // fragmentation needed
    Mapping{3, 5, IcmpStatus::BadRoute},                        // source route failed
    Mapping{3, AnyCode, IcmpStatus::DestinationUnreachable},
    Mapping{4, AnyCode, IcmpStatus::SourceQuench},
    Mapping{11, 0, IcmpStatus::TtlExpiredInTransit},
    Mapping{11, AnyCode, IcmpStatus::TtlExpiredDuringReassembly},
    Mapping{12, AnyCode, IcmpStatus::ParameterProblem},
};

constexpr std::array ipv6{
    Mapping{1, 0, IcmpStatus::DestinationNetUnreachable},       // no route
    Mapping{1, 1, IcmpStatus::DestinationProtocolUnreachable},  // administratively prohibited
    Mapping{1, 2, IcmpStatus::DestinationScopeMismatch},        // beyond the source's scope
    Mapping{1, 3, IcmpStatus::DestinationHostUnreachable},      // address
    Mapping{1, 4, IcmpStatus::DestinationPortUnreachable},      // port
    Mapping{1, AnyCode, IcmpStatus::DestinationUnreachable},
    Mapping{2, AnyCode, IcmpStatus::PacketTooBig},
    Mapping{3, 0, IcmpStatus::TtlExpiredInTransit},
    Mapping{3, AnyCode, IcmpStatus::TtlExpiredDuringReassembly},
    Mapping{4, AnyCode, IcmpStatus::ParameterProblem},
};

template <std::size_t N>
IcmpStatus lookUp(const std::array<Mapping, N>& table, std::uint8_t type, std::uint8_t code) {
    for (const Mapping& m : table) {
        if (m.type == type && (m.code == AnyCode || m.code == code)) {
            return m.status;
        }
    }
    return IcmpStatus::GeneralFailure;
}

}  // namespace

IcmpStatus icmpErrorStatus(bool ipv6Answer, std::uint8_t type, std::uint8_t code) {
    return ipv6Answer ? lookUp(ipv6, type, code) : lookUp(ipv4, type, code);
}
