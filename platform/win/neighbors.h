#pragma once

#include <QHostAddress>
#include <array>
#include <cstdint>
#include <vector>

// The hardware address of a neighbour on a link, as the system's neighbour resolution gives it:
// the kernel's neighbour table over netlink; a neighbour it does not know yet is provoked by one
// datagram from the source address and looked up again for up to a second.
struct ResolvedNeighbor {
    int error = 0;                       // 0, or an errno value (EHOSTUNREACH: no answer)
    std::vector<std::uint8_t> hardware;  // the link-layer address, of the length the link uses
};
ResolvedNeighbor resolveNeighborEntry(std::uint32_t interfaceIndex, const QHostAddress& source,
                                      const QHostAddress& neighbor);
