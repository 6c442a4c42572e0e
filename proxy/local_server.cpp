#include "proxy/local_server.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>
#include <mutex>
#include <stdexcept>

#include "core/log.h"
#include "model/connection.h"
#include "proxy/bridge_pool_args.h"
#include "proxy/protocol_control_blocks.h"
#include "proxy/proxy_conn_owner.h"
#include "relay/client_base.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

std::mutex instance_mutex;
std::weak_ptr<LocalServer> local_server_instance;

asio::ip::address unmapped(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

// Only the application's end of the diverted connection may use the record: on the
// frame-filter path its segments arrive from the real destination's address, on the
// socket-filter path from the application's own address on loopback.
bool is_expected_peer(DivertDriver mode, const asio::ip::address& peer, const ConnectionInfo& info) {
    if (mode == DivertDriver::WinpkFilter) {
        const asio::ip::address remote = !info.unmapped_remote_address.is_unspecified()
                                             ? asio::ip::address(info.unmapped_remote_address)
                                             : unmapped(info.remote_address);
        return peer == remote;
    }
    const auto local = unmapped(info.local_address);
    if (local.is_unspecified()) {
        return peer.is_loopback();
    }
    // The socket-filter kit on Linux carries a process's connection on from its family's loopback
    // address with the process's port: the process's own address already holds that port.
    const bool from_kit = !local.is_loopback() && (local.is_v4() ? peer == asio::ip::address_v4::loopback()
                                                                 : peer == asio::ip::address_v6::loopback());
    return peer == local || from_kit;
}

}  // namespace

RelayClient RelayClient::of(const std::shared_ptr<ClientBase>& client) {
    if (!client) {
        throw std::runtime_error("[Proxy] Client base is not available");
    }
    return {client->get_io_context(), client->get_api()};
}

LocalServer::LocalServer(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb, RelayClient client)
    : mode_(mode), pcb_(std::move(pcb)), client_(std::move(client)) {
    if (!client_.io_context || !client_.api) {
        throw std::runtime_error("[Proxy] Client base is not available");
    }
}

LocalServer::~LocalServer() = default;

std::shared_ptr<LocalServer> LocalServer::instance() {
    std::lock_guard lock(instance_mutex);
    return local_server_instance.lock();
}

LocalServerPorts LocalServer::start() {
    {
        auto self = shared_from_this();
        std::lock_guard lock(instance_mutex);
        local_server_instance = self;
    }
    LocalServerPorts ports;
    ports.tcp_v4 = start_tcp_server(4);
    ports.tcp_v6 = start_tcp_server(6);
    start_accept(*acceptor_v4_);
    start_accept(*acceptor_v6_);
    if (mode_ != DivertDriver::WinpkFilter) {
        std::weak_ptr<LocalServer> weak = weak_from_this();
        pcb_->on_upstream_datagrams = [weak, context = client_.io_context] {
            asio::post(*context, [weak] {
                if (auto server = weak.lock()) {
                    server->drain_upstream_queue();
                }
            });
        };
    } else {
        ports.udp = start_udp_server();
    }
    morvane_callback_connection_rejected.store(&LocalServer::on_rejected);
    morvane_callback_connection_payload_received.store(&LocalServer::on_payload_received);
    morvane_callback_connection_upstream_buffer_state_changed.store(
        &LocalServer::on_upstream_buffer_state_changed);
    morvane_callback_connection_ping_measured.store(&LocalServer::on_ping_measured);
    morvane_callback_connection_tcp_fin_received.store(&LocalServer::on_tcp_fin_received);
    morvane_callback_connection_close_initiated.store(&LocalServer::on_close_initiated);
    morvane_callback_connection_closed.store(&LocalServer::on_closed);
    return ports;
}

std::uint16_t LocalServer::start_tcp_server(int version) {
    auto& acceptor = version == 4 ? acceptor_v4_ : acceptor_v6_;
    acceptor.emplace(*client_.io_context);
    const bool loopback = mode_ != DivertDriver::WinpkFilter;
    asio::ip::address address;
    if (version == 4) {
        acceptor->open(tcp::v4());
        address =
            loopback ? asio::ip::address(asio::ip::address_v4::loopback()) : asio::ip::address_v4::any();
    } else {
        acceptor->open(tcp::v6());
        acceptor->set_option(asio::ip::v6_only(false));
        address =
            loopback ? asio::ip::address(asio::ip::address_v6::loopback()) : asio::ip::address_v6::any();
    }
    acceptor->bind({address, 0});
    acceptor->listen(asio::socket_base::max_listen_connections);
    const auto port = acceptor->local_endpoint().port();
    if (hasLog()) {
        logDebug("TCP{} proxy listening on port {}", version, port);
    }
    return port;
}

void LocalServer::start_accept(Acceptor& acceptor) {
    auto socket = boost::make_local_shared<tcp::socket>(*client_.io_context);
    acceptor.async_accept(
        *socket, [self = shared_from_this(), &acceptor, socket](const boost::system::error_code& error) {
            self->accept_tcp_connection(acceptor, socket, error);
        });
}

void LocalServer::retry_later(std::function<void()> again) {
    auto timer = std::make_shared<asio::steady_timer>(*client_.io_context, retry_delay);
    timer->async_wait(
        [self = shared_from_this(), timer, again = std::move(again)](const boost::system::error_code&) {
            if (!self->stopped_) {
                again();
            }
        });
}

boost::system::error_code LocalServer::outcome(FaultSite site, const boost::system::error_code& error) const {
    if (error || !inject_fault) {
        return error;
    }
    return inject_fault(site);
}

void LocalServer::accept_tcp_connection(Acceptor& acceptor, const TcpSocketPtr& socket,
                                        const boost::system::error_code& accepted) {
    if (const auto error = outcome(FaultSite::accept, accepted)) {
        boost::system::error_code ignored;
        socket->close(ignored);
        if (!stopped_) {
            logError("[Proxy] Cannot accept LS TCP-connection: " + error.message());
            // A failure here (descriptors used up, say) must not end accepting for the run.
            retry_later([this, &acceptor] { start_accept(acceptor); });
        }
        return;
    }
    if (!stopped_) {
        start_accept(acceptor);
    }
    relay_tcp_connection(socket);
}

void LocalServer::relay_tcp_connection(const TcpSocketPtr& socket) {
    socket->set_option(tcp::no_delay(true));
    const auto peer_endpoint = socket->remote_endpoint();
    const auto peer = unmapped(peer_endpoint.address());
    const TcpBlockKey key{peer.is_v4(), peer_endpoint.port()};

    TcpProtocolControlBlock record;
    bool found = false;
    {
        std::lock_guard lock(pcb_->tcp_lock);
        if (auto it = pcb_->tcp_blocks.find(key); it != pcb_->tcp_blocks.end()) {
            record = it->second;
            found = true;
        }
    }
    if (!found || !record.app || !record.rule || !record.owner) {
        logError("[Proxy] No app, rule, or owner found for local port {} and remote address {}",
                 key.local_port, peer.to_string());
        return;
    }
    if (!is_expected_peer(mode_, peer, record.info)) {
        logError("[Proxy] Refused LS TCP-connection from {} for local port {}", peer.to_string(),
                 key.local_port);
        return;
    }
    std::optional<BridgePoolCloseGuard> guard;
    auto relayed = open_relay(record.app, *record.rule, record.owner, record.info, true, guard);
    if (!relayed) {
        return;
    }
    relayed->transport.emplace<TcpTransport>().socket = socket;
    auto& pool = relayed->connection->bridge_pool;

    if (const int result = pool->start(nullptr, 0); result != 0) {
        logError(std::string("[Proxy] Cannot start TCP-connection: ") + morvane_get_error_string(result));
        return;
    }
    auto& tcp = relayed->tcp();
    for (auto& buffer : tcp.read_buffers) {
        buffer = boost::make_local_shared<std::vector<char>>(2048);
    }
    async_receive_data_from_tcp_socket(relayed);
    connection_created(relayed->connection);
    relayed->announced = true;
    guard->disarm();
}

std::shared_ptr<RelayedConnection> LocalServer::open_relay(App* app, const ProxyRule& rule,
                                                           const std::shared_ptr<ProxyConnOwner>& owner,
                                                           const ConnectionInfo& info, bool is_tcp,
                                                           std::optional<BridgePoolCloseGuard>& guard) {
    const auto destination = destination_address(info);
    if (!destination) {
        return nullptr;
    }
    const auto args = make_bridge_pool_args(app, rule, is_tcp, *destination, info.remote_port, *owner);
    if (!args) {
        return nullptr;
    }
    auto pool = create_bridge_pool(*client_.api, *args, is_tcp ? "TCP" : "UDP");
    if (!pool) {
        if (connection_failed) {
            connection_failed(app);
        }
        return nullptr;
    }
    guard.emplace(pool);
    auto relayed = std::make_shared<RelayedConnection>();
    relayed->connection = make_connection(*args, pool, app, owner, info, rule);
    connections_[pool->id()] = relayed;
    return relayed;
}

SharedBuffer LocalServer::acquire_buffer(std::size_t size) {
    SharedBuffer found;
    for (const auto& buffer : buffer_pool_) {
        if (buffer.local_use_count() == 1) {
            found = buffer;
            break;
        }
    }
    if (!found) {
        found = boost::make_local_shared<std::vector<char>>();
        buffer_pool_.push_back(found);
    }
    if (found->capacity() < size) {
        found->reserve(size);
    }
    return found;
}

std::shared_ptr<RelayedConnection> LocalServer::find_connection(std::uint32_t id) const {
    const auto it = connections_.find(id);
    return it == connections_.end() ? nullptr : it->second;
}

void LocalServer::stop() {
    if (stopped_.exchange(true)) {
        return;
    }
    asio::post(*client_.io_context, [self = shared_from_this()] { self->on_stop(); });
}

void LocalServer::on_stop() {
    boost::system::error_code ignored;
    if (acceptor_v4_) {
        acceptor_v4_->close(ignored);
    }
    if (acceptor_v6_) {
        acceptor_v6_->close(ignored);
    }
    if (udp_socket_) {
        udp_socket_->close(ignored);
    }
    auto taken = std::move(connections_);
    connections_.clear();
    for (auto& [id, relayed] : taken) {
        if (!relayed->close_initiated_reported) {
            relayed->close_initiated_reported = true;
            connection_close_initiated(relayed->connection);
        }
        if (relayed->is_tcp() && relayed->tcp().socket) {
            relayed->tcp().socket->close(ignored);
        }
        if (!relayed->connection->closed) {
            relayed->connection->bridge_pool->close("Local server stopped");
        }
        connection_closed(relayed->connection);
    }
}
