#pragma once

#include <array>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/settings/divert_driver.h"
#include "platform/libmorvane/api.h"
#include "proxy/bridge_pool_args.h"
#include "proxy/relayed_connection.h"

class App;
class ClientBase;
class Connection;
struct ConnectionInfo;
struct ProtocolControlBlocks;
struct ProxyConnOwner;
struct ProxyRule;

struct LocalServerPorts {
    std::uint16_t tcp_v4 = 0;
    std::uint16_t tcp_v6 = 0;
    std::uint16_t udp = 0;  // 0 on the socket-filter path
};

// What the server uses of the relay client: the I/O context and the API object.
struct RelayClient {
    std::shared_ptr<boost::asio::io_context> io_context;
    std::shared_ptr<libmorvane::API> api;
    // Throws std::runtime_error "[Proxy] Client base is not available" for no client.
    static RelayClient of(const std::shared_ptr<ClientBase>& client);
};

// Receives the diverted connections and datagrams on loopback servers and carries
// each through a bridge pool of the relay library. Constructed, started and stopped
// on the GUI thread; everything else runs on the relay I/O thread.
class LocalServer : public std::enable_shared_from_this<LocalServer> {
public:
    // Pause before a server re-arms after a failed accept or receive.
    static constexpr std::chrono::milliseconds retry_delay{200};

    LocalServer(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb, RelayClient client);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Throws boost::system::system_error when a server socket cannot be set up.
    LocalServerPorts start();
    void stop();

    // Installed before the start; each is called on the relay I/O thread.
    std::function<void(const std::shared_ptr<Connection>&)> connection_created;
    std::function<void(const std::shared_ptr<Connection>&)> connection_close_initiated;
    std::function<void(const std::shared_ptr<Connection>&)> connection_closed;
    std::function<void(const std::shared_ptr<Connection>&, const char*)> connection_rejected;
    std::function<void()> high_rtt_detected;
    // Optional: the relay library opened no bridge pool for a connection of the App, so its traffic
    // goes nowhere.
    std::function<void(App*)> connection_failed;

    // Where a test can make the servers' own socket operations fail.
    enum class FaultSite { accept, udp_receive };
    // Tests only, set on the relay I/O thread: asked as each accept or UDP receive completes; an error
    // it returns stands for the outcome (an accepted connection is then dropped).
    std::function<boost::system::error_code(FaultSite)> inject_fault;

    SharedBuffer acquire_buffer(std::size_t size);
    std::shared_ptr<RelayedConnection> find_connection(std::uint32_t id) const;

    // The relay library's callbacks.
    static void on_rejected(libmorvane::BridgePool& pool, const char* reason);
    static void on_payload_received(libmorvane::BridgePool& pool, const char* data, std::size_t size);
    static void on_upstream_buffer_state_changed(libmorvane::BridgePool& pool, bool accepts_more);
    static void on_ping_measured(libmorvane::BridgePool& pool, libmorvane::Ping ping);
    static void on_tcp_fin_received(libmorvane::BridgePool& pool);
    static void on_close_initiated(libmorvane::BridgePool& pool);
    static void on_closed(libmorvane::BridgePool& pool);

private:
    using Acceptor = boost::asio::ip::tcp::acceptor;
    using TcpSocketPtr = boost::local_shared_ptr<boost::asio::ip::tcp::socket>;
    struct UdpReceiveSlot {
        std::vector<char> buffer;
        boost::asio::ip::udp::endpoint sender;
    };

    std::uint16_t start_tcp_server(int version);
    void start_accept(Acceptor& acceptor);
    void accept_tcp_connection(Acceptor& acceptor, const TcpSocketPtr& socket,
                               const boost::system::error_code& error);
    void relay_tcp_connection(const TcpSocketPtr& socket);
    // A bridge pool and its connection, entered in connections_; the guard closes the pool until disarmed.
    std::shared_ptr<RelayedConnection> open_relay(App* app, const ProxyRule& rule,
                                                  const std::shared_ptr<ProxyConnOwner>& owner,
                                                  const ConnectionInfo& info, bool is_tcp,
                                                  std::optional<BridgePoolCloseGuard>& guard);
    void on_stop();
    boost::system::error_code outcome(FaultSite site, const boost::system::error_code& error) const;
    void retry_later(std::function<void()> again);

    std::uint16_t start_udp_server();
    void async_read_udp_socket(std::size_t slot);
    void drain_upstream_queue();
    void relay_udp_datagram(const boost::asio::ip::udp::endpoint& key, const sockaddr* peer, const char* data,
                            std::size_t size);
    void serve_udp_datagram(const boost::asio::ip::udp::endpoint& key, const sockaddr* peer, const char* data,
                            std::size_t size);

    void async_receive_data_from_tcp_socket(const std::shared_ptr<RelayedConnection>& relayed);
    void on_tcp_read(const std::shared_ptr<RelayedConnection>& relayed, unsigned index,
                     const boost::system::error_code& error, std::size_t bytes);
    void send_next_tcp_downstream_packet(const std::shared_ptr<RelayedConnection>& relayed);
    void deliver_downstream(const std::shared_ptr<RelayedConnection>& relayed, const char* data,
                            std::size_t size);
    void forget_flow(const RelayedConnection& relayed);

    static std::shared_ptr<LocalServer> instance();
    struct Live {
        std::shared_ptr<LocalServer> server;
        std::shared_ptr<RelayedConnection> relayed;  // null: none, closed, or not TCP when TCP was asked for
        explicit operator bool() const { return relayed != nullptr; }
    };
    static Live live_connection(libmorvane::BridgePool& pool, bool tcp_only = false);

    const DivertDriver mode_;
    const std::shared_ptr<ProtocolControlBlocks> pcb_;
    const RelayClient client_;
    std::atomic<bool> stopped_{false};
    std::optional<Acceptor> acceptor_v4_;
    std::optional<Acceptor> acceptor_v6_;
    std::optional<boost::asio::ip::udp::socket> udp_socket_;
    std::array<UdpReceiveSlot, 2> udp_slots_;
    std::vector<SharedBuffer> buffer_pool_;
    std::unordered_map<std::uint32_t, std::shared_ptr<RelayedConnection>> connections_;
};
