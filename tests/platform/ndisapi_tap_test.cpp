#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/frame_fields.h"
#include "platform/ndisapi/ndisapi.h"
#include "platform/ndisapi/network_namespace.h"
#include "platform/ndisapi/record_buffers.h"
#include "platform/ndisapi/tap_adapter.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/socket_addresses.h"

namespace {

const char* const DriverName = "NDTAPTEST";
constexpr std::uint16_t EchoPort = 7000;
constexpr std::uint16_t RedirectedPort = 7002;

// A socket made inside a namespace, closed with the object.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

using testing_support::ipv4;

bool make_socket(const std::string& netns, int type, const char* address, std::uint16_t port,
                 Socket& socket) {
    std::string error;
    return ndisapi::run_in_network_namespace(
               netns,
               [&] {
                   socket.fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
                   const sockaddr_in bind_to = ipv4(address, port);
                   ::bind(socket.fd, reinterpret_cast<const sockaddr*>(&bind_to), sizeof(bind_to));
                   if (type == SOCK_STREAM && port != 0) {
                       ::listen(socket.fd, 4);
                   }
               },
               &error) &&
           socket.fd >= 0;
}

bool readable(int fd, int timeout_ms) {
    pollfd wait{fd, POLLIN, 0};
    return ::poll(&wait, 1, timeout_ms) == 1;
}

// Answers each datagram with its own bytes until the socket is closed.
void echo_datagrams(int fd, std::atomic<bool>& stop) {
    char buffer[2048];
    while (!stop) {
        if (!readable(fd, 50)) {
            continue;
        }
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t n =
            ::recvfrom(fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n > 0) {
            ::sendto(fd, buffer, static_cast<std::size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }
}

// The program's side: reads diverted frames, sends outbound ones to the wire and inbound ones
// to the stack, and moves inbound UDP for EchoPort to RedirectedPort on the way.
class Forwarder {
public:
    Forwarder(CNdisApi& api, ndisapi::AdapterHandle adapter) : api_(api), adapter_(adapter) {
        api_.SetPacketEvent(adapter_, packet_event_);
        thread_ = std::thread([this] { run(); });
    }
    ~Forwarder() {
        stop_event_->set();
        thread_.join();
    }

    std::atomic<int> outbound{0};
    std::atomic<int> inbound{0};
    std::atomic<int> redirected{0};

private:
    void run() {
        std::vector<INTERMEDIATE_BUFFER> buffers(10);
        ndisapi::EthMRequestBuffer read(10);
        ndisapi::EthMRequestBuffer to_wire(10);
        ndisapi::EthMRequestBuffer to_stack(10);
        while (ndisapi::wait_for_any({packet_event_, stop_event_}, ndisapi::WaitInfinite) == 0) {
            packet_event_->reset();
            while (true) {
                read->adapter_handle = adapter_;
                read->packet_count = 10;
                for (int i = 0; i < 10; ++i) {
                    read->packets[i] = &buffers[i];
                }
                if (!api_.ReadPackets(read.get()) || read->packets_done == 0) {
                    break;
                }
                to_wire->packet_count = 0;
                to_stack->packet_count = 0;
                for (std::uint32_t i = 0; i < read->packets_done; ++i) {
                    INTERMEDIATE_BUFFER* buffer = read->packets[i];
                    if (buffer->device_flags == ndisapi::DeviceFlagOutbound) {
                        ++outbound;
                        to_wire->packets[to_wire->packet_count++] = buffer;
                    } else {
                        ++inbound;
                        redirect(buffer);
                        to_stack->packets[to_stack->packet_count++] = buffer;
                    }
                }
                to_wire->adapter_handle = adapter_;
                to_stack->adapter_handle = adapter_;
                api_.SendPacketsToAdapter(to_wire.get());
                api_.SendPacketsToMstcp(to_stack.get());
            }
        }
    }

    void redirect(INTERMEDIATE_BUFFER* buffer) {
        const auto fields = ndisapi::read_frame_fields(buffer->frame, buffer->length);
        if (!fields || fields->protocol != 17 || fields->destination_port != EchoPort) {
            return;
        }
        ndisapi::store_be16(buffer->frame + fields->transport_offset + 2, RedirectedPort);
        CNdisApi::RecalculateUDPChecksum(buffer);
        CNdisApi::RecalculateIPChecksum(buffer);
        ++redirected;
    }

    CNdisApi& api_;
    ndisapi::AdapterHandle adapter_;
    ndisapi::EventHandle packet_event_ = ndisapi::create_event();
    ndisapi::EventHandle stop_event_ = ndisapi::create_event();
    std::thread thread_;
};

STATIC_FILTER divert_ipv4(std::uint8_t protocol) {
    STATIC_FILTER row{};
    row.direction_flags = ndisapi::FilterDirectionOutbound | ndisapi::FilterDirectionInbound;
    row.action = ndisapi::FilterActionDivert;
    row.valid_fields = ndisapi::FilterNetworkLayerValid;
    row.network.selector = ndisapi::NetworkSelectorIpv4;
    row.network.valid_fields = ndisapi::NetworkProtocolValid;
    row.network.protocol = protocol;
    return row;
}

class TapAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why_not;
        sandbox = testing_support::NetnsSandbox::create(&why_not);
        if (!sandbox) {
            GTEST_SKIP() << "network namespaces cannot be made here (" << why_not << "); TAP tests skipped";
        }
        std::string error;
        adapter = ndisapi::TapAdapter::attach(
            driver, {sandbox->stack_path(), "tap0", sandbox->wire_path(), "vw0", "test adapter"}, &error);
        ASSERT_TRUE(adapter) << error;
    }
    void TearDown() override {
        if (adapter) {
            adapter->detach();
        }
        ndisapi::Driver::uninstall(DriverName);
    }

    std::unique_ptr<testing_support::NetnsSandbox> sandbox;
    std::shared_ptr<ndisapi::Driver> driver = ndisapi::Driver::install(DriverName);  // before the client
    std::shared_ptr<ndisapi::TapAdapter> adapter;
    CNdisApi api{DriverName};
};

TEST_F(TapAdapterTest, ListsTheTapDeviceAsTheAdapter) {
    auto list = std::make_unique<TCP_AdapterList>();
    ASSERT_TRUE(api.GetTcpipBoundAdaptersInfo(list.get()));
    ASSERT_EQ(list->adapter_count, 1u);
    EXPECT_STREQ(list->names[0], "test adapter");
    const std::uint8_t expected[6] = {0x02, 0x77, 0, 0, 0, 0x02};
    EXPECT_EQ(std::memcmp(list->hardware_addresses[0], expected, 6), 0);
}

TEST_F(TapAdapterTest, DivertedFramesRewrittenAndReinjectedReachBothSides) {
    ndisapi::FilterTableBuffer table(2);
    table->row_count = 2;
    table->rows[0] = divert_ipv4(17);
    table->rows[1] = divert_ipv4(6);
    ASSERT_TRUE(api.SetPacketFilterTable(table.get()));
    ASSERT_TRUE(
        api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound | ndisapi::ModeTunnelInbound));
    Forwarder forwarder(api, adapter->handle());

    Socket echo;
    Socket client;
    ASSERT_TRUE(make_socket(sandbox->stack_path(), SOCK_DGRAM, "10.77.0.2", RedirectedPort, echo));
    ASSERT_TRUE(make_socket(sandbox->peer_path(), SOCK_DGRAM, "10.77.0.1", 0, client));
    std::atomic<bool> stop{false};
    std::thread echo_thread([&] { echo_datagrams(echo.fd, stop); });

    // The peer writes to EchoPort; the program moves the datagram to RedirectedPort on its way in.
    const sockaddr_in target = ipv4("10.77.0.2", EchoPort);
    const char message[] = "through the driver";
    bool answered = false;
    sockaddr_in from{};
    char reply[64] = {};
    for (int attempt = 0; attempt < 10 && !answered; ++attempt) {
        ::sendto(client.fd, message, sizeof(message), 0, reinterpret_cast<const sockaddr*>(&target),
                 sizeof(target));
        if (readable(client.fd, 500)) {
            socklen_t length = sizeof(from);
            answered = ::recvfrom(client.fd, reply, sizeof(reply), 0, reinterpret_cast<sockaddr*>(&from),
                                  &length) == static_cast<ssize_t>(sizeof(message));
        }
    }
    stop = true;
    echo_thread.join();
    ASSERT_TRUE(answered);
    EXPECT_STREQ(reply, message);
    EXPECT_EQ(ntohs(from.sin_port), RedirectedPort);
    EXPECT_GE(forwarder.redirected, 1);
    EXPECT_GE(forwarder.outbound, 1);

    // TCP through the same path: the handshake and data cross the program both ways.
    Socket listener;
    Socket connector;
    ASSERT_TRUE(make_socket(sandbox->stack_path(), SOCK_STREAM, "10.77.0.2", 7001, listener));
    ASSERT_TRUE(make_socket(sandbox->peer_path(), SOCK_STREAM, "10.77.0.1", 0, connector));
    const sockaddr_in service = ipv4("10.77.0.2", 7001);
    ASSERT_EQ(::connect(connector.fd, reinterpret_cast<const sockaddr*>(&service), sizeof(service)), 0);
    ASSERT_TRUE(readable(listener.fd, 5000));
    Socket accepted;
    accepted.fd = ::accept(listener.fd, nullptr, nullptr);
    ASSERT_GE(accepted.fd, 0);
    ASSERT_EQ(::send(connector.fd, "tcp", 3, 0), 3);
    ASSERT_TRUE(readable(accepted.fd, 5000));
    char received[4] = {};
    EXPECT_EQ(::recv(accepted.fd, received, 3, 0), 3);
    EXPECT_STREQ(received, "tcp");
    EXPECT_GE(forwarder.inbound, 3);
}

TEST_F(TapAdapterTest, NormalModeBridgesWithoutTheProgram) {
    Socket echo;
    Socket client;
    ASSERT_TRUE(make_socket(sandbox->stack_path(), SOCK_DGRAM, "10.77.0.2", EchoPort, echo));
    ASSERT_TRUE(make_socket(sandbox->peer_path(), SOCK_DGRAM, "10.77.0.1", 0, client));
    std::atomic<bool> stop{false};
    std::thread echo_thread([&] { echo_datagrams(echo.fd, stop); });
    const sockaddr_in target = ipv4("10.77.0.2", EchoPort);
    bool answered = false;
    for (int attempt = 0; attempt < 10 && !answered; ++attempt) {
        ::sendto(client.fd, "x", 1, 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
        char reply;
        answered = readable(client.fd, 500) && ::recv(client.fd, &reply, 1, 0) == 1;
    }
    stop = true;
    echo_thread.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(driver->queued(adapter->handle()), 0u);
}

// Sends `count` numbered datagrams from one socket to a port, in bursts of 50, and gives the
// numbers the receiving socket got, in their order. The receiver reads meanwhile, so that its
// socket buffer is not what limits the burst.
std::vector<int> numbered_burst(int sender, int receiver, const sockaddr_in& target, int count) {
    std::vector<int> received;
    std::thread reader([&] {
        int number = 0;
        while (static_cast<int>(received.size()) < count && readable(receiver, 2000) &&
               ::recv(receiver, &number, sizeof(number), 0) == static_cast<ssize_t>(sizeof(number))) {
            received.push_back(number);
        }
    });
    for (int i = 0; i < count; ++i) {
        ::sendto(sender, &i, sizeof(i), 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
        if (i % 50 == 49) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    reader.join();
    return received;
}

// Frames arriving faster than one per wake-up cross in batches both ways, none lost or reordered.
TEST_F(TapAdapterTest, BurstsCrossWholeAndInOrder) {
    ndisapi::FilterTableBuffer table(1);
    table->row_count = 1;
    table->rows[0] = divert_ipv4(17);
    ASSERT_TRUE(api.SetPacketFilterTable(table.get()));
    ASSERT_TRUE(
        api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound | ndisapi::ModeTunnelInbound));
    Forwarder forwarder(api, adapter->handle());
    Socket stack_side;
    Socket peer_side;
    ASSERT_TRUE(make_socket(sandbox->stack_path(), SOCK_DGRAM, "10.77.0.2", RedirectedPort, stack_side));
    ASSERT_TRUE(make_socket(sandbox->peer_path(), SOCK_DGRAM, "10.77.0.1", 7100, peer_side));
    std::vector<int> expected(300);
    std::iota(expected.begin(), expected.end(), 0);
    // A first burst may lose its head while the neighbours are resolved; later ones lose nothing.
    auto burst = [&](int sender, int receiver, const sockaddr_in& target) {
        std::vector<int> received;
        for (int attempt = 0; attempt < 3 && received != expected; ++attempt) {
            received = numbered_burst(sender, receiver, target, 300);
        }
        return received;
    };
    EXPECT_EQ(burst(peer_side.fd, stack_side.fd, ipv4("10.77.0.2", EchoPort)), expected);
    EXPECT_EQ(burst(stack_side.fd, peer_side.fd, ipv4("10.77.0.1", 7100)), expected);
    EXPECT_EQ(driver->dropped_frames(), 0u);
}

// Sends `data` on one socket while the other reads it all; gives what arrived (empty after 20 s).
std::vector<char> transfer(int sender, int receiver, const std::vector<char>& data) {
    std::vector<char> received;
    std::thread reader([&] {
        char chunk[65536];
        while (received.size() < data.size() && readable(receiver, 20000)) {
            const ssize_t n = ::recv(receiver, chunk, sizeof(chunk), 0);
            if (n <= 0) {
                break;
            }
            received.insert(received.end(), chunk, chunk + n);
        }
    });
    for (std::size_t sent = 0; sent < data.size();) {
        const ssize_t n = ::send(sender, data.data() + sent, data.size() - sent, 0);
        if (n <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    reader.join();
    return received;
}

// Bulk TCP both ways: the stacks hand over whole packets, which reach the program as frames and
// the other stack joined again; every byte arrives, in order, and no frame is too large to carry.
TEST_F(TapAdapterTest, BulkTcpCrossesBothWaysWhole) {
    ndisapi::FilterTableBuffer table(1);
    table->row_count = 1;
    table->rows[0] = divert_ipv4(6);
    ASSERT_TRUE(api.SetPacketFilterTable(table.get()));
    ASSERT_TRUE(
        api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound | ndisapi::ModeTunnelInbound));
    Forwarder forwarder(api, adapter->handle());
    Socket listener;
    Socket connector;
    ASSERT_TRUE(make_socket(sandbox->peer_path(), SOCK_STREAM, "10.77.0.1", 7300, listener));
    ASSERT_TRUE(make_socket(sandbox->stack_path(), SOCK_STREAM, "10.77.0.2", 0, connector));
    const sockaddr_in service = ipv4("10.77.0.1", 7300);
    ASSERT_EQ(::connect(connector.fd, reinterpret_cast<const sockaddr*>(&service), sizeof(service)), 0);
    ASSERT_TRUE(readable(listener.fd, 5000));
    Socket accepted;
    accepted.fd = ::accept(listener.fd, nullptr, nullptr);
    ASSERT_GE(accepted.fd, 0);

    std::vector<char> data(8 << 20);
    std::mt19937 random(11);
    for (auto& byte : data) {
        byte = static_cast<char>(random());
    }
    EXPECT_TRUE(transfer(connector.fd, accepted.fd, data) == data) << "stack to wire";
    EXPECT_TRUE(transfer(accepted.fd, connector.fd, data) == data) << "wire to stack";
    EXPECT_EQ(driver->dropped_frames(), 0u);
    EXPECT_GE(forwarder.outbound, static_cast<int>(data.size() / 1500));
    EXPECT_GE(forwarder.inbound, static_cast<int>(data.size() / 1500));
}

// Batches larger than a side's send ring make the caller wait for room, over and over; the sender's
// wake-up must never be lost between the caller's look at the full ring and its sleep, where both
// would wait for ever.
TEST_F(TapAdapterTest, CallersWaitingForRoomInTheSendRingAreAlwaysWoken) {
    // A frame of a local experimental type, which the stack drops at once.
    std::vector<std::uint8_t> frame(60, 0);
    const std::uint8_t header[14] = {0x02, 0x77, 0, 0, 0, 0x02, 0x02, 0x77, 0, 0, 0, 0x01, 0x88, 0xB5};
    std::memcpy(frame.data(), header, sizeof(header));
    const std::vector<std::span<const std::uint8_t>> batch(3 * ndisapi::TapAdapter::SendRing, frame);
    std::atomic<int> rounds{0};
    auto sending = std::async(std::launch::async, [&] {
        for (; rounds < 500; ++rounds) {
            adapter->indicate_batch(batch);
        }
    });
    if (sending.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        const int stuck_in = rounds;
        adapter->detach();  // lets the stuck caller go
        FAIL() << "the caller still waits for room in round " << stuck_in;
    }
}

TEST_F(TapAdapterTest, DetachingWhileTheProgramWaitsEndsItsWatchOfTheSides) {
    ASSERT_TRUE(
        api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound | ndisapi::ModeTunnelInbound));
    Forwarder forwarder(api, adapter->handle());
    std::this_thread::sleep_for(
        std::chrono::milliseconds(30));  // the program now watches both sides for its next frame
    // The detach closes the sides only after the watch has let go of them; a watch that held on
    // would keep it (and the test) waiting for good, so it runs on a thread the test can leave.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([adapter = adapter, done] {
        adapter->detach();
        *done = true;
    }).detach();
    for (int i = 0; i < 500 && !*done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(*done) << "the detach still waits for the program's watch";
    // The program's wait now sleeps as it would without the adapter; its stop ends it.
}

}  // namespace
