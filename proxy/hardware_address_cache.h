#pragma once

#include <QHash>
#include <QHostAddress>
#include <cstdint>
#include <functional>

#include "platform/win/neighbors.h"
#include "proxy/mac_address.h"

// Which hardware address belongs to each local IP address, read from the
// machine's network interfaces, and those of neighbours on a link once resolved.
// Built by the operation that needs it and dropped at its end.
class HardwareAddressCache {
public:
    // Asks the system for a neighbour (interface index, source, neighbour).
    using NeighborResolver =
        std::function<ResolvedNeighbor(std::uint32_t, const QHostAddress&, const QHostAddress&)>;

    explicit HardwareAddressCache(NeighborResolver resolver = resolveNeighborEntry);

    // Reads every interface's addresses anew and forgets the resolved neighbours; interfaces
    // without a usable hardware address (loopback, tunnels) add nothing, and a later interface
    // wins for a shared address.
    void refresh(bool verbose);
    // The hardware address recorded for the address by the last refresh; false, out untouched, when none.
    bool find(const QHostAddress& address, MacAddress& out) const;
    // The neighbour's hardware address as seen from source on the interface: remembered, else asked
    // of the system once per call until it answers; false, out untouched, when it cannot be had.
    bool resolveNeighbor(std::uint32_t interfaceIndex, const QHostAddress& source,
                         const QHostAddress& neighbor, MacAddress& out);

private:
    struct NeighborKey {
        std::uint32_t interfaceIndex;
        QHostAddress source;
        QHostAddress neighbor;
        bool operator==(const NeighborKey&) const = default;
    };
    friend size_t qHash(const NeighborKey& key, size_t seed) {
        return qHashMulti(seed, key.interfaceIndex, key.source, key.neighbor);
    }

    NeighborResolver resolver_;
    QHash<QHostAddress, MacAddress> addresses_;
    QHash<NeighborKey, MacAddress> neighbors_;
};
