#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/devservice/alert_board.h"
#include "tools/devservice/bridge_network.h"
#include "tools/devservice/dns_resolvers.h"
#include "tools/devservice/https_server.h"
#include "tools/devservice/login_key.h"
#include "tools/devservice/recorder.h"
#include "tools/devservice/router.h"
#include "tools/devservice/service_data.h"
#include "tools/devservice/sign_in_desk.h"
#include "tools/devservice/speedtest_api.h"

namespace devservice {

struct DevServiceOptions {
    std::filesystem::path data_dir;
    TlsFiles tls;
    // PEM private key for password encryption; empty makes a fresh one for this run.
    std::filesystem::path login_key_file;
    // Replaces the data folder's accounts.json, for tests that bring their own accounts.
    std::filesystem::path accounts_file;
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;
    // Key of the control interface; empty makes a random one.
    std::string control_key;
    // The bridges that relay clients' connections, on loopback ports of their own.
    bool bridges = true;
    BridgeLimits bridge_limits;
    // The web port's connections in their TLS handshake.
    HandshakeLimits web_handshakes;
    // Where every bridge listens instead of its loopback addresses, for a test network of its own
    // (the clients are told this address); empty keeps them on loopback.
    std::optional<boost::asio::ip::address> bridge_address;
    // A network namespace's file (/var/run/netns/NAME) where the bridges listen and relay, so that
    // clients reach them over that network's links; empty: the service's own network.
    std::string bridge_netns;
    // The speed-test servers, on the addresses of speedtest.json (loopback, or in the /24 of
    // `address`) with ports of their own.
    bool speedtest_servers = true;
    // The stand-in public resolvers of dns_resolvers.json, all on this port (0: one the kernel
    // picks, which dns_port() tells); none without one.
    std::optional<std::uint16_t> dns_port;
    // Resolvers of a world of namespaces (./run.sh as root), on dns_port at addresses of that
    // world, each with its delay.
    std::vector<DnsResolverData> world_resolvers;
    // The public address of a client that reaches the service over loopback, as a service beyond
    // the client's gateway sees it: told, with its place from ip_info.json, by the public-address
    // lookup and the sign-in's location.
    // Empty: the loopback address, as this service sees it.
    std::string public_address;
};

// The local service on its own threads: sign-in, start-time data, web API and
// sinks over HTTPS, and the bridges. Throws from the constructor when its data
// or files are bad.
class DevService {
public:
    explicit DevService(DevServiceOptions options);
    ~DevService();
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;

    std::uint16_t port() const { return port_; }
    const std::string& control_key() const { return control_key_; }
    const ServiceData& data() const { return data_; }

    Recorder& recorder() { return recorder_; }
    AlertBoard& alerts() { return alerts_; }
    SpeedtestService& speedtest() { return speedtest_; }
    SignInDesk& sign_in_desk() { return desk_; }
    OAuthStandIn& oauth() { return router_.oauth(); }
    // Null when the options left the bridges out.
    BridgeNetwork* bridges() { return bridges_.get(); }
    // Why the resolvers asked for do not run (a port in use, say); empty when they run or were not asked for.
    const std::string& dns_error() const { return dns_error_; }
    // The port the resolvers answer on; 0 when they do not run.
    std::uint16_t dns_port() const { return dns_resolvers_ ? dns_resolvers_->port() : 0; }
    void advance_clock(std::chrono::seconds seconds) { clock_.advance(seconds); }

private:
    static ServiceData load(const DevServiceOptions& options);

    ServiceData data_;
    std::string control_key_;
    ServiceClock clock_;
    LoginKey key_;
    Recorder recorder_;
    AlertBoard alerts_;
    SignInDesk desk_;
    std::unique_ptr<BridgeNetwork> bridges_;
    SpeedtestService speedtest_;
    Router router_;
    boost::asio::io_context context_;
    HttpsServer server_;
    std::vector<std::unique_ptr<HttpsServer>> speedtest_servers_;
    std::unique_ptr<DnsResolvers> dns_resolvers_;
    std::string dns_error_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace devservice
