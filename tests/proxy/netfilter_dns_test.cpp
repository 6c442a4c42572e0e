#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <netinet/in.h>

#include <QCoreApplication>
#include <cstring>
#include <memory>

#include "proxy/dns/dns_override_table.h"
#include "proxy/dns/domain_name_server.h"
#include "proxy/packet_sniffer.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "tests/proxy/netfilter_test_support.h"
#include "tests/support/dns_test_server.h"

using namespace netfilter_testing;
namespace asio = boost::asio;
namespace simulation = nfapi::simulation;
using asio::ip::make_address;
using asio::ip::udp;

namespace {

const std::uint32_t kOverride =
    htonl(0x7F00002C);  // 127.0.0.44, where the override server listens on port 53

// A standard query for game.example, type A.
std::vector<std::uint8_t> query(std::uint16_t id) {
    std::vector<std::uint8_t> message = {static_cast<std::uint8_t>(id >> 8),
                                         static_cast<std::uint8_t>(id),
                                         0x01,
                                         0x00,
                                         0,
                                         1,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0};
    for (const char* label : {"game", "example"}) {
        message.push_back(static_cast<std::uint8_t>(std::strlen(label)));
        message.insert(message.end(), label, label + std::strlen(label));
    }
    message.insert(message.end(), {0, 0, 1, 0, 1});
    return message;
}

// The socket-filter worker with a DNS server for the override on a loopback address's port 53.
class NetFilterDnsOverride : public NetFilterFixture, public ::testing::Test {
protected:
    void SetUp() override {
        try {
            server = std::make_unique<testing_support::DnsTestServer>(
                QHostAddress(QStringLiteral("127.0.0.44")), 53);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "No DNS server on 127.0.0.44:53 (" << e.what() << ")";
        }
        server->setAnswers({{1, QByteArray("\x01\x02\x03\x04", 4)}});
        make_worker();
        names = std::make_shared<DomainNameServer>();
        record = names->template_record("game.example");
        NetFilterTestPeer::add_udp_filter(*worker, names);
        ASSERT_TRUE(worker->start());
        WinpkFilterThreadTestPeer::change_dns_override(*worker, kOverride);
    }
    void TearDown() override {
        if (names) {
            names->stop();
        }
    }
    // The reply the socket receives, while the server's events are served.
    std::optional<simulation::UdpSocket::Datagram> reply(simulation::UdpSocket& socket) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            if (auto datagram = socket.receive(std::chrono::milliseconds(10))) {
                return datagram;
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<testing_support::DnsTestServer> server;
    std::shared_ptr<DomainNameServer> names;
    std::shared_ptr<domain_name_server::SniffedRecord> record;
};

TEST_F(NetFilterDnsOverride, UnconnectedQueryIsAnsweredByTheOverrideInTheNameOfTheServerAsked) {
    auto socket = simulation::UdpSocket::open(kBrowser);
    const udp::endpoint asked{make_address("127.0.0.45"), 53};
    socket->send_to(asked, query(0x1234));
    const auto answer = reply(*socket);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->source, asked);
    EXPECT_EQ(server->received().size(), 1u);
    EXPECT_EQ(log.count("[Proxy] DnsOverride: redirect DNS query from 127.0.0.45 to 127.0.0.44"), 1);
    EXPECT_EQ(log.count("[Proxy] DnsOverride: fixed DNS response from 127.0.0.44 to 127.0.0.45"), 1);
    // The answer to the machine's own query teaches the name's address.
    EXPECT_TRUE(record->contains_ipv4(htonl(0x01020304)));
    // DNS is never offloaded: every query meets the override.
    EXPECT_EQ(socket->remote_address_rules(), 0u);
}

TEST_F(NetFilterDnsOverride, ConnectedSocketIsRedirectedWhenItConnects) {
    auto socket = simulation::UdpSocket::open(kBrowser);
    ASSERT_TRUE(socket->connect({make_address("127.0.0.46"), 53}));
    EXPECT_EQ(log.count("[Proxy] DnsOverride: redirect socket from 127.0.0.46 to 127.0.0.44"), 1);
    socket->send(query(0x2345));
    const auto answer = reply(*socket);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->source, udp::endpoint(make_address("127.0.0.44"), 53));
    const auto table = NetFilterTestPeer::dns_table(*worker);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 0u);
}

TEST_F(NetFilterDnsOverride, QueryToTheOverrideServerItselfIsNotRecorded) {
    auto socket = simulation::UdpSocket::open(kBrowser);
    socket->send_to({make_address("127.0.0.44"), 53}, query(0x3456));
    ASSERT_TRUE(reply(*socket));
    EXPECT_EQ(NetFilterTestPeer::dns_table(*worker)->size(), 0u);
}

TEST_F(NetFilterDnsOverride, WithoutOverrideTheTableGoesAndQueriesKeepTheirServer) {
    WinpkFilterThreadTestPeer::change_dns_override(*worker, 0);
    auto socket = simulation::UdpSocket::open(kBrowser);
    socket->send_to({make_address("127.0.0.44"), 53}, query(0x4567));
    ASSERT_TRUE(reply(*socket));
    EXPECT_FALSE(NetFilterTestPeer::dns_table(*worker));
    auto other = simulation::UdpSocket::open(kBrowser);
    ASSERT_TRUE(other->connect({make_address("127.0.0.46"), 53}));
    EXPECT_EQ(log.count("[Proxy] DnsOverride: redirect socket from 127.0.0.46 to 127.0.0.44"), 0);
}

// What the sniffer makes of one packet.
struct SnifferCase {
    const char* name;
    std::uint16_t family;
    std::vector<std::uint8_t> packet;
    std::optional<int> payload;  // none: no notification
};

std::vector<std::uint8_t> ipv4(std::uint8_t protocol, std::uint16_t total_length, std::size_t size) {
    std::vector<std::uint8_t> packet(size, 0);
    packet[0] = 0x45;
    packet[2] = static_cast<std::uint8_t>(total_length >> 8);
    packet[3] = static_cast<std::uint8_t>(total_length);
    packet[9] = protocol;
    packet[12] = 10, packet[15] = 5;  // 10.0.0.5 -> 20.0.0.7
    packet[16] = 20, packet[19] = 7;
    return packet;
}

std::vector<std::uint8_t> udp_ipv4(std::uint16_t udp_length, std::size_t size) {
    auto packet = ipv4(17, static_cast<std::uint16_t>(size), size);
    packet[20] = 0x13, packet[21] = 0x88;  // 5000
    packet[22] = 0x00, packet[23] = 0x35;  // 53
    packet[24] = static_cast<std::uint8_t>(udp_length >> 8);
    packet[25] = static_cast<std::uint8_t>(udp_length);
    return packet;
}

std::vector<std::uint8_t> ipv6(std::uint8_t next_header, std::size_t size) {
    std::vector<std::uint8_t> packet(size, 0);
    packet[0] = 0x60;
    const auto payload = static_cast<std::uint16_t>(size - 40);
    packet[4] = static_cast<std::uint8_t>(payload >> 8);
    packet[5] = static_cast<std::uint8_t>(payload);
    packet[6] = next_header;
    return packet;
}

class PacketSnifferParse : public ::testing::TestWithParam<SnifferCase> {};

TEST_P(PacketSnifferParse, PayloadSize) {
    const SnifferCase& c = GetParam();
    const auto parsed = PacketSniffer::parse_packet(c.family, ConnectionInfo::Outbound,
                                                    reinterpret_cast<const char*>(c.packet.data()),
                                                    static_cast<int>(c.packet.size()));
    ASSERT_EQ(parsed.has_value(), c.payload.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->payload_size, *c.payload);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Packets, PacketSnifferParse,
    ::testing::Values(
        SnifferCase{"Udp", nfapi::IpFamilyV4, udp_ipv4(8 + 12, 40), 12},
        SnifferCase{"UdpClaimsMoreThanHeld", nfapi::IpFamilyV4, udp_ipv4(500, 40), 12},
        SnifferCase{"TcpWithPayload", nfapi::IpFamilyV4, ipv4(6, 60, 60), 20},
        SnifferCase{"ShortIpv4", nfapi::IpFamilyV4, std::vector<std::uint8_t>(19, 0x45), std::nullopt},
        SnifferCase{"ShortTcp", nfapi::IpFamilyV4, ipv4(6, 39, 39), std::nullopt},
        SnifferCase{"ShortUdp", nfapi::IpFamilyV4, ipv4(17, 27, 27), std::nullopt},
        SnifferCase{"Icmp", nfapi::IpFamilyV4, ipv4(1, 40, 40), std::nullopt},
        SnifferCase{"ShortIpv6", nfapi::IpFamilyV6, std::vector<std::uint8_t>(39, 0x60), std::nullopt},
        SnifferCase{"Ipv6Udp", nfapi::IpFamilyV6,
                    [] {
                        auto packet = ipv6(17, 58);
                        packet[45] = 18;  // UDP length: 10 bytes of payload
                        return packet;
                    }(),
                    10},
        SnifferCase{"Ipv6Fragment", nfapi::IpFamilyV6, ipv6(44, 80), std::nullopt},
        SnifferCase{"OtherFamily", 7, udp_ipv4(20, 40), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A socket-filter worker and the system tables its sniffer reads, empty until a case fills them.
class PacketSnifferNotices : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    worker_testing::FakeModelHost model;
    worker_testing::FakeProxyHost host;
    std::shared_ptr<WinpkFilterThread> worker = std::make_shared<WinpkFilterThread>(
        DivertDriver::NetFilterSdk, std::make_shared<ProtocolControlBlocks>());
    std::shared_ptr<testing_support::FakeSocketTables> tables =
        std::make_shared<testing_support::FakeSocketTables>();
};

TEST_F(PacketSnifferNotices, ForeignPacketsWithAKnownOwnerAreReported) {
    tables->set_rows(socket_tables::Protocol::Udp, false,
                     {testing_support::row("10.0.0.5", 5000, "0.0.0.0", 0, 7)});
    tables->set_owner(7, 42);
    tables->set_module(42, socket_tables::ModuleAnswer::Found, L"game.exe");
    PacketSniffer sniffer(*worker, std::make_shared<ProxyConnOwnerCache>(tables));
    std::vector<std::pair<std::uint32_t, int>> outbound;
    int inbound = 0;
    QObject::connect(worker.get(), &WinpkFilterThread::outbound_packet_intercepted,
                     [&](const ProxyConn& conn, std::shared_ptr<ProxyConnOwner> owner, int size) {
                         EXPECT_EQ(conn.local_port, 5000);
                         outbound.emplace_back(owner->process_id, size);
                     });
    QObject::connect(worker.get(), &WinpkFilterThread::inbound_packet_intercepted,
                     [&](const ProxyConn&, std::shared_ptr<ProxyConnOwner>, int) { ++inbound; });
    nfapi::NF_IP_PACKET_OPTIONS options{nfapi::IpFamilyV4, 20};
    const auto packet = udp_ipv4(8 + 12, 40);
    sniffer.ipSend(reinterpret_cast<const char*>(packet.data()), static_cast<int>(packet.size()), &options);
    EXPECT_EQ(outbound, (std::vector<std::pair<std::uint32_t, int>>{{42, 12}}));
    // Inbound, the same packet's destination 20.0.0.7:53 is no socket of the machine.
    sniffer.ipReceive(reinterpret_cast<const char*>(packet.data()), static_cast<int>(packet.size()),
                      &options);
    EXPECT_EQ(inbound, 0);
}

// A socket the kit told the worker of carries its owner: the system's tables are not asked again.
TEST_F(PacketSnifferNotices, APacketOfASocketTheKitNamedTakesTheKitsOwner) {
    PacketSniffer sniffer(*worker, std::make_shared<ProxyConnOwnerCache>(tables));
    nfapi::NF_UDP_CONN_INFO created{};
    created.processId = 4242;
    created.ip_family = nfapi::IpFamilyV4;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(5000);  // bound to the wildcard, as most sockets are
    std::memcpy(created.localAddress, &local, sizeof(local));
    worker->udpCreated(9, &created);
    std::vector<std::uint32_t> owners;
    QObject::connect(worker.get(), &WinpkFilterThread::outbound_packet_intercepted,
                     [&](const ProxyConn&, std::shared_ptr<ProxyConnOwner> owner, int) {
                         owners.push_back(owner->process_id);
                     });
    nfapi::NF_IP_PACKET_OPTIONS options{nfapi::IpFamilyV4, 20};
    const auto packet = udp_ipv4(8 + 12, 40);
    sniffer.ipSend(reinterpret_cast<const char*>(packet.data()), static_cast<int>(packet.size()), &options);
    EXPECT_EQ(owners, std::vector<std::uint32_t>{4242});
}

}  // namespace
