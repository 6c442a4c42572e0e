#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QString>
#include <QStringList>

#include "tests/platform/netns_sandbox.h"

class QProcess;
namespace ndisapi {
class Driver;
class TapAdapter;
}  // namespace ndisapi

namespace e2e {

// Outside every special-purpose range, which the worker passes without looking
// (the sandbox's own 10.77.0.0/24 is one); they exist only inside the namespaces.
constexpr const char* PeerAddress = "11.77.0.1";   // namespace B, the servers' side
constexpr const char* StackAddress = "11.77.0.2";  // namespace A, the game's side
constexpr std::uint16_t TcpEchoPort = 7000;
constexpr std::uint16_t UdpEchoPort = 7001;

// Echo servers (TCP and UDP) in a namespace, each remembering who sent to it.
class EchoServers {
public:
    // The UDP server's reply to a datagram in place of its echo; an empty one sends nothing.
    using UdpAnswer = std::function<std::string(const std::string& datagram)>;

    // Null, with the reason in *error, when a socket cannot be made there.
    static std::unique_ptr<EchoServers> start(const std::string& netns, std::string* error,
                                              std::uint16_t tcp_port = TcpEchoPort,
                                              std::uint16_t udp_port = UdpEchoPort,
                                              UdpAnswer udp_answer = {});
    ~EchoServers();

    // "address:port" of every TCP client accepted and every UDP sender, in order.
    std::vector<std::string> tcp_clients() const;
    std::vector<std::string> udp_senders() const;

private:
    EchoServers() = default;
    void serve();

    int tcp_fd_ = -1;
    int udp_fd_ = -1;
    UdpAnswer udp_answer_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> tcp_clients_;
    std::vector<std::string> udp_senders_;
};

// The test's network: the sandbox's namespaces (A: the TAP device's stack, the
// wire, B: the peer) with this process's main thread moved into A, so that
// processes it starts and the system tables it reads are A's. Back in the
// original namespace when destroyed.
class Network {
public:
    static std::unique_ptr<Network> create(std::string* why_not);
    ~Network();

    testing_support::NetnsSandbox& sandbox() { return *sandbox_; }

private:
    Network() = default;

    std::unique_ptr<testing_support::NetnsSandbox> sandbox_;
    int original_netns_ = -1;
};

// The driver's TAP adapter between namespace A's stack ("tap0") and the wire ("vw0"); null, with
// the reason in *error, when it cannot be attached.
std::shared_ptr<ndisapi::TapAdapter> attach_tap_adapter(Network& network,
                                                        const std::shared_ptr<ndisapi::Driver>& driver,
                                                        std::string* error);

// The "address:port" of every connection the game program reported making, in order.
std::vector<std::string> game_endpoints(const QString& output);

// Starts a copy of the program named `executable` in `dir` (copied once); null when it cannot be
// placed or started. The worker knows a process by the base name of its executable.
std::unique_ptr<QProcess> start_program_as(const QString& program, const QString& dir,
                                           const QString& executable, const QStringList& arguments);

}  // namespace e2e
