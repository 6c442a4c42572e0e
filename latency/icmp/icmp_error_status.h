#pragma once

#include <cstdint>

#include "latency/icmp/icmp_echo_backend.h"

// The status of an ICMP (ipv6: ICMPv6) error answer, from its message type and code.
IcmpStatus icmpErrorStatus(bool ipv6Answer, std::uint8_t type, std::uint8_t code);
