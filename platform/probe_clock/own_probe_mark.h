#pragma once

#include <cstdint>

// The packet-filter kit holds every new TCP connection and UDP flow of the system until it has
// looked up the process that owns it, and leaves alone the sockets that carry its own mark. The
// client's measuring sockets carry that mark too: a probe that waited on the client's own kit would
// count the wait in its round trip.
namespace probe_clock {

// The SO_MARK of the kit's own sockets and of the client's probes; the kit's ruleset lets packets
// with this mark go by without a decision.
inline constexpr std::uint32_t kitMark = 0x4d560001;

// Gives a probe's socket the kit's mark, before its first packet. Setting a mark needs
// CAP_NET_ADMIN; a process without it runs no kit either, so a refusal is no fault and the probe
// goes on unmarked. True when the socket carries the mark.
bool markOwnProbe(int fd);

}  // namespace probe_clock
