/*
 * Sets up, starts and stops the worker that decides which connections are relayed, and closes what
 * the relay still carries when a game is turned off or the worker ends. The constructor takes
 * snapshots of the host's and registry's data; ports are set next, then start() launches either
 * the frame loop on its own thread or the socket filter. request_stop() lets one caller through to
 * stop(), which waits for the loop or frees the filter, then expires detached connections and
 * drops the worker's reference to itself. State shared between threads sits in atomics or behind a
 * mutex for each group of data.
 */
#include "proxy/winpkfilter_thread.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <boost/asio/post.hpp>
#include <thread>

#include "core/command_line.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "model/model_host.h"
#include "model/network_map.h"
#include "platform/libmorvane/bridge_pool.h"
#include "platform/win/thread_name.h"
#include "proxy/dns/dns_override.h"
#include "proxy/dns/dns_redirector.h"
#include "proxy/dns/domain_name_server.h"
#include "proxy/firewall_detector.h"
#include "proxy/packet_sniffer.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "proxy/proxy_host.h"
#include "relay/client_base.h"
#include "shaper/traffic_shaper.h"

namespace {

// The applications of the registry in a stable order (by registry key).
std::vector<App*> registry_apps(const AppsRegistry& registry) {
    // Null App pointers are copied through, so callers have to test each element before using it.
    std::vector<std::pair<int, App*>> keyed(registry.apps().begin(), registry.apps().end());
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<App*> apps;
    apps.reserve(keyed.size());
    for (const auto& entry : keyed) {
        apps.push_back(entry.second);
    }
    return apps;
}

}  // namespace

void registerWinpkFilterThreadMetaTypes() {
    qRegisterMetaType<ProxyErrorCode>("ProxyErrorCode");
    // The name is the alias, not ConnectionInfo, because the packet signals spell their argument
    // type as ProxyConn and Qt looks up queued arguments by that spelling.
    qRegisterMetaType<ConnectionInfo>("ProxyConn");
    qRegisterMetaType<std::shared_ptr<ProxyConnOwner>>("std::shared_ptr<ProxyConnOwner>");
}

// Equal endpoints give equal hashes, as unordered_map requires. Different ones may collide:
// address hash 10 with port 53 gives 10 * 31 + 53 = 363, and so does address hash 11 with port 22.
// The map then falls back on operator==, so a collision costs time but not correctness.
std::size_t WinpkFilterThread::RemoteEndpointHash::operator()(const RemoteEndpoint& endpoint) const noexcept {
    return std::hash<boost::asio::ip::address>()(endpoint.address) * 31 + endpoint.port;
}

// Inside the body the name pcb means the parameter, which is null after the move; use this->pcb
// there if it is ever needed. shared_from_this() does not work yet either, so the reference to
// itself is taken in start().
WinpkFilterThread::WinpkFilterThread(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb)
    : own_process_id(static_cast<std::uint32_t>(::getpid())),
      mode(mode),
      pcb(std::move(pcb)),
      udp_fragment_groups(std::make_unique<UdpFragmentGroups>()),
      fragment_owners(std::make_unique<FragmentOwnerTable>()),
      conn_owner_cache(std::make_shared<ProxyConnOwnerCache>()) {
    registerWinpkFilterThreadMetaTypes();
    // The sniffer is handed an object that is still being built: the redirectors, filters, name
    // tables and address ranges below are empty at this point.
    packet_sniffer = std::make_shared<PacketSniffer>(*this);
    // Without a proxy host both pointers stay null. start() then refuses for lack of a traffic
    // shaper, and post_close_bridge_pools() checks the relay client itself.
    if (auto* host = proxyHost()) {
        relay_client = host->relay_client();
        traffic_shaper = host->traffic_shaper();
        if (auto dns = host->domain_name_server()) {
            udp_packet_filters.push_back(std::move(dns));
        }
    }
    ModelHost* model = modelHost();
    if (AppsRegistry* registry = model ? model->apps_registry() : nullptr) {
        for (App* app : registry_apps(*registry)) {
            if (app) {
                game_redirectors.insert(game_redirectors.end(), app->game_redirectors().begin(),
                                        app->game_redirectors().end());
            }
        }
    }
    recache_app_file_names();
    if (auto map = model ? model->network_map() : nullptr) {
        for (const auto& [id, server] : map->finalServers()) {
            if (server && server->supports_ipv6) {
                ipv6_final_servers.push_back(static_cast<int>(id));
            }
        }
        // final_server_supports_ipv6() does a binary search here, so the list must stay sorted;
        // ids 7, 3, 7 become 3, 7. Anything added later has to keep that order.
        std::sort(ipv6_final_servers.begin(), ipv6_final_servers.end());
        ipv6_final_servers.erase(std::unique(ipv6_final_servers.begin(), ipv6_final_servers.end()),
                                 ipv6_final_servers.end());
    }
    const bool keep_192_168 = hasOption("dont-ignore-19216800");
    if (keep_192_168) {
        logDebug("[Proxy] Do not ignore 192.168.0.0/16");
    }
    // The option is worded as a negative and the argument is its opposite: with the option absent,
    // true is passed.
    special_purpose_ranges.addSpecialPurposeRanges(!keep_192_168);
}

WinpkFilterThread::~WinpkFilterThread() {
    if (firewall_detector) {
        // The lambda captures the bare detector pointer and not this, because it may run on the
        // main thread after this object is gone.
        QObject* detector = firewall_detector.get();
        postToMainThread(QCoreApplication::instance(), [detector] { detector->deleteLater(); });
    }
    dns_redirector.reset();
}

void WinpkFilterThread::recache_app_file_names() {
    ModelHost* model = modelHost();
    AppsRegistry* registry = model ? model->apps_registry() : nullptr;
    if (!registry) {
        logWarning("[Proxy] Apps registry is unavailable");
        return;
    }
    logDebug("[Proxy] Re-cache apps file names...");
    if (dns_redirector) {
        dns_redirector->clear();
    }
    for (App* app : registry_apps(*registry)) {
        if (!app) {
            break;
        }
        for (const std::wstring& name : app->file_names()) {
            add_app_file_name(app, name);
        }
        if (!app->dns_redirections().empty()) {
            // Created on first need, so the pointer stays null when no app has redirections, and
            // users have to check it.
            if (!dns_redirector) {
                dns_redirector = std::make_shared<DnsRedirector>();
            }
            dns_redirector->add_redirections(app, app->dns_redirections());
        }
    }
    // Sorted once after all names are in. add_app_file_name() appends at the end and searches
    // linearly by text, so it neither needs nor keeps this order.
    std::sort(app_file_patterns.begin(), app_file_patterns.end(),
              [](const AppFilePattern& a, const AppFilePattern& b) { return a.pattern < b.pattern; });
}

// Splits names by whether they hold an asterisk: "game.exe" goes to the hash map, "game*.exe" to
// the pattern list. Apps sharing a name share one list, in the order they were added, so A and
// then B give [A, B]. Names are stored as spelled, without case folding.
void WinpkFilterThread::add_app_file_name(App* app, const std::wstring& name) {
    if (name.find(L'*') == std::wstring::npos) {
        auto& apps = app_file_names[name];
        if (!apps) {
            apps = std::make_shared<AppList>();
        }
        apps->push_back(app);
        return;
    }
    auto entry = std::find_if(app_file_patterns.begin(), app_file_patterns.end(),
                              [&](const AppFilePattern& pattern) { return pattern.pattern.text() == name; });
    if (entry == app_file_patterns.end()) {
        // An exception while the entry is built costs this one name: it is logged and shown, and
        // the caller goes on with the next name.
        try {
            app_file_patterns.push_back({WildcardName(name), std::make_shared<AppList>()});
        } catch (const std::exception& e) {
            logError("[WinpkFilterThread] error: {}", e.what());
            show_worker_error(
                QStringLiteral("[WinpkFilterThread] error: %1").arg(QString::fromUtf8(e.what())));
            return;
        }
        // push_back may have moved the vector's storage, which invalidates the iterator from the
        // search, so it is taken again.
        entry = std::prev(app_file_patterns.end());
    }
    entry->apps->push_back(app);
}

void WinpkFilterThread::set_local_tcp_server_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port) {
    if (started.load()) {
        logError("[Proxy] Port of local TCP server must be set before thread start");
        return;
    }
    // Ports are kept in network byte order and need ntohs before being used as numbers. On a
    // little-endian machine 8080 (0x1F90) is stored as 0x901F, which reads as 36895.
    local_tcp_port_v4 = htons(ipv4_port);
    local_tcp_port_v6 = htons(ipv6_port);
}

void WinpkFilterThread::set_local_udp_server_port(std::uint16_t port) {
    if (started.load() && mode == DivertDriver::WinpkFilter) {
        logError("[Proxy] Port of local UDP server must be added before thread start");
        return;
    }
    local_udp_port = htons(port);
}

bool WinpkFilterThread::start() {
    if (started.load()) {
        logWarning("[Proxy] Already started");
        return true;
    }
    // Zero is the same in both byte orders, so the stored value can be compared directly. The
    // checks down to the traffic shaper come before any state changes, so after a refusal the
    // missing part can be set and start() called again.
    if (local_tcp_port_v4 == 0) {
        emit generic_error_occurred(QStringLiteral("Port of local TCP server is not defined"));
        return false;
    }
    if (local_udp_port == 0 && mode == DivertDriver::WinpkFilter) {
        emit generic_error_occurred(QStringLiteral("Port of local UDP server is not defined"));
        return false;
    }
    if (!traffic_shaper) {
        emit generic_error_occurred(QStringLiteral("Traffic shaper is not set"));
        return false;
    }
    ProxyHost* host = proxyHost();
    if (DnsOverride* dns_override = host ? host->dns_override() : nullptr) {
        // Connected before the address is read, so a change between the two steps still reaches
        // the slot.
        connect(dns_override, &DnsOverride::enabledChanged, this,
                &WinpkFilterThread::on_dns_override_changed);
        dns_override_address.store(dns_override->serverAddress());
    } else {
        logError("[Proxy] DnsOverride is null");
    }
    // Set before the driver starts because request_stop() does nothing while this is false. If
    // start_nfsdk() fails, it stays true, and a later request_stop() still runs the cleanup.
    started.store(true);
    if (mode == DivertDriver::NetFilterSdk && !start_nfsdk()) {
        return false;
    }
    // Keeps the object alive while the detached thread uses a bare this; stop() releases it as its
    // last step. The object must already be owned by a shared pointer, or shared_from_this()
    // throws.
    self_ref = shared_from_this();
    if (mode == DivertDriver::WinpkFilter) {
        std::thread([this] {
            setCurrentThreadDescription("morvane-worker");
            run_winpktfilter();
        }).detach();
    }
    return true;
}

void WinpkFilterThread::request_stop(bool synchronous) {
    // The exchange lets exactly one caller through per start. A second call returns at once, even
    // a synchronous one, and does not wait for the stop in progress.
    if (!started.exchange(false)) {
        return;
    }
    // Must be set before stop() runs: expire_detached_connections() then treats every entry as
    // expired, whatever its deadline.
    stop_requested.store(true);
    logDebug("[Proxy] Stopping thread...");
    if (synchronous) {
        stop();
    } else {
        // A worker whose start failed holds no reference to itself, and its owner may let go at once.
        std::thread([this, keep = weak_from_this().lock()] {
            setCurrentThreadDescription("morvane-wstop");
            stop();
        }).detach();
    }
}

void WinpkFilterThread::stop() {
    if (mode == DivertDriver::NetFilterSdk) {
        if (traffic_shaper) {
            traffic_shaper->reset_flow_controls();
        }
        reset_udp_filtering();
        // The socket map is cleared after the filter is shut down, so that its events do not fill
        // the map again.
        nfapi::nf_free();
        {
            std::lock_guard lock(udp_sockets_mutex);
            udp_sockets.clear();
        }
        logDebug("Nfsdk stopped");
    } else {
        {
            std::lock_guard lock(events_mutex);
            // A null event means the loop has not made it or has already closed it; the wait below
            // then depends on finish_thread() alone.
            if (stop_event) {
                stop_event->set();
            }
        }
        logDebug("WinpkFilter wait termination...");
        {
            std::unique_lock lock(finish_mutex);
            // The predicate covers a loop that ended before this wait began, as well as spurious
            // wake-ups. The loop's own thread must not get here, since it would wait for itself.
            finish_cv.wait(lock, [this] { return thread_finished; });
        }
        logDebug("WinpkFilter stopped");
    }
    // Needs the relay client to post the closing of pools, so it runs while the object is still
    // certain to exist.
    expire_detached_connections();
    emit stopped();
    if (hasLog() && dropped_upstream_datagrams.load() != 0) {
        logWarning("[Proxy] Total dropped upstream datagrams: {}", dropped_upstream_datagrams.load());
    }
    // May destroy this object: nothing touches it afterwards.
    auto keep_until_here = std::move(self_ref);
}

void WinpkFilterThread::close_loop_events() {
    std::lock_guard lock(events_mutex);
    adapter_list_event.reset();
    stop_event.reset();
}

void WinpkFilterThread::finish_thread() {
    // The events are closed before the flag is set, because once the flag is visible the stopping
    // thread may let this object be destroyed.
    close_loop_events();
    std::lock_guard lock(finish_mutex);
    thread_finished = true;
    // Notified while the lock is held, so the waiter cannot return and destroy finish_cv during
    // the call.
    finish_cv.notify_all();
}

void WinpkFilterThread::set_packet_notifications_enabled(bool enabled) {
    packet_notifications.store(enabled);
    if (hasLog()) {
        logDebug(std::string("[Proxy] Notifications about intercepted packets is ") +
                 (enabled ? "enabled" : "disabled"));
    }
    // The flag is stored first, so rules rebuilt here can take the new value into account. Before
    // start it is just remembered.
    if (started.load() && mode == DivertDriver::NetFilterSdk) {
        (void)update_netfilter_rules();
    }
}

void WinpkFilterThread::on_dns_override_changed() {
    logDebug("[Proxy] DnsOverride changed");
    ProxyHost* host = proxyHost();
    DnsOverride* dns_override = host ? host->dns_override() : nullptr;
    dns_override_address.store(dns_override ? dns_override->serverAddress() : 0);
    // Raised after the address is stored, so a thread that sees the flag also sees the new
    // address. An address of 0 means there is no override object.
    dns_override_changed.store(true);
}

void WinpkFilterThread::post_close_bridge_pools(BridgePools pools, const char* reason) {
    if (pools.empty()) {
        return;
    }
    if (!relay_client || !relay_client->get_io_context()) {
        logWarning("[Proxy] Cannot close {} bridge pools ({}): relay client is gone", pools.size(), reason);
        return;
    }
    // The task owns the pools but holds reason as a bare pointer, so callers must pass a string
    // that outlives the task, such as a literal.
    boost::asio::post(*relay_client->get_io_context(), [pools = std::move(pools), reason] {
        for (const auto& pool : pools) {
            if (pool) {
                pool->close(reason);
            }
        }
    });
}

// An automatic selection asks the app about its allowed servers, and a missing static choice
// counts as supported. Otherwise the id is looked up in the list made by the constructor: with 3,
// 7 stored, server 7 gives true and 5 gives false. Servers added to the network map later are not
// seen.
bool WinpkFilterThread::final_server_supports_ipv6(const App* app) const {
    const FsSelection selection = app->fs_selection();
    if (selection.automatic) {
        return app->any_allowed_fs_ipv6();
    }
    if (!selection.static_fs) {
        return true;
    }
    return std::binary_search(ipv6_final_servers.begin(), ipv6_final_servers.end(),
                              static_cast<int>(*selection.static_fs));
}

void WinpkFilterThread::on_app_status_changed(const App* app) {
    if (hasLog()) {
        logDebug("[proxy] APP status changed: {}, enabled={}", app->name().toStdString(),
                 (app->is_enabled() ? 1 : 0));
    }
    if (!started.load()) {
        return;
    }
    if (mode == DivertDriver::WinpkFilter) {
        // New connections of the game are matched frame by frame, so a game turned on needs
        // nothing here. One turned off goes directly from its next frame on: what the relay still
        // carries of it must end now, or its server's answers are dropped as the relay's and its
        // TCP connections run on with the local server's sequence numbers.
        if (!app->is_enabled()) {
            close_app_udp_connections(app);
            close_app_tcp_connections(app);
        }
        return;
    }
    // Matching is done for new connections, so ones opened before the game was turned on would
    // keep their old route; they are reset here to be judged afresh.
    if (app->is_enabled()) {
        reset_udp_filtering();
        close_active_tcp_connections_to_proxify(app);
    } else {
        close_app_udp_connections(app);
        close_app_tcp_connections(app);
        if (traffic_shaper) {
            traffic_shaper->on_app_status_changed(const_cast<App*>(app));
        }
    }
}

// Works in two phases so that detached_mutex and the control blocks' udp_mutex are not held
// together here: keys and pools are collected under the first, blocks erased under the second. The
// pools are closed after both are released.
void WinpkFilterThread::expire_detached_connections() {
    const auto now = std::chrono::steady_clock::now();
    BridgePools pools;
    std::vector<UdpBlockKey> keys;
    {
        std::lock_guard lock(detached_mutex);
        for (auto entry = detached_connections.begin(); entry != detached_connections.end();) {
            // Locked once and kept, so the connection cannot vanish between the test and the use
            // of its pool. An entry whose connection is already gone counts as expired, and its
            // control block is still removed. An entry exactly at its deadline stays until a later
            // call.
            auto connection = entry->second.connection.lock();
            const bool expired = stop_requested.load() || now > entry->second.expires_at || !connection;
            if (!expired) {
                ++entry;
                continue;
            }
            if (hasLog()) {
                logDebug("[Proxy] Closing expired detached connection: {}:{}",
                         entry->first.address.to_string(), entry->first.port);
            }
            if (connection) {
                pools.push_back(connection->bridge_pool);
            }
            // The key is copied before the erase destroys the entry; erase then returns the next
            // position, which is why the loop header has no increment.
            keys.push_back(entry->second.key);
            entry = detached_connections.erase(entry);
        }
    }
    if (!keys.empty() && pcb) {
        std::lock_guard lock(pcb->udp_mutex);
        for (const auto& key : keys) {
            pcb->udp_blocks.erase(key);
        }
    }
    post_close_bridge_pools(std::move(pools), "Detached connection timeout");
}

void WinpkFilterThread::start_firewall_detector(std::shared_ptr<CNdisApi> api, Adapters adapters) {
    // The loop may have ended meanwhile and taken its adapters with it.
    std::lock_guard lock(adapters_mutex);
    // The lock is held to the end of the function, so the loop cannot give up the adapters while
    // the detector is being started with them.
    if (!adapters_alive) {
        return;
    }
    auto* detector = new FirewallDetector(ntohs(local_tcp_port_v4));
    // Connected before start() so that an early result is not missed.
    connect(detector, &FirewallDetector::firewall_detected, this,
            [this] { emit specific_error_occurred(ProxyErrorCode::FirewallDetected); });
    firewall_detector = detector;
    ProxyHost* host = proxyHost();
    const QString test_host = host ? host->firewall_check_host() : QString();
    detector->start(std::move(api), test_host, 443, std::move(adapters));
}

// Without a model host the message is silently dropped, so callers that need a trace log it
// themselves, as add_app_file_name() does. The title is translated here; the message is shown as
// passed.
void show_worker_error(const QString& message) {
    if (auto* host = modelHost()) {
        host->show_error(QCoreApplication::translate("WinpkFilterThread", "Error"), message);
    }
}
