#pragma once

#include <QString>
#include <boost/asio/ip/address_v4.hpp>
#include <optional>

#include "platform/libmorvane/network_types.h"

class Connection;

// The relay library's location lookup, run on the relay I/O thread; the relay client implements it.
class GeolocationLookup {
public:
    virtual ~GeolocationLookup() = default;
    // The location of the address; empty on a library error or while the client stops.
    virtual std::optional<libmorvane::Geolocation> ip_geolocation(
        const boost::asio::ip::address_v4& address) = 0;
};

// "<first text> <second text>" of the destination's location; empty for an IPv6 destination
// (without asking) and when the lookup has no answer. Blocks until the lookup answers.
QString geolocation_text(const Connection& connection, GeolocationLookup& lookup);
