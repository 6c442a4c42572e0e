#pragma once

#include <QString>
#include <boost/asio/awaitable.hpp>
#include <cstdint>
#include <optional>

#include "platform/libmorvane/error.h"

namespace libmorvane {
class API;
}
struct InitialData;

// The continent bit of a reply's continent name; none for the empty text and unknown names.
std::optional<std::uint8_t> continent_from_name(const QString& name);

// Fetches the ping regions of the supported applications and appends them to the
// applications of data. Runs on the API's I/O thread; an error with a message ends the start.
boost::asio::awaitable<libmorvane::Error> fetchPingForGamesData(libmorvane::API& api, InitialData& data);

// Reads the regions of a reply body into data. Throws boost::bad_lexical_cast for an application key
// that is no decimal 32-bit number.
libmorvane::Error addPingRegions(const std::string& body, InitialData& data);
