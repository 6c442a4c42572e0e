#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/settings/divert_driver.h"
#include "model/countable.h"
#include "model/ip_prefix_set.h"
#include "model/proxy_rule.h"
#include "model/wildcard_name.h"
#include "platform/ndisapi/event.h"
#include "platform/ndisapi/ndisapi_types.h"
#include "platform/nfapi/nfapi.h"
#include "proxy/connection_info.h"
#include "proxy/dns/dns_override_table.h"
#include "proxy/nf_event_handler.h"
#include "proxy/protocol_control_blocks.h"
#include "proxy/proxy_conn_owner.h"
#include "proxy/udp_fragments.h"
#include "proxy/winpkfilter.h"

class App;
class CNdisApi;
class ClientBase;
class Connection;
class DnsRedirector;
class FirewallDetector;
class FrameReadBatch;
class GameRedirector;
class PacketBatch;
class PacketSniffer;
class ProxyConnOwnerCache;
class TrafficShaper;
class UdpPacketFilter;
struct IpPacketHeaders;
struct TcpHeader;
struct UdpHeader;
struct UdpRuleInfo;
struct UdpSocket;
namespace libmorvane {
class BridgePool;
}
namespace socket_tables {
class SocketTables;
}

// Why the packet path cannot run; the proxy passes it on unchanged.
enum class ProxyErrorCode : int {
    DriverUnavailable = 0,  // the packet-filter driver is not installed or cannot be opened
    FirewallDetected = 1,   // a firewall blocks the packet-filter path
    BadDriverVersion = 2,   // the socket-filter driver's version is wrong or unreadable
};
Q_DECLARE_METATYPE(ProxyErrorCode)

// The connection a packet notification is about (local side = this machine).
using ProxyConn = ConnectionInfo;
Q_DECLARE_METATYPE(ConnectionInfo)
Q_DECLARE_METATYPE(std::shared_ptr<ProxyConnOwner>)

// The owner record that a new connection is judged by.
struct ConnectionOwnerRecord {
    std::uint32_t process_id = 0;
    std::wstring process_file_name;  // lower case
    std::optional<std::chrono::steady_clock::time_point> created_at;
};

// What matching decided for a connection: the App whose rule decided and the rule.
struct ConnectionDecision {
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
};

// A pointer written on one thread and read on another.
template <class T>
class AtomicPointer {
public:
    AtomicPointer& operator=(T* pointer) {
        pointer_.store(pointer);
        return *this;
    }
    T* get() const { return pointer_.load(); }
    T* operator->() const { return pointer_.load(); }
    explicit operator bool() const { return pointer_.load() != nullptr; }

private:
    std::atomic<T*> pointer_{nullptr};
};

// Registers the signal argument types for queued connections (idempotent).
void registerWinpkFilterThreadMetaTypes();

// The packet-filter worker of one running proxy: decides for every new connection of
// the machine whether it is relayed, dropped or passed, and diverts relayed ones to the
// local servers, with the frame-filter driver on a thread of its own or as the socket
// filter's event handler. Made, started and usually stopped on the GUI thread; always
// owned by a shared pointer.
class WinpkFilterThread : public QObject,
                          public Countable<WinpkFilterThread>,
                          public NfEventHandler,
                          public std::enable_shared_from_this<WinpkFilterThread> {
    Q_OBJECT

public:
    using BridgePools = std::vector<std::shared_ptr<libmorvane::BridgePool>>;
    using AppList = std::vector<App*>;
    struct AppFilePattern {
        WildcardName pattern;
        std::shared_ptr<AppList> apps;
    };

    WinpkFilterThread(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb);
    ~WinpkFilterThread() override;

    // Host byte order in; refused (logged) once started.
    void set_local_tcp_server_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port);
    // Host byte order in; refused (logged) once started, except on the socket-filter path.
    void set_local_udp_server_port(std::uint16_t port);
    // False, with generic_error_occurred, when a port or the traffic shaper is missing.
    bool start();
    // Stops once per start; synchronous runs the stop on the calling thread.
    void request_stop(bool synchronous);
    void set_packet_notifications_enabled(bool enabled);
    bool final_server_supports_ipv6(const App* app) const;
    // Closes the pools with the reason on the relay I/O thread (posted, never inline).
    void post_close_bridge_pools(BridgePools pools, const char* reason);
    // GUI thread: an App was enabled or disabled.
    void on_app_status_changed(const App* app);

    // Matching a new connection.
    bool find_enabled_apps(const std::wstring& process_file_name, AppList& apps) const;
    std::shared_ptr<ProxyRule> find_matching_rule(const App* app, const ConnectionInfo& connection,
                                                  const std::wstring& process_file_name) const;
    // ProxyRule::Kind Proxify, Drop or Pass as a byte; decision is written only by an App's verdict.
    std::uint8_t decide_connection(const ConnectionInfo& connection, const ConnectionOwnerRecord& owner,
                                   ConnectionDecision& decision, bool& special);
    std::wstring process_name_from_pid(std::uint32_t process_id, bool* from_kernel);
    // The owner the kit named for a connection it carries (a UDP socket's at its creation, a
    // relayed TCP connection's at its connect request), so that nothing looks for it again;
    // null when the kit named none.
    std::shared_ptr<ProxyConnOwner> kit_owner_of(const ConnectionInfo& connection);
    bool register_udp_flow(const ConnectionInfo& connection, const ConnectionOwnerRecord& owner,
                           const ConnectionDecision& decision, nfapi::ENDPOINT_ID endpoint_id,
                           const nfapi::NF_UDP_OPTIONS* options);
    std::shared_ptr<Connection> take_detached_connection(const App* app, const ConnectionInfo& connection);

    // The frame-filter loop (the worker thread's body) and its static filter table.
    void run_winpktfilter();
    bool update_filter_rules();

    // The socket-filter event handler.
    void tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void tcpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_REQUEST* request) override;
    void udpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote_address, const char* buf, int len,
                    nfapi::NF_UDP_OPTIONS* options) override;
    void udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote_address, const char* buf, int len,
                 nfapi::NF_UDP_OPTIONS* options) override;

    // The socket-filter path: start, rules, existing connections, detached UDP connections.
    bool start_nfsdk();
    bool update_netfilter_rules();
    std::optional<bool> check_nfsdk_driver_version();
    void reset_udp_filtering();
    void close_active_tcp_connections_to_proxify(const App* app);
    void close_app_tcp_connections(const App* app);
    void close_app_udp_connections(const App* app);
    void handle_udp_socket_closed(nfapi::ENDPOINT_ID id);
    void expire_detached_connections();
    // Points an indicated TCP connect at the local TCP server of its IP version.
    void redirect_to_local_server(nfapi::NF_TCP_CONN_INFO* info) const;
    // True when an active game redirector took the IPv4 connection to its target.
    bool apply_game_redirectors(const ConnectionInfo& connection, nfapi::NF_TCP_CONN_INFO* info);
    // Hands a relayed datagram to the local UDP relay through the bounded upstream queue.
    void queue_upstream_datagram(const ConnectionInfo& connection, const unsigned char* remote_address,
                                 const char* data, int length);

    // Frame path (winpkfilter_frames/tcp/udp.cpp)
    // Shows an outbound DNS query to the UDP packet filters (the sniffer must know what was
    // asked); true when its destination is special-purpose, so the frame goes on untouched.
    bool offer_dns_query(const ConnectionInfo& connection, std::span<std::uint8_t> payload);
    // Where a redirected TCP connection stands in its handshake and teardown.
    enum TcpFlowState : int {
        none = 0,
        syn_sent = 1,
        syn_acked = 2,
        established = 3,
        one_fin = 4,
        both_fins = 5
    };
    using BatchTime = std::optional<std::chrono::steady_clock::time_point>;

    // Each returns true when it consumed the frame (dropped it, or sent or queued it itself).
    bool process_outbound_frame(const CNdisApi& api, ETH_REQUEST& request, IpPacketHeaders& headers,
                                BatchTime batch_time, PacketBatch& stack_batch);
    bool process_inbound_frame(const CNdisApi& api, ETH_REQUEST& request, IpPacketHeaders& headers);
    // A UdpPacketFilter::Verdict value, or no verdict.
    std::optional<std::int32_t> filter_inbound_udp(IpPacketHeaders& headers, UdpHeader* udp);
    bool redirect_outbound_tcp(App* app, const ConnectionInfo& connection,
                               const std::shared_ptr<ProxyConnOwner>& owner,
                               const std::shared_ptr<ProxyRule>& rule, ETH_REQUEST& request,
                               IpPacketHeaders& headers, TcpHeader* tcp, PacketBatch& stack_batch);
    bool reflect_ls_tcp_reply(ETH_REQUEST& request, IpPacketHeaders& headers, TcpHeader* tcp,
                              PacketBatch& stack_batch);
    bool redirect_outbound_udp(App* app, const ConnectionInfo& connection,
                               const std::shared_ptr<ProxyConnOwner>& owner,
                               const std::shared_ptr<ProxyRule>& rule, const CNdisApi& api,
                               ETH_REQUEST& request, IpPacketHeaders& headers, UdpHeader* udp,
                               BatchTime batch_time);
    void reflect_ls_udp_reply(const CNdisApi& api, ETH_REQUEST& request, IpPacketHeaders& headers,
                              UdpHeader* udp);
    // The DNS-override steps of the frame path: true when the frame was rewritten and sent.
    bool override_outbound_dns(const CNdisApi& api, ETH_REQUEST& request, IpPacketHeaders& headers,
                               TcpHeader* tcp, UdpHeader* udp);
    bool restore_inbound_dns(const CNdisApi& api, ETH_REQUEST& request, IpPacketHeaders& headers,
                             TcpHeader* tcp, UdpHeader* udp);
    // The local server's TCP port of the IP version, network order.
    std::uint16_t tcp_local_server_port(bool is_ipv4) const;
    // Keeps a copy of an IPv4 UDP fragment in its group (a first fragment starts the group
    // afresh); true while more fragments follow, false for the last one.
    bool hold_udp_fragment(const INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, UdpHeader* udp,
                           const ConnectionInfo* first_connection);
    // Turns the group's fragments round with the ports given (network order; 0 keeps the
    // group's port) and sends them to the stack in arrival order, then removes the group.
    void send_udp_fragments(const CNdisApi& api, ndisapi::AdapterHandle adapter, const FragmentKey& key,
                            std::uint16_t source_port, std::uint16_t destination_port, const char* failure);

public slots:
    // The DNS override was enabled, disabled or reloaded.
    void on_dns_override_changed();

signals:
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(ProxyErrorCode ec);
    void outbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                                     int payload_size);
    void inbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                                    int payload_size);

private:
    friend struct WinpkFilterThreadTestPeer;
    friend struct NetFilterTestPeer;

    // A relayed UDP connection kept open after its socket closed, until taken over or expired.
    struct DetachedConnection {
        std::weak_ptr<Connection> connection;
        std::chrono::steady_clock::time_point expires_at;
        UdpBlockKey key;
    };
    struct RemoteEndpoint {
        boost::asio::ip::address address;
        std::uint16_t port = 0;
        bool operator==(const RemoteEndpoint&) const = default;
    };
    struct RemoteEndpointHash {
        std::size_t operator()(const RemoteEndpoint& endpoint) const noexcept;
    };

    // How one pass over an adapter list ended.
    enum class PassEnd { Reenumerate, Finish };

    void stop();
    void run_adapter_passes(WinpkFilter& filter, const std::shared_ptr<CNdisApi>& api,
                            const ndisapi::EventHandle& list_event, const ndisapi::EventHandle& stop);
    PassEnd run_adapter_pass(const CNdisApi& api, const Adapters& adapters,
                             const std::vector<ndisapi::EventHandle>& handles);
    // Reads into the batches in turn; what goes on unchanged leaves once they are all used or nothing
    // more waits.
    void drain_adapter(const CNdisApi& api, const WinpkFilterAdapter& adapter,
                       std::span<FrameReadBatch> read_batches, PacketBatch& adapter_batch,
                       PacketBatch& stack_batch);
    void recache_app_file_names();
    void add_app_file_name(App* app, const std::wstring& name);
    void start_firewall_detector(std::shared_ptr<CNdisApi> api, Adapters adapters);
    // Closes both events and wakes the stop waiting for the loop; runs however the loop ends.
    void finish_thread();
    void close_loop_events();
    // The socket-filter steps of udpSend and udpReceive (winpkfilter_nf_udp.cpp).
    void send_udp_datagram(nfapi::ENDPOINT_ID id, UdpSocket& socket, UdpRuleInfo& destination,
                           const ConnectionInfo& connection, const unsigned char* remote_address,
                           const char* buf, int len, nfapi::NF_UDP_OPTIONS* options);
    // Passes a judged datagram on: to the DNS-override server, or unchanged (offloaded unless DNS).
    void pass_udp_datagram(nfapi::ENDPOINT_ID id, const UdpSocket& socket, bool connected,
                           const ConnectionInfo& connection, const unsigned char* remote_address,
                           const char* buf, int len, nfapi::NF_UDP_OPTIONS* options);
    // True when the inbound datagram was delivered (changed) or discarded here.
    bool deliver_udp_datagram(nfapi::ENDPOINT_ID id, const UdpSocket& socket,
                              const ConnectionInfo& connection, const unsigned char* remote_address,
                              const char* buf, int len, nfapi::NF_UDP_OPTIONS* options);
    // Resets system TCP connections the predicate marks (the system's tables unless tests set others).
    void close_tcp_connections(const std::function<int(const ConnectionInfo&, std::uint32_t)>& predicate);

    std::atomic<bool> started{false};
    std::atomic<bool> stop_requested{false};
    std::uint32_t own_process_id = 0;
    const DivertDriver mode;
    std::shared_ptr<WinpkFilterThread> self_ref;
    std::shared_ptr<ClientBase> relay_client;
    std::shared_ptr<ProtocolControlBlocks> pcb;
    std::vector<std::shared_ptr<GameRedirector>> game_redirectors;
    std::vector<std::shared_ptr<UdpPacketFilter>> udp_packet_filters;
    std::shared_ptr<TrafficShaper> traffic_shaper;
    std::shared_ptr<DnsRedirector> dns_redirector;
    std::atomic<bool> packet_notifications{false};
    std::atomic<std::uint32_t> dns_override_address{0};
    std::atomic<bool> dns_override_changed{false};
    DnsOverrideTableSlot dns_override_table;
    DnsOverrideTableSlot dns_override_tcp_table;
    std::uint16_t local_tcp_port_v4 = 0;  // network byte order
    std::uint16_t local_tcp_port_v6 = 0;
    std::uint16_t local_udp_port = 0;
    std::mutex finish_mutex;
    std::condition_variable finish_cv;
    bool thread_finished = false;
    std::weak_ptr<CNdisApi> ndis_api;
    std::mutex events_mutex;  // the stop thread sets stop_event while the loop may close it
    ndisapi::EventHandle stop_event;
    ndisapi::EventHandle adapter_list_event;
    AtomicPointer<FirewallDetector> firewall_detector;  // set on the GUI thread, read by the loop
    std::mutex adapters_mutex;    // the firewall task reads the adapters only while the loop still has them
    bool adapters_alive = false;  // guarded by adapters_mutex
    IpPrefixSet special_purpose_ranges;
    // Lists of at least this many rules are matched through their index, shorter ones by the
    // plain scan (a few rules cost less to try than the index's lookups); tests force either.
    std::size_t rule_index_from = 5;
    std::shared_ptr<PacketSniffer> packet_sniffer;
    std::atomic<std::uint64_t> dropped_upstream_datagrams{0};
    std::mutex udp_sockets_mutex;
    std::unordered_map<nfapi::ENDPOINT_ID, std::shared_ptr<UdpSocket>> udp_sockets;
    std::unordered_map<std::wstring, std::shared_ptr<AppList>> app_file_names;
    std::vector<AppFilePattern> app_file_patterns;
    AppList enabled_app_scratch;
    std::unique_ptr<UdpFragmentGroups> udp_fragment_groups;
    std::unique_ptr<FragmentOwnerTable> fragment_owners;
    std::shared_ptr<ProxyConnOwnerCache> conn_owner_cache;
    std::vector<int> ipv6_final_servers;
    std::mutex detached_mutex;
    std::unordered_map<RemoteEndpoint, DetachedConnection, RemoteEndpointHash> detached_connections;
    std::shared_ptr<socket_tables::SocketTables> os_tcp_tables;  // null: the system's
};

// The frame's IP packet length (frame length minus the Ethernet header); 0 without a buffer.
std::size_t frame_ip_length(const ETH_REQUEST& request);
// The TCP, then the IPv4 header checksum of the frame.
void recalc_tcp_checksums(INTERMEDIATE_BUFFER* buffer);
// The UDP, then the IPv4 header checksum of the frame.
void recalc_udp_checksums(INTERMEDIATE_BUFFER* buffer);

// A socket-filter status for log lines ("SUCCESS", "FAIL", ...; "UNKNOWN" for others).
const char* nfsdk_status_name(int status);
// Appends the rows that leave the launchers' and anti-cheat programs' TCP connections alone.
void append_launcher_allow_rules(std::vector<nfapi::NF_RULE_EX>& rules);
// One byte per UTF-16 unit, its low eight bits: process names in log lines.
std::string narrow_string(const std::wstring& text);
// "name (pid N)".
std::string describe_owner(const ProxyConnOwner& owner);
// Shows the user an error of the packet-filter worker under the title "Error".
void show_worker_error(const QString& message);
