#include "proxy/firewall_detector.h"

#include <QTimer>
#include <QUdpSocket>
#include <cstring>

#include "core/log.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/hardware_address_cache.h"
#include "proxy/packet_headers.h"
#include "proxy/wire_bytes.h"

namespace {

constexpr std::size_t EthernetHeaderSize = 14;
constexpr int MaxUniqueMacAttempts = 255;
const MacAddress PredefinedUniqueMac{{0xAC, 0x22, 0x0B, 0x4F, 0x57, 0x89}};

void store32(std::uint8_t* bytes, std::uint32_t value) {
    wire::store16(bytes, static_cast<std::uint16_t>(value >> 16));
    wire::store16(bytes + 2, static_cast<std::uint16_t>(value));
}

std::optional<MacAddress> lookup_in_system(const QHostAddress& address) {
    HardwareAddressCache cache;
    cache.refresh(false);
    MacAddress found;
    if (!cache.find(address, found)) {
        return std::nullopt;
    }
    return found;
}

}  // namespace

FirewallDetector::FirewallDetector(std::uint16_t local_server_port, QObject* parent)
    : QObject(parent), local_server_port(local_server_port), lookup_(lookup_in_system) {
    // The owner may start the detector through the meta-object system from another thread.
    registerAdaptersMetaType();
    qRegisterMetaType<WinpkFilterAdapter*>();
    qRegisterMetaType<std::shared_ptr<CNdisApi>>();
    qRegisterMetaType<uint16_t>("uint16_t");
}

FirewallDetector::~FirewallDetector() = default;

void FirewallDetector::start(std::shared_ptr<CNdisApi> api_, QString test_host, uint16_t test_port,
                             Adapters adapters) {
    if (socket) {
        logError("[FirewallDetector] Has been already started");
        return;
    }
    api = api_;
    // The worker may destroy its adapters at any time; only those still alive get a frame.
    LiveAdapters live;
    for (WinpkFilterAdapter* adapter : adapters) {
        live.append(adapter);
    }
    socket = new QUdpSocket(this);
    connect(
        socket, &QAbstractSocket::connected, this, [this, live] { send_test_packets(live); },
        Qt::DirectConnection);
    socket->connectToHost(test_host, test_port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void FirewallDetector::on_local_server_replied() {
    reply_received.store(true);
}

void FirewallDetector::send_test_packets(const LiveAdapters& adapters) {
    const QHostAddress local = socket->localAddress();
    const QHostAddress peer = socket->peerAddress();
    const std::uint16_t peer_port = socket->peerPort();

    const auto internet_mac = lookup_ ? lookup_(local) : std::nullopt;
    if (!internet_mac) {
        return;
    }
    std::vector<MacAddress> taken;
    for (const auto& adapter : adapters) {
        if (adapter) {
            taken.push_back(adapter->hardware_address);
        }
    }
    const auto unique_mac = generate_unique_mac(taken);
    if (!unique_mac) {
        return;
    }
    const auto driver = api.lock();
    if (!driver) {
        logError("[FirewallDetector] WinpkFilter API is not available");
        return;
    }
    bool timer_started = false;
    for (const auto& adapter : adapters) {
        if (!adapter) {
            continue;
        }
        const std::string mac_text = adapter->hardware_address.to_string();
        if (adapter->hardware_address != *internet_mac) {
            logDebug(
                "[FirewallDetector] Test packet will not be sent via adapter {} because it "
                "has no access to Internet",
                mac_text);
            continue;
        }
        logDebug("[FirewallDetector] Send test packet via adapter {}", mac_text);
        INTERMEDIATE_BUFFER buffer;
        std::memset(&buffer, 0, sizeof(buffer));
        buffer.device_flags = ndisapi::DeviceFlagInbound;
        buffer.length = TestFrameSize;
        const TestFrame frame = build_test_frame(adapter->hardware_address, *unique_mac, peer, peer_port,
                                                 local, local_server_port);
        std::memcpy(buffer.frame, frame.data(), frame.size());
        const ETH_REQUEST request{adapter->handle, &buffer};
        // A failed hand-over shows up as a missing answer, which is the verdict's to judge.
        (void)driver->SendPacketToMstcp(&request);
        if (!timer_started) {
            timer_started = true;
            QTimer::singleShot(reply_timeout_, this, &FirewallDetector::on_reply_timeout);
        }
    }
}

void FirewallDetector::on_reply_timeout() {
    if (reply_received.load()) {
        logDebug("[FirewallDetector] Received reply from LS (firewall is not blocking us)");
        return;
    }
    logWarning("[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us");
    emit firewall_detected();
}

FirewallDetector::TestFrame FirewallDetector::build_test_frame(
    const MacAddress& destination_mac, const MacAddress& source_mac, const QHostAddress& source,
    std::uint16_t source_port, const QHostAddress& destination, std::uint16_t destination_port) {
    TestFrame frame{};
    std::memcpy(frame.data(), destination_mac.bytes.data(), 6);
    std::memcpy(frame.data() + 6, source_mac.bytes.data(), 6);
    wire::store16(frame.data() + 12, 0x0800);

    auto* ip = reinterpret_cast<Ipv4Header*>(frame.data() + EthernetHeaderSize);
    ip->bytes[0] = 0x45;
    wire::store16(ip->bytes + 2, Ipv4Header::MinSize + TcpHeader::MinSize);
    ip->bytes[8] = 64;
    ip->bytes[9] = 6;
    store32(ip->source(), source.toIPv4Address());
    store32(ip->destination(), destination.toIPv4Address());

    auto* tcp = reinterpret_cast<TcpHeader*>(frame.data() + EthernetHeaderSize + Ipv4Header::MinSize);
    tcp->set_source_port(source_port);
    tcp->set_destination_port(destination_port);
    tcp->bytes[12] = 0x50;
    tcp->bytes[13] = 0x02;
    wire::store16(tcp->bytes + 14, 65535);
    ip->update_tcp_checksums(tcp, Ipv4Header::MinSize + TcpHeader::MinSize);
    return frame;
}

std::optional<MacAddress> FirewallDetector::generate_unique_mac(const std::vector<MacAddress>& adapters) {
    logDebug("[FirewallDetector] Generate unique MAC...");
    if (adapters.empty()) {
        logWarning("[FirewallDetector] No network adapters, use predefined unique MAC: {}",
                   PredefinedUniqueMac.to_string());
        return PredefinedUniqueMac;
    }
    MacAddress candidate = adapters.front();
    int attempts_left = MaxUniqueMacAttempts;
    for (auto it = adapters.begin(); it != adapters.end();) {
        if (*it != candidate) {
            ++it;
            continue;
        }
        if (--attempts_left == 0) {
            logError(
                "[FirewallDetector] Excedeed maximum number of attempts to generate an unique MAC to detect "
                "firewall");
            return std::nullopt;
        }
        auto& last = candidate.bytes.back();
        last = last == 0xFF ? 1 : static_cast<std::uint8_t>(last + 1);
        it = adapters.begin();
    }
    logDebug("[FirewallDetector] Generated new MAC: {}", candidate.to_string());
    return candidate;
}
