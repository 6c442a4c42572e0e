#pragma once

#include <QHash>
#include <QHostAddress>

#include "proxy/mac_address.h"

// Which hardware address belongs to each local IP address, read from the
// machine's network interfaces. Built by the operation that needs it and
// dropped at its end.
class HardwareAddressCache {
public:
    // Reads every interface's addresses anew; interfaces without a usable hardware address
    // (loopback, tunnels) add nothing, and a later interface wins for a shared address.
    void refresh(bool verbose);
    // The hardware address recorded for the address by the last refresh; false, out untouched, when none.
    bool find(const QHostAddress& address, MacAddress& out) const;

private:
    QHash<QHostAddress, MacAddress> addresses_;
};
