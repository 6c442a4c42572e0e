#pragma once

#include <QObject>
#include <QString>
#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <memory>
#include <vector>

class ConnectivityProbe;
class IpInfo;

// One usable local address of an adapter.
struct InterfaceAddress {
    boost::asio::ip::address address;
    bool online = false;                 // its probe reached the internet during the discovery
    ConnectivityProbe* probe = nullptr;  // bound to the address, a child of the interface
    IpInfo* ipInfo = nullptr;            // the discovery's public-address lookup, a child of the interface
};

// One network adapter for multi-internet. Shared through make_shared_qobject, whose
// deleter schedules the deletion, so it goes on the GUI thread after its last holder.
class NetworkInterface final : public QObject {
    Q_OBJECT
public:
    NetworkInterface() = default;

    std::int32_t id = 0;     // towards the relay library: the system interface index
    std::int32_t index = 0;  // the system interface index
    QString name;            // the connection's human-readable name
    QString device;
    QString macAddress;
    QString publicIPv4;
    QString publicIPv6;
    QString isp;
    bool routesPinged = false;
    bool ipv4Online = false;
    bool ipv6Online = false;
    std::vector<InterfaceAddress> addresses;  // in the order the system lists them

    bool useInMultiInternet() const { return useInMultiInternet_; }
    void setUseInMultiInternet(bool value);
    bool isOnline() const { return ipv4Online || ipv6Online; }
    bool isActive() const { return isOnline() && useInMultiInternet_; }

signals:
    void useInMultiInternetChanged(bool value);

private:
    bool useInMultiInternet_ = false;
};

// A shared QObject whose last holder schedules its deletion on its thread's event loop.
template <typename T, typename... Args>
std::shared_ptr<T> make_shared_qobject(Args&&... args) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* object) { object->deleteLater(); });
}
