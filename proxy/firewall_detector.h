#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "proxy/mac_address.h"
#include "proxy/winpkfilter.h"

class QUdpSocket;

// Tells whether a firewall on this machine drops connections that the packet
// path turns back into the local stack: hands the stack a forged SYN from a
// public host to the local TCP server and waits for the server's answer to
// leave the machine. One test per detector; the owner marks every answer of the
// local server it sees through on_local_server_replied.
class FirewallDetector : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t TestFrameSize = 54;
    using TestFrame = std::array<std::uint8_t, TestFrameSize>;
    // The hardware address of the interface that holds a local address; none when no interface does.
    using HardwareAddressLookup = std::function<std::optional<MacAddress>(const QHostAddress&)>;

    // local_server_port: the local TCP server's IPv4 listening port (host order).
    explicit FirewallDetector(std::uint16_t local_server_port, QObject* parent = nullptr);
    ~FirewallDetector() override;

    // How long the verdict waits after the first frame; 5000 ms unless changed before start.
    void set_reply_timeout(std::chrono::milliseconds timeout) { reply_timeout_ = timeout; }
    // Replaces the lookup of the machine's interfaces (a fresh HardwareAddressCache per test).
    void set_hardware_address_lookup(HardwareAddressLookup lookup) { lookup_ = std::move(lookup); }

    // A SYN from source to destination as the stack would receive it, both checksums set.
    static TestFrame build_test_frame(const MacAddress& destination_mac, const MacAddress& source_mac,
                                      const QHostAddress& source, std::uint16_t source_port,
                                      const QHostAddress& destination, std::uint16_t destination_port);
    // An address that none of the adapters has, differing from the first only in its last byte;
    // none when 255 candidates collide.
    static std::optional<MacAddress> generate_unique_mac(const std::vector<MacAddress>& adapters);

public slots:
    // Begins the one test: finds the local address towards the host, then injects the frame through
    // every adapter that owns it. Returns at once; a second call is refused.
    void start(std::shared_ptr<CNdisApi> api, QString test_host, uint16_t test_port, Adapters adapters);
    // Marks that the local server answered; callable from any thread.
    void on_local_server_replied();

signals:
    // No answer of the local server within the reply timeout after the test frame went out.
    void firewall_detected();

private:
    using LiveAdapters = QList<QPointer<WinpkFilterAdapter>>;

    void send_test_packets(const LiveAdapters& adapters);
    void on_reply_timeout();

    const std::uint16_t local_server_port;
    std::weak_ptr<CNdisApi> api;
    QUdpSocket* socket = nullptr;
    std::atomic<bool> reply_received{false};

    std::chrono::milliseconds reply_timeout_{5000};
    HardwareAddressLookup lookup_;
};
