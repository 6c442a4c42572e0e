#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/kit.h"
#include "platform/nfapi/nfapi.h"
#include "platform/nfapi/simulation.h"

using namespace nfapi;
using namespace std::chrono_literals;
using boost::asio::ip::make_address;
using simulation::Process;
using simulation::TcpConnection;
using simulation::UdpSocket;
using Bytes = std::vector<std::uint8_t>;

namespace {

const char* const Driver = "nftest";
const Process Game{4242, L"C:\\Games\\Game.exe"};
const Process Launcher{77, L"C:\\Launchers\\launcher.exe"};

Bytes bytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A handler that records every slot and lets a test act inside the slots.
class RecordingHandler : public NF_EventHandler {
public:
    struct Call {
        std::string slot;
        ENDPOINT_ID id;
        std::thread::id thread;
    };

    std::function<void(ENDPOINT_ID, NF_TCP_CONN_INFO*)> on_tcp_connect;
    std::function<void(ENDPOINT_ID, NF_UDP_CONN_REQUEST*)> on_udp_connect;
    // By default datagrams are passed on unchanged.
    std::function<void(ENDPOINT_ID, const unsigned char*, const char*, int, NF_UDP_OPTIONS*)> on_udp_send =
        [](ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len, NF_UDP_OPTIONS* options) {
            nf_udpPostSend(id, remote, buf, len, options);
        };
    std::function<void(ENDPOINT_ID, const unsigned char*, const char*, int, NF_UDP_OPTIONS*)> on_udp_receive =
        [](ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len, NF_UDP_OPTIONS* options) {
            nf_udpPostReceive(id, remote, buf, len, options);
        };
    NF_TCP_CONN_INFO last_tcp{};
    NF_UDP_CONN_INFO last_udp{};

    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    int count(const std::string& slot) const {
        const auto all = calls();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const Call& c) { return c.slot == slot; }));
    }
    // Waits until the slot has been called `times` times.
    bool wait_for(const std::string& slot, int times) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] {
            return std::count_if(calls_.begin(), calls_.end(),
                                 [&](const Call& c) { return c.slot == slot; }) >= times;
        });
    }

    void threadStart() override { record("threadStart", 0); }
    void threadEnd() override { record("threadEnd", 0); }
    void tcpConnectRequest(ENDPOINT_ID id, NF_TCP_CONN_INFO* info) override {
        last_tcp = *info;
        if (on_tcp_connect) {
            on_tcp_connect(id, info);
        }
        record("tcpConnectRequest", id);
    }
    void tcpConnected(ENDPOINT_ID id, NF_TCP_CONN_INFO*) override { record("tcpConnected", id); }
    void tcpClosed(ENDPOINT_ID id, NF_TCP_CONN_INFO*) override { record("tcpClosed", id); }
    void tcpReceive(ENDPOINT_ID id, const char*, int) override { record("tcpReceive", id); }
    void tcpSend(ENDPOINT_ID id, const char*, int) override { record("tcpSend", id); }
    void tcpCanReceive(ENDPOINT_ID id) override { record("tcpCanReceive", id); }
    void tcpCanSend(ENDPOINT_ID id) override { record("tcpCanSend", id); }
    void udpCreated(ENDPOINT_ID id, NF_UDP_CONN_INFO* info) override {
        last_udp = *info;
        record("udpCreated", id);
    }
    void udpConnectRequest(ENDPOINT_ID id, NF_UDP_CONN_REQUEST* request) override {
        if (on_udp_connect) {
            on_udp_connect(id, request);
        }
        record("udpConnectRequest", id);
    }
    void udpClosed(ENDPOINT_ID id, NF_UDP_CONN_INFO*) override { record("udpClosed", id); }
    // Recorded before acting: what the slot passes on may be seen by the test at once.
    void udpReceive(ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                    NF_UDP_OPTIONS* options) override {
        record("udpReceive", id);
        on_udp_receive(id, remote, buf, len, options);
    }
    void udpSend(ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                 NF_UDP_OPTIONS* options) override {
        record("udpSend", id);
        on_udp_send(id, remote, buf, len, options);
    }
    void udpCanReceive(ENDPOINT_ID id) override { record("udpCanReceive", id); }
    void udpCanSend(ENDPOINT_ID id) override { record("udpCanSend", id); }

private:
    void record(const std::string& slot, ENDPOINT_ID id) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back({slot, id, std::this_thread::get_id()});
        }
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Call> calls_;
};

// A loopback server that echoes TCP streams and UDP datagrams on one port number.
class EchoServer {
public:
    explicit EchoServer(const char* address = "127.0.0.2") {
        const auto parsed = make_address(address);
        family_ = parsed.is_v4() ? AF_INET : AF_INET6;
        tcp_ = ::socket(family_, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(tcp_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        boost::asio::ip::tcp::endpoint endpoint(parsed, 0);
        ::bind(tcp_, endpoint.data(), static_cast<socklen_t>(endpoint.size()));
        ::listen(tcp_, 8);
        sockaddr_storage bound{};
        socklen_t length = sizeof(bound);
        ::getsockname(tcp_, reinterpret_cast<sockaddr*>(&bound), &length);
        port_ = ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
        udp_ = ::socket(family_, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ::bind(udp_, reinterpret_cast<sockaddr*>(&bound), length);
        thread_ = std::thread([this] { run(); });
    }
    ~EchoServer() {
        stop_ = true;
        thread_.join();
        for (int fd : clients_) {
            ::close(fd);
        }
        ::close(tcp_);
        ::close(udp_);
    }
    std::uint16_t port() const { return port_; }

private:
    void run() {
        char buffer[4096];
        while (!stop_) {
            std::vector<pollfd> fds{{tcp_, POLLIN, 0}, {udp_, POLLIN, 0}};
            for (int fd : clients_) {
                fds.push_back({fd, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 20) <= 0) {
                continue;
            }
            if (fds[0].revents & POLLIN) {
                clients_.push_back(::accept(tcp_, nullptr, nullptr));
            }
            if (fds[1].revents & POLLIN) {
                sockaddr_storage from{};
                socklen_t length = sizeof(from);
                const ssize_t n =
                    ::recvfrom(udp_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
                if (n > 0) {
                    ::sendto(udp_, buffer, static_cast<std::size_t>(n), 0, reinterpret_cast<sockaddr*>(&from),
                             length);
                }
            }
            for (std::size_t i = 2; i < fds.size(); ++i) {
                if (fds[i].revents & POLLIN) {
                    const ssize_t n = ::recv(fds[i].fd, buffer, sizeof(buffer), 0);
                    if (n > 0) {
                        ::send(fds[i].fd, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL);
                    }
                }
            }
        }
    }

    int family_;
    int tcp_ = -1;
    int udp_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> clients_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

NF_RULE_EX rule(std::int32_t protocol, std::int32_t direction, std::uint32_t flags) {
    NF_RULE_EX row{};
    row.protocol = protocol;
    row.direction = direction;
    row.filteringFlag = flags;
    return row;
}

void put_ipv4(unsigned char* record, const char* address, std::uint16_t port) {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(port);
    inet_pton(AF_INET, address, &v4.sin_addr);
    std::memcpy(record, &v4, sizeof(v4));
}

class NfapiTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulation::reset();
        driver_service::reset();
        driver_service::install(Driver, driver_service::StateRunning);
    }
    void TearDown() override {
        nf_free();
        simulation::reset();
        driver_service::reset();
    }

    // Starts the kit with the usual table: loopback 127.0.0.1 and the launcher left alone,
    // TCP connects offered, UDP filtered both ways.
    void start(std::vector<NF_RULE_EX> extra = {}) {
        ASSERT_EQ(nf_init(Driver, &handler), NF_STATUS_SUCCESS);
        std::vector<NF_RULE_EX> rules = std::move(extra);
        NF_RULE_EX loopback = rule(0, 0, NF_ALLOW);
        loopback.ip_family = IpFamilyV4;
        const in_addr_t address = htonl(INADDR_LOOPBACK);
        std::memcpy(loopback.remoteAddress, &address, 4);
        rules.push_back(loopback);
        NF_RULE_EX launcher = rule(6, DirectionOut, NF_ALLOW);
        std::wcscpy(launcher.processName, L"LAUNCHER.EXE");
        rules.push_back(launcher);
        rules.push_back(rule(6, DirectionOut, NF_INDICATE_CONNECT_REQUESTS));
        rules.push_back(rule(17, DirectionOut, NF_INDICATE_CONNECT_REQUESTS | NF_FILTER));
        rules.push_back(rule(17, DirectionIn, NF_FILTER));
        ASSERT_EQ(nf_setRulesEx(rules.data(), static_cast<int>(rules.size())), NF_STATUS_SUCCESS);
    }

    RecordingHandler handler;
};

TEST_F(NfapiTest, InitNeedsTheRunningDriverService) {
    driver_service::install(Driver, driver_service::StateStopped);
    EXPECT_EQ(nf_init(Driver, &handler), NF_STATUS_FAIL);
    EXPECT_EQ(nf_init("other", &handler), NF_STATUS_FAIL);
    nf_free();  // harmless without a successful init
    driver_service::install(Driver, driver_service::StateRunning);
    simulation::set_handler_threads(3);
    ASSERT_EQ(nf_init(Driver, &handler), NF_STATUS_SUCCESS);
    EXPECT_EQ(nf_init(Driver, &handler), NF_STATUS_FAIL);
    ASSERT_TRUE(handler.wait_for("threadStart", 3));
    nf_free();
    EXPECT_EQ(handler.count("threadEnd"), 3);
    EXPECT_EQ(nf_setRulesEx(nullptr, 0), NF_STATUS_NOT_INITIALIZED);
    simulation::fail_next(simulation::KitCall::Init, NF_STATUS_REBOOT_REQUIRED);
    EXPECT_EQ(nf_init(Driver, &handler), NF_STATUS_REBOOT_REQUIRED);
    EXPECT_EQ(nf_getExtensionsVersion(), 7u);
    simulation::set_extensions_version(6);
    EXPECT_EQ(nf_getExtensionsVersion(), 6u);
}

TEST_F(NfapiTest, RulesAreReplacedWholeAndFailuresCanBeInjected) {
    start();
    EXPECT_EQ(simulation::rules().size(), 5u);
    simulation::fail_next(simulation::KitCall::SetRules, NF_STATUS_IO_ERROR);
    const NF_RULE_EX one = rule(6, DirectionOut, NF_BLOCK);
    EXPECT_EQ(nf_setRulesEx(&one, 1), NF_STATUS_IO_ERROR);
    EXPECT_EQ(simulation::rules().size(), 5u);
    EXPECT_EQ(nf_setRulesEx(&one, 1), NF_STATUS_SUCCESS);
    EXPECT_EQ(simulation::rules().size(), 1u);
}

TEST_F(NfapiTest, ConnectRequestRedirectedByTheHandlerReallyConnectsThere) {
    EchoServer echo;
    start();
    handler.on_tcp_connect = [&](ENDPOINT_ID, NF_TCP_CONN_INFO* info) {
        put_ipv4(info->remoteAddress, "127.0.0.2", echo.port());
    };
    auto connection = TcpConnection::connect(Game, {make_address("203.0.113.7"), 443});
    ASSERT_EQ(connection->state(), TcpConnection::State::Connected);
    EXPECT_EQ(connection->connected_to().port(), echo.port());
    EXPECT_EQ(handler.last_tcp.processId, Game.pid);
    EXPECT_EQ(handler.last_tcp.ip_family, IpFamilyV4);
    const auto* remote = reinterpret_cast<const sockaddr_in*>(handler.last_tcp.remoteAddress);
    EXPECT_EQ(ntohs(remote->sin_port), 443);
    EXPECT_EQ(handler.count("tcpConnected"), 1);

    ASSERT_TRUE(connection->send(bytes("hello")));
    const auto read = connection->receive(64, 5s);
    EXPECT_EQ(read.status, TcpConnection::ReadStatus::Data);
    EXPECT_EQ(read.data, bytes("hello"));
    connection->close();
    EXPECT_EQ(handler.count("tcpClosed"), 1);
    EXPECT_EQ(handler.count("tcpReceive") + handler.count("tcpSend"), 0);
}

TEST_F(NfapiTest, RefusedConnections) {
    EchoServer echo;
    start();
    handler.on_tcp_connect = [](ENDPOINT_ID, NF_TCP_CONN_INFO* info) { info->filteringFlag |= NF_BLOCK; };
    // 127.0.0.1 is left alone by the loopback rule: not offered, refused by the system itself.
    auto unoffered = TcpConnection::connect(Game, {make_address("127.0.0.1"), echo.port()});
    EXPECT_EQ(unoffered->state(), TcpConnection::State::Failed);
    EXPECT_EQ(handler.count("tcpConnectRequest"), 0);
    auto blocked = TcpConnection::connect(Game, {make_address("127.0.0.2"), echo.port()});
    EXPECT_EQ(blocked->state(), TcpConnection::State::Blocked);
    EXPECT_EQ(handler.count("tcpClosed"), 1);

    nf_free();
    ASSERT_EQ(nf_init(Driver, &handler), NF_STATUS_SUCCESS);
    const NF_RULE_EX block = rule(6, DirectionOut, NF_BLOCK);
    ASSERT_EQ(nf_setRulesEx(&block, 1), NF_STATUS_SUCCESS);
    EXPECT_EQ(TcpConnection::connect(Game, {make_address("127.0.0.2"), echo.port()})->state(),
              TcpConnection::State::Blocked);
    EXPECT_EQ(handler.count("tcpConnectRequest"), 1);
}

TEST_F(NfapiTest, UnofferedConnectionsGoStraightThrough) {
    EchoServer echo;
    start();
    auto launcher = TcpConnection::connect(Launcher, {make_address("127.0.0.2"), echo.port()});
    EXPECT_EQ(launcher->state(), TcpConnection::State::Connected);
    EXPECT_EQ(handler.count("tcpConnectRequest"), 0);
    auto unreachable = TcpConnection::connect(Game, {make_address("127.0.0.3"), 1});
    EXPECT_EQ(unreachable->state(), TcpConnection::State::Failed);
    EXPECT_EQ(handler.count("tcpClosed"), 1);
    nf_free();
    auto direct = TcpConnection::connect(Game, {make_address("127.0.0.2"), echo.port()});
    EXPECT_EQ(direct->state(), TcpConnection::State::Connected);
    EXPECT_EQ(handler.count("tcpConnectRequest"), 1);
}

TEST_F(NfapiTest, Ipv6ConnectRedirectedToLoopback) {
    EchoServer echo("::1");
    start();
    handler.on_tcp_connect = [&](ENDPOINT_ID, NF_TCP_CONN_INFO* info) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(info->remoteAddress);
        v6->sin6_addr = in6addr_loopback;
        v6->sin6_port = htons(echo.port());
    };
    auto connection = TcpConnection::connect(Game, {make_address("2001:db8::7"), 443});
    ASSERT_EQ(connection->state(), TcpConnection::State::Connected);
    EXPECT_EQ(handler.last_tcp.ip_family, IpFamilyV6);
    ASSERT_TRUE(connection->send(bytes("six")));
    EXPECT_EQ(connection->receive(16, 5s).data, bytes("six"));
}

TEST_F(NfapiTest, DatagramsCrossTheHandlerBothWays) {
    EchoServer echo;
    start();
    auto socket = UdpSocket::open(Game);
    ASSERT_TRUE(socket);
    EXPECT_EQ(handler.count("udpCreated"), 1);
    EXPECT_EQ(handler.last_udp.processId, Game.pid);
    const boost::asio::ip::udp::endpoint server(make_address("127.0.0.2"), echo.port());
    socket->send_to(server, bytes("one"));
    const auto reply = socket->receive(5s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->data, bytes("one"));
    EXPECT_EQ(reply->source, server);
    EXPECT_EQ(handler.count("udpSend"), 1);
    EXPECT_EQ(handler.count("udpReceive"), 1);

    // Offloaded remote endpoints no longer reach the handler; enabling filtering brings them back.
    NF_UDP_REMOTE_ADDR_RULE offload{};
    const std::uint32_t host_order = 0x7F000002;
    std::memcpy(offload.address, &host_order, 4);
    offload.port = htons(echo.port());
    offload.flag = 1;
    ASSERT_EQ(nf_udpAddRemoteAddrRule(socket->id(), &offload), NF_STATUS_SUCCESS);
    socket->send_to(server, bytes("two"));
    ASSERT_TRUE(socket->receive(5s));
    EXPECT_EQ(handler.count("udpSend"), 1);
    ASSERT_EQ(nf_udpEnableFiltering(socket->id()), NF_STATUS_SUCCESS);
    EXPECT_EQ(socket->remote_address_rules(), 0u);
    ASSERT_EQ(nf_udpDisableFiltering(socket->id()), NF_STATUS_SUCCESS);
    EXPECT_FALSE(socket->filtering());
    socket->send_to(server, bytes("three"));
    ASSERT_TRUE(socket->receive(5s));
    EXPECT_EQ(handler.count("udpSend") + handler.count("udpReceive"), 2);

    socket->close();
    EXPECT_EQ(handler.count("udpClosed"), 1);
    EXPECT_EQ(nf_udpPostSend(socket->id(), nullptr, "x", 1, nullptr), NF_STATUS_INVALID_ENDPOINT_ID);
}

TEST_F(NfapiTest, HandlerDecidesWhatTheProcessSeesAndSends) {
    EchoServer echo;
    start();
    std::atomic<int> dropped{0};
    handler.on_udp_send = [&](ENDPOINT_ID, const unsigned char*, const char*, int, NF_UDP_OPTIONS*) {
        ++dropped;
    };
    auto socket = UdpSocket::open(Game);
    socket->send_to({make_address("127.0.0.2"), echo.port()}, bytes("kept back"));
    ASSERT_TRUE(handler.wait_for("udpSend", 1));
    EXPECT_FALSE(socket->receive(200ms));
    EXPECT_EQ(dropped, 1);

    // A datagram the program injects arrives as if from the address it names.
    unsigned char remote[NF_MAX_ADDRESS_LENGTH] = {};
    put_ipv4(remote, "198.51.100.9", 27015);
    ASSERT_EQ(nf_udpPostReceive(socket->id(), remote, "reply", 5, nullptr), NF_STATUS_SUCCESS);
    const auto injected = socket->receive(5s);
    ASSERT_TRUE(injected);
    EXPECT_EQ(injected->source, boost::asio::ip::udp::endpoint(make_address("198.51.100.9"), 27015));
    EXPECT_EQ(injected->data, bytes("reply"));
}

TEST_F(NfapiTest, ConnectedSocketFollowsTheRewrittenAddress) {
    EchoServer echo;
    start();
    handler.on_udp_connect = [&](ENDPOINT_ID, NF_UDP_CONN_REQUEST* request) {
        put_ipv4(request->remoteAddress, "127.0.0.2", echo.port());
    };
    auto socket = UdpSocket::open(Game);
    ASSERT_TRUE(socket->connect({make_address("192.0.2.53"), 53}));
    socket->send(bytes("query"));
    const auto answer = socket->receive(5s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->source.port(), echo.port());

    handler.on_udp_connect = [](ENDPOINT_ID, NF_UDP_CONN_REQUEST* request) {
        request->filteringFlag = NF_BLOCK;
    };
    auto refused = UdpSocket::open(Game);
    EXPECT_FALSE(refused->connect({make_address("192.0.2.53"), 53}));
}

TEST_F(NfapiTest, EachEndpointStaysOnOneOfSeveralThreads) {
    start();
    std::vector<std::shared_ptr<UdpSocket>> sockets;
    for (int i = 0; i < 8; ++i) {
        sockets.push_back(UdpSocket::open(Game));
    }
    for (auto& socket : sockets) {
        socket->close();
    }
    std::map<ENDPOINT_ID, std::set<std::thread::id>> threads_by_endpoint;
    std::set<std::thread::id> threads;
    for (const auto& call : handler.calls()) {
        if (call.slot == "udpCreated" || call.slot == "udpClosed") {
            threads_by_endpoint[call.id].insert(call.thread);
            threads.insert(call.thread);
        }
    }
    EXPECT_GT(threads.size(), 1u);
    EXPECT_FALSE(threads.count(std::this_thread::get_id()));
    for (const auto& [id, used] : threads_by_endpoint) {
        EXPECT_EQ(used.size(), 1u) << "endpoint " << id;
    }
}

TEST_F(NfapiTest, FlowControlsCountTheBytesOfTheirEndpoints) {
    EXPECT_EQ(nf_deleteFlowCtl(0), NF_STATUS_NOT_INITIALIZED);
    EchoServer echo;
    start();
    std::uint32_t parent = 0;
    std::uint32_t child = 0;
    const NF_FLOWCTL_DATA unlimited{0, 0};
    const NF_FLOWCTL_DATA limited{125000, 62500};
    ASSERT_EQ(nf_addFlowCtl(&unlimited, &parent), NF_STATUS_SUCCESS);
    ASSERT_EQ(nf_addFlowCtl(&limited, &child), NF_STATUS_SUCCESS);
    EXPECT_NE(parent, child);
    NF_FCQUEUE_PARAMS params{parent, 0, 2, 300, 200, {0, 0}};
    EXPECT_EQ(nf_setFlowCtlQueueParams(child, &params), NF_STATUS_SUCCESS);
    params.parentHandle = 999;
    EXPECT_EQ(nf_setFlowCtlQueueParams(child, &params), NF_STATUS_FAIL);
    EXPECT_EQ(nf_modifyFlowCtl(child, &unlimited), NF_STATUS_SUCCESS);
    EXPECT_EQ(nf_modifyFlowCtl(999, &unlimited), NF_STATUS_FAIL);

    auto socket = UdpSocket::open(Game);
    ASSERT_EQ(nf_setUDPFlowCtl(socket->id(), child), NF_STATUS_SUCCESS);
    EXPECT_EQ(nf_setUDPFlowCtl(socket->id(), 999), NF_STATUS_FAIL);
    EXPECT_EQ(nf_setUDPFlowCtl(123456, child), NF_STATUS_INVALID_ENDPOINT_ID);
    EXPECT_EQ(simulation::flow_control_of(socket->id(), false), child);
    socket->send_to({make_address("127.0.0.2"), echo.port()}, bytes("12345"));
    ASSERT_TRUE(socket->receive(5s));
    NF_FLOWCTL_STAT stat{};
    ASSERT_EQ(nf_getFlowCtlStat(child, &stat), NF_STATUS_SUCCESS);
    EXPECT_EQ(stat.inBytes, 5u);
    EXPECT_EQ(stat.outBytes, 5u);

    handler.on_tcp_connect = [&](ENDPOINT_ID id, NF_TCP_CONN_INFO* info) {
        info->filteringFlag |= NF_CONTROL_FLOW;
        EXPECT_EQ(nf_setTCPFlowCtl(id, parent), NF_STATUS_SUCCESS);
    };
    auto connection = TcpConnection::connect(Game, {make_address("127.0.0.2"), echo.port()});
    ASSERT_TRUE(connection->send(bytes("abc")));
    ASSERT_EQ(connection->receive(16, 5s).data.size(), 3u);
    ASSERT_EQ(nf_getFlowCtlStat(parent, &stat), NF_STATUS_SUCCESS);
    EXPECT_EQ(stat.inBytes, 3u);
    EXPECT_EQ(stat.outBytes, 3u);
    EXPECT_EQ(nf_setTCPFlowCtl(connection->id(), 0), NF_STATUS_SUCCESS);
    EXPECT_EQ(simulation::flow_control_of(connection->id(), true), 0u);

    ASSERT_EQ(nf_deleteFlowCtl(child), NF_STATUS_SUCCESS);
    EXPECT_EQ(simulation::flow_control_of(socket->id(), false), 0u);
    EXPECT_EQ(nf_getFlowCtlStat(child, &stat), NF_STATUS_FAIL);
    ASSERT_EQ(nf_deleteFlowCtl(0), NF_STATUS_SUCCESS);
    EXPECT_TRUE(simulation::flow_controls().empty());
}

class RecordingIpHandler : public NF_IPEventHandler {
public:
    void ipReceive(const char* buf, int len, NF_IP_PACKET_OPTIONS* options) override {
        keep(false, buf, len, options);
    }
    void ipSend(const char* buf, int len, NF_IP_PACKET_OPTIONS* options) override {
        keep(true, buf, len, options);
    }

    struct Packet {
        bool outbound;
        std::string bytes;
        std::uint16_t family;
    };
    std::vector<Packet> packets() {
        std::lock_guard lock(mutex_);
        return packets_;
    }

private:
    void keep(bool outbound, const char* buf, int len, NF_IP_PACKET_OPTIONS* options) {
        std::lock_guard lock(mutex_);
        packets_.push_back({outbound, std::string(buf, static_cast<std::size_t>(len)), options->ip_family});
    }
    std::mutex mutex_;
    std::vector<Packet> packets_;
};

TEST_F(NfapiTest, IpHandlerSeesCopiesOfThePackets) {
    EchoServer echo;
    start({rule(0, 0, NF_FILTER_AS_IP_PACKETS | NF_READONLY)});
    RecordingIpHandler ip_handler;
    nf_setIPEventHandler(&ip_handler);
    auto socket = UdpSocket::open(Game);
    socket->send_to({make_address("127.0.0.2"), echo.port()}, bytes("seen"));
    ASSERT_TRUE(socket->receive(5s));
    for (int i = 0; i < 500 && ip_handler.packets().size() < 2; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    const auto packets = ip_handler.packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_TRUE(packets[0].outbound);
    EXPECT_FALSE(packets[1].outbound);
    const std::string& sent = packets[0].bytes;
    ASSERT_EQ(sent.size(), 20u + 8u + 4u);
    EXPECT_EQ(static_cast<std::uint8_t>(sent[0]), 0x45);
    EXPECT_EQ(sent[9], 17);
    EXPECT_EQ(sent.substr(28), "seen");
    EXPECT_EQ(packets[0].family, IpFamilyV4);
    EXPECT_EQ(handler.count("udpSend"), 1);  // the IP rule does not stand in the way of the connection rules
}

TEST_F(NfapiTest, ProcessNamesFromTheKernel) {
    start();
    auto socket = UdpSocket::open(Game);
    wchar_t name[260];
    ASSERT_TRUE(nf_getProcessNameFromKernel(Game.pid, name, 260));
    EXPECT_EQ(std::wstring(name), Game.path);
    EXPECT_FALSE(nf_getProcessNameFromKernel(Game.pid, name, 5));
    EXPECT_FALSE(nf_getProcessNameFromKernel(999, name, 260));
}

// Whether a new flow has to wait for its owner: only when some rule could select it for some
// process, with a flag that makes the kit take it.
TEST_F(NfapiTest, AFlowNoRuleCouldSelectNeedsNoOwner) {
    NF_RULE_EX game_udp = rule(17, DirectionOut, NF_FILTER);
    std::wcscpy(game_udp.processName, L"cs2.exe");
    NF_RULE_EX anyone_allowed = rule(6, DirectionOut, NF_ALLOW);
    NF_RULE_EX game_tcp = rule(6, DirectionOut, NF_INDICATE_CONNECT_REQUESTS);
    std::wcscpy(game_tcp.processName, L"cs2.exe");
    NF_RULE_EX to_loopback = rule(0, 0, NF_ALLOW);
    to_loopback.ip_family = IpFamilyV4;
    const in_addr_t loopback = htonl(INADDR_LOOPBACK);
    std::memcpy(to_loopback.remoteAddress, &loopback, 4);
    const NF_RULE_EX copies = rule(0, DirectionAny, NF_FILTER_AS_IP_PACKETS | NF_READONLY);
    const std::uint32_t taking = NF_BLOCK | NF_INDICATE_CONNECT_REQUESTS | NF_CONTROL_FLOW | NF_FILTER;
    const struct {
        const char* name;
        std::vector<NF_RULE_EX> rules;
        int protocol;
        const char* remote;
        bool selectable;
    } cases[] = {
        {"a rule of a named program, its protocol", {game_udp}, 17, "11.77.0.1", true},
        {"a rule of a named program, another protocol", {game_udp}, 6, "11.77.0.1", false},
        {"every process let through before the named one", {anyone_allowed, game_tcp}, 6, "11.77.0.1", false},
        {"the named one before every process", {game_tcp, anyone_allowed}, 6, "11.77.0.1", true},
        {"loopback let through first",
         {to_loopback, rule(6, DirectionOut, NF_INDICATE_CONNECT_REQUESTS)},
         6,
         "127.0.0.1",
         false},
        {"past the loopback rule",
         {to_loopback, rule(6, DirectionOut, NF_INDICATE_CONNECT_REQUESTS)},
         6,
         "11.77.0.1",
         true},
        {"packet copies only", {copies}, 6, "11.77.0.1", false},
    };
    ASSERT_EQ(nf_init(Driver, &handler), NF_STATUS_SUCCESS);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_EQ(nf_setRulesEx(test.rules.data(), static_cast<int>(test.rules.size())), NF_STATUS_SUCCESS);
        const auto local =
            detail::from_endpoint(boost::asio::ip::tcp::endpoint(make_address("11.77.0.2"), 40000));
        const auto remote =
            detail::from_endpoint(boost::asio::ip::tcp::endpoint(make_address(test.remote), 7000));
        EXPECT_EQ(detail::Kit::instance().may_select({test.protocol, DirectionOut, &local, &remote, nullptr},
                                                     taking),
                  test.selectable);
    }
}

}  // namespace
