#include "proxy/hardware_address_cache.h"

#include <QNetworkInterface>

#include "core/log.h"

void HardwareAddressCache::refresh(bool verbose) {
    addresses_.clear();
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        MacAddress hardware;
        // Loopback reports all zeros here rather than nothing; it has no hardware address either way.
        if (!MacAddress::from_string(interface.hardwareAddress(), hardware) || !hardware.is_set()) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            addresses_.insert(entry.ip(), hardware);
            if (verbose) {
                logDebug(QStringLiteral("Cached address: %1 -> %2")
                             .arg(entry.ip().toString(), QString::fromStdString(hardware.to_string()))
                             .toStdString());
            }
        }
    }
}

bool HardwareAddressCache::find(const QHostAddress& address, MacAddress& out) const {
    const auto found = addresses_.constFind(address);
    if (found == addresses_.constEnd()) {
        return false;
    }
    out = *found;
    return true;
}
