#include "model/server_records.h"

#include <stdexcept>

namespace {

QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BridgeServerDescription BridgeServerDescription::from_library(
    const libmorvane::BridgeServerDescription& description) {
    BridgeServerDescription copy;
    copy.id = description.id;
    copy.name = qtext(description.name);
    copy.ipv4 = description.ipv4;
    copy.ipv6 = description.ipv6;
    copy.tcp_port = description.tcp_port;
    copy.udp_port = description.udp_port;
    copy.hostname.assign(description.hostname.data(), description.hostname.size());
    copy.continent = description.continent;
    return copy;
}

BridgeServer::BridgeServer(const BridgeServerDescription& description)
    : id(description.id),
      name(description.name),
      continent(description.continent),
      tcp_port(description.tcp_port),
      udp_port(description.udp_port),
      hostname(description.hostname) {
    if (description.ipv4.family == 4) {
        addresses.push_back(boost::asio::ip::address_v4(description.ipv4.ipv4_host_order()));
    }
    if (description.ipv6.family == 6) {
        addresses.push_back(boost::asio::ip::address_v6(description.ipv6.bytes, 0));
    }
    if (addresses.empty()) {
        throw std::invalid_argument("No valid IP address assigned");
    }
}

FinalServer FinalServer::from_library(const libmorvane::FinalServerDescription& description) {
    FinalServer server;
    server.id = description.id;
    server.name = qtext(description.name);
    server.alias.assign(description.alias.data(), description.alias.size());
    server.group.assign(description.group.data(), description.group.size());
    server.country_code.assign(description.country_code.data(), description.country_code.size());
    server.continent = description.continent;
    server.supports_ipv6 = description.supports_ipv6 != 0;
    return server;
}
