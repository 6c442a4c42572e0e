/*
 * Turns a connection's remote address into a location text through the lookup, which takes IPv4
 * addresses only.
 */
#include "model/geolocation.h"

#include "model/connection.h"

QString geolocation_text(const Connection& connection, GeolocationLookup& lookup) {
    auto address = connection.remote_address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    if (!address.is_v4()) {
        return {};
    }
    const auto location = lookup.ip_geolocation(address.to_v4());
    if (!location) {
        return {};
    }
    return QStringLiteral("%1 %2").arg(QString::fromStdString(location->country),
                                       QString::fromStdString(location->city));
}
