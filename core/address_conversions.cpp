#include "core/address_conversions.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

void setError(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
}

boost::asio::ip::address_v6 toAsioV6(const QHostAddress& address) {
    const Q_IPV6ADDR raw = address.toIPv6Address();
    boost::asio::ip::address_v6::bytes_type bytes;
    std::copy(std::begin(raw.c), std::end(raw.c), bytes.begin());
    return boost::asio::ip::address_v6(bytes, 0);
}

}  // namespace

bool to_sockaddr(const QHostAddress& address, SockaddrInet& out) {
    switch (address.protocol()) {
        case QAbstractSocket::IPv4Protocol: {
            bool ok = false;
            const std::uint32_t network = htonl(address.toIPv4Address(&ok));
            if (ok) {
                out.family = SockaddrInet::FamilyIpv4;
                std::memcpy(out.address.data(), &network, sizeof network);
            }
            return ok;
        }
        case QAbstractSocket::IPv6Protocol: {
            const Q_IPV6ADDR raw = address.toIPv6Address();
            out.family = SockaddrInet::FamilyIpv6;
            std::copy(std::begin(raw.c), std::end(raw.c), out.address.begin());
            out.scope_id = 0;
            return true;
        }
        default:
            return false;
    }
}

bool to_asio_address(const QHostAddress& address, boost::asio::ip::address& out, std::string* error) {
    if (address.isNull()) {
        out = boost::asio::ip::address_v4::any();
        return true;
    }
    switch (address.protocol()) {
        case QAbstractSocket::IPv4Protocol: {
            bool ok = false;
            const std::uint32_t host = address.toIPv4Address(&ok);
            if (!ok) {
                setError(error, "Cannot convert source address to IPv4");
                return false;
            }
            try {
                out = boost::asio::ip::address_v4(host);
            } catch (const std::exception& e) {
                setError(error,
                         std::string("Cannot make IPv4 ASIO-address from raw representation: ") + e.what());
                return false;
            }
            return true;
        }
        case QAbstractSocket::IPv6Protocol:
            out = toAsioV6(address);
            return true;
        default:
            setError(error, "Unknown type of source address");
            return false;
    }
}

QHostAddress to_qhostaddress(const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        return QHostAddress(address.to_v4().to_uint());
    }
    if (address.is_v6()) {
        const auto bytes = address.to_v6().to_bytes();
        Q_IPV6ADDR raw;
        std::copy(bytes.begin(), bytes.end(), std::begin(raw.c));
        return QHostAddress(raw);
    }
    return QHostAddress();
}

std::string ipv4_to_string(std::uint32_t host_order) {
    return QHostAddress(host_order).toString().toStdString();
}

std::string network_ipv4_to_string(std::uint32_t network_order) {
    return ipv4_to_string(ntohl(network_order));
}
