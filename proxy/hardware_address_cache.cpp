#include "proxy/hardware_address_cache.h"

#include <QNetworkInterface>

#include "core/log.h"

HardwareAddressCache::HardwareAddressCache(NeighborResolver resolver) : resolver_(std::move(resolver)) {}

void HardwareAddressCache::refresh(bool verbose) {
    addresses_.clear();
    neighbors_.clear();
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

bool HardwareAddressCache::resolveNeighbor(std::uint32_t interfaceIndex, const QHostAddress& source,
                                           const QHostAddress& neighbor, MacAddress& out) {
    const NeighborKey key{interfaceIndex, source, neighbor};
    if (const auto known = neighbors_.constFind(key); known != neighbors_.constEnd()) {
        out = *known;
        return true;
    }
    const auto resolved = resolver_(interfaceIndex, source, neighbor);
    if (resolved.error != 0) {
        if (hasLog()) {
            logError(
                QStringLiteral("Cannot get hardware address of the neighbor %1 from interface %2: error %3")
                    .arg(neighbor.toString(), source.toString())
                    .arg(resolved.error)
                    .toStdString());
        }
        return false;
    }
    if (resolved.hardware.size() != 6) {
        if (hasLog()) {
            logError("Unexpected size of resolved hardware address of the neighbor: {} bytes",
                     resolved.hardware.size());
        }
        return false;
    }
    MacAddress hardware;
    std::copy(resolved.hardware.begin(), resolved.hardware.end(), hardware.bytes.begin());
    neighbors_.insert(key, hardware);
    out = hardware;
    return true;
}
