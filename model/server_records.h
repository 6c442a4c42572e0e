#pragma once

#include <QString>
#include <boost/asio/ip/address.hpp>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <string>

#include "platform/libmorvane/server_descriptions.h"

// A bridge server as the initial data keeps it: the library's description with its texts copied.
struct BridgeServerDescription {
    libmorvane::BridgeServerID id = 0;
    QString name;
    libmorvane::AddressSlot ipv4;  // used when its family is 4
    libmorvane::AddressSlot ipv6;  // used when its family is 6
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::string hostname;
    MORVANE_CONTINENT continent = libmorvane::continent::none;

    static BridgeServerDescription from_library(const libmorvane::BridgeServerDescription& description);
};

// A relay server of the service. Built once by the network map, then read-only.
struct BridgeServer {
    // Throws std::invalid_argument "No valid IP address assigned" when the description has neither address.
    explicit BridgeServer(const BridgeServerDescription& description);

    libmorvane::BridgeServerID id = 0;
    boost::container::small_vector<boost::asio::ip::address, 2> addresses;  // IPv4 first; never empty
    QString name;
    MORVANE_CONTINENT continent = libmorvane::continent::none;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::string hostname;
};

// An exit of the relay network next to the game servers; copied as it is.
struct FinalServer {
    libmorvane::FinalServerID id = 0;
    QString name;
    std::string alias;
    std::string group;
    std::string country_code;
    MORVANE_CONTINENT continent = libmorvane::continent::none;
    bool supports_ipv6 = false;

    static FinalServer from_library(const libmorvane::FinalServerDescription& description);
};
