#include "platform/nfapi/capture_engine.h"

#include <netinet/tcp.h>
#include <unistd.h>

#include <cstring>

#include <boost/asio/post.hpp>

#include "platform/io_look/io_look.h"
#include "platform/nfapi/capture_sockets.h"
#include "platform/nfapi/captured_tcp.h"
#include "platform/nfapi/captured_udp.h"
#include "platform/nfapi/conntrack.h"
#include "platform/nfapi/kit.h"

namespace nfapi::capture {

namespace asio = boost::asio;

namespace {

constexpr int ListenerAttempts = 20;
constexpr std::size_t MaxReplySockets = 4096;
// A decision not claimed by a listener in this time belongs to a flow that never arrived.
constexpr auto OwnerLifetime = std::chrono::seconds(30);
constexpr auto AcceptRetry = std::chrono::milliseconds(100);
// How long a start waits for the guard of a killed kit to take that kit's ruleset down.
constexpr auto RulesetLockWait = std::chrono::seconds(10);

std::string flow_key(int protocol, const detail::SocketAddress& local, const detail::SocketAddress& remote) {
    return std::to_string(protocol) + '/' + address_key(local) + '/' + address_key(remote);
}

// The flags of a flow's rule that make the kit take it.
std::uint32_t capturing_flags(int protocol) {
    const std::uint32_t flags = NF_BLOCK | NF_INDICATE_CONNECT_REQUESTS | NF_CONTROL_FLOW;
    return protocol == Udp ? flags | NF_FILTER : flags;
}

// The record of a connect as the handler is shown it.
NF_TCP_CONN_INFO offered_record(std::uint32_t pid, const NewFlow& flow) {
    NF_TCP_CONN_INFO info{};
    info.processId = pid;
    info.direction = DirectionOut;
    info.ip_family = flow.remote.ip_family();
    flow.local.to_record(info.localAddress);
    flow.remote.to_record(info.remoteAddress);
    return info;
}

}  // namespace

std::string address_key(const detail::SocketAddress& address) {
    const auto bytes = address.address_bytes();
    std::string key(bytes.begin(), bytes.end());
    const std::uint16_t port = address.port();
    key.push_back(static_cast<char>(port & 0xFF));
    key.push_back(static_cast<char>(port >> 8));
    return key;
}

Engine::Engine(detail::Kit& kit, const Options& options) : kit_(kit), options_(options) {}

std::unique_ptr<Engine> Engine::start(detail::Kit& kit, const Options& options, std::string* error) {
    std::unique_ptr<Engine> engine(new Engine(kit, options));
    if (!engine->open_listeners(error)) {
        return nullptr;
    }
    RuleSet& rules = engine->options_.rules;
    engine->lock_ = RulesetLock::take(RulesetLockWait, error);
    if (!engine->lock_) {
        return nullptr;
    }
    remove_stale(rules);
    // Before the ruleset, so that no moment is left where a kill would leave it in place.
    engine->guard_ = RulesetGuard::start(rules, error);
    if (!engine->guard_) {
        return nullptr;
    }
    if (!install(rules, error)) {
        return nullptr;
    }
    engine->rules_installed_ = true;
    // Every process's sockets read once now, so that a new flow's owner is found among the
    // few that changed since.
    engine->owners_.prime();
    Engine* raw = engine.get();
    engine->queue_ = NewFlowQueue::open(
        rules.queue_number, rules.capture_mark, rules.pass_mark,
        [raw](const NewFlow& flow, const HeldPacket& packet) { return raw->decide(flow, packet); }, error);
    if (!engine->queue_) {
        return nullptr;
    }
    for (auto* acceptor : {&engine->tcp_v4_, &engine->tcp_v6_}) {
        if (*acceptor) {
            engine->accept(**acceptor);
        }
    }
    for (auto* listener : {&engine->udp_v4_, &engine->udp_v6_}) {
        if (*listener) {
            engine->receive(**listener);
        }
    }
    engine->check_udp_sockets();
    engine->work_.emplace(engine->io_->get_executor());
    // A captured exchange crosses this thread twice a round (the game's datagram or bytes, then
    // the answer for the game): looking a while before it sleeps spares it a wake-up on each
    // crossing that comes soon after the last, as the driver's work in the kernel would.
    engine->thread_ = std::thread([io = engine->io_] { io_look::run(*io); });
    return engine;
}

Engine::~Engine() {
    // New flows pass from here on; the ones taken end with a reset rather than hang.
    queue_.reset();
    if (thread_.joinable()) {
        // Every handler runs to its end (the aborted ones too), so none is left holding a relay.
        asio::post(*io_, [this] { close_all(); });
        work_.reset();
        thread_.join();
    } else {
        close_all();
    }
    if (rules_installed_) {
        remove(options_.rules);
    }
    guard_.reset();
    lock_.reset();
    for (const auto& [key, fd] : replies_) {
        ::close(fd);
    }
}

bool Engine::open_listeners(std::string* error) {
    const std::uint32_t mark = options_.rules.kit_mark;
    // One port per protocol serves both families, so the ruleset names one.
    for (const bool tcp : {true, false}) {
        bool opened = false;
        for (int attempt = 0; attempt < ListenerAttempts && !opened; ++attempt) {
            const int v4 = open_listener(tcp, true, 0, mark, error);
            if (v4 < 0) {
                return false;
            }
            const std::uint16_t port = bound_port(v4);
            std::string v6_error;
            const int v6 = open_listener(tcp, false, port, mark, &v6_error);
            if (v6 < 0 && errno == EADDRINUSE) {
                ::close(v4);
                continue;
            }
            opened = true;
            (tcp ? options_.rules.tcp_port : options_.rules.udp_port) = port;
            // Without IPv6 on loopback the kit takes no IPv6 flow (decide passes them).
            v6_ = v6 >= 0 && (tcp || v6_);
            if (tcp) {
                tcp_v4_.emplace(*io_, asio::ip::tcp::v4(), v4);
                if (v6 >= 0) {
                    tcp_v6_.emplace(*io_, asio::ip::tcp::v6(), v6);
                }
            } else {
                udp_v4_.emplace(*io_, asio::ip::udp::v4(), v4);
                if (v6 >= 0) {
                    udp_v6_.emplace(*io_, asio::ip::udp::v6(), v6);
                }
            }
        }
        if (!opened) {
            if (error) {
                *error = "no port free for the kit's listeners";
            }
            return false;
        }
    }
    return true;
}

std::optional<bool> Engine::decide(const NewFlow& flow, const HeldPacket& packet) {
    if (!flow.local.is_v4() && !v6_) {
        return false;
    }
    // A flow no rule could select for any process goes on without its owner being looked for.
    if (!kit_.may_select({flow.protocol, DirectionOut, &flow.local, &flow.remote, nullptr},
                         capturing_flags(flow.protocol))) {
        return false;
    }
    const auto owner = owners_.find(flow.protocol, flow.local, flow.remote);
    if (!owner || owner->pid == static_cast<std::uint32_t>(::getpid())) {
        return false;
    }
    kit_.remember_process(owner->pid, owner->path);
    const auto flags =
        kit_.match({flow.protocol, DirectionOut, &flow.local, &flow.remote, &owner->path}, false);
    if (!flags || (*flags & capturing_flags(flow.protocol)) == 0) {
        if (flow.protocol == Udp) {
            std::lock_guard lock(owners_mutex_);
            passed_udp_[flow_key(Udp, flow.local, flow.remote)] = {flow.local, flow.remote, owner->inode};
        }
        return false;
    }
    if (flow.protocol == Tcp && (*flags & (NF_BLOCK | NF_CONTROL_FLOW)) == 0) {
        // The rule only asks to see the connect: the kit carries it only if the handler
        // changes it.
        offer_connect(flow, *owner, *flags, packet);
        return std::nullopt;
    }
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(owners_mutex_);
    std::erase_if(flow_owners_,
                  [now](const auto& entry) { return now - entry.second.second > OwnerLifetime; });
    flow_owners_[flow_key(flow.protocol, flow.local, flow.remote)] = {FlowOwner{*owner, *flags, 0, {}}, now};
    return true;
}

void Engine::offer_connect(const NewFlow& flow, const detail::SocketOwner& owner, std::uint32_t flags,
                           const HeldPacket& packet) {
    {
        std::lock_guard lock(owners_mutex_);
        auto& waiting = offers_[flow_key(Tcp, flow.local, flow.remote)];
        waiting.push_back(packet);
        if (waiting.size() > 1) {
            return;  // the SYN again, while the handler still judges the first
        }
    }
    FlowOwner judged{owner, flags, kit_.next_endpoint_id(), offered_record(owner.pid, flow)};
    kit_.add_tcp(judged.id);
    kit_.dispatch(
        judged.id,
        [this, flow, judged](NF_EventHandler* handler) mutable {
            if (handler) {
                handler->tcpConnectRequest(judged.id, &*judged.record);
            }
            connect_judged(flow, judged, handler != nullptr);
        },
        false);
}

void Engine::connect_judged(const NewFlow& flow, const FlowOwner& judged, bool offered) {
    const NF_TCP_CONN_INFO& record = *judged.record;
    const NF_TCP_CONN_INFO shown = offered_record(judged.owner.pid, flow);
    const bool unchanged =
        (record.filteringFlag & (NF_BLOCK | NF_CONTROL_FLOW)) == 0 && record.ip_family == shown.ip_family &&
        std::memcmp(record.localAddress, shown.localAddress, sizeof(shown.localAddress)) == 0 &&
        std::memcmp(record.remoteAddress, shown.remoteAddress, sizeof(shown.remoteAddress)) == 0 &&
        kit_.flow_controls().handle_of(judged.id, true) == 0;
    const std::string key = flow_key(Tcp, flow.local, flow.remote);
    if (!offered || unchanged) {
        kit_.remove_tcp(judged.id);
        if (offered) {
            std::lock_guard lock(direct_mutex_);
            direct_[judged.id] = DirectConnection{record, flow.local, flow.remote};
        }
    } else {
        std::lock_guard lock(owners_mutex_);
        flow_owners_[key] = {judged, std::chrono::steady_clock::now()};
    }
    std::vector<HeldPacket> waiting;
    {
        std::lock_guard lock(owners_mutex_);
        if (const auto it = offers_.find(key); it != offers_.end()) {
            waiting = std::move(it->second);
            offers_.erase(it);
        }
    }
    for (const HeldPacket& packet : waiting) {
        packet.answer(offered && !unchanged);
    }
}

void Engine::check_direct_connections() {
    std::vector<std::pair<ENDPOINT_ID, DirectConnection>> connections;
    {
        std::lock_guard lock(direct_mutex_);
        connections.assign(direct_.begin(), direct_.end());
    }
    for (auto& [id, connection] : connections) {
        const auto state = detail::SocketOwners::tcp_state(connection.local, connection.remote);
        const bool closed = !state || *state == TCP_TIME_WAIT || *state == TCP_CLOSE;
        const bool connected = state && *state != TCP_SYN_SENT && *state != TCP_SYN_RECV;
        const char* event = nullptr;
        if (closed) {
            std::lock_guard lock(direct_mutex_);
            direct_.erase(id);
            event = "closed";
        } else if (connected && !connection.connected) {
            std::lock_guard lock(direct_mutex_);
            if (const auto it = direct_.find(id); it != direct_.end()) {
                it->second.connected = true;
            }
            event = "connected";
        }
        if (event == nullptr) {
            continue;
        }
        kit_.dispatch(
            id,
            [id, closed,
             info = std::make_shared<NF_TCP_CONN_INFO>(connection.info)](NF_EventHandler* handler) {
                if (handler) {
                    closed ? handler->tcpClosed(id, info.get()) : handler->tcpConnected(id, info.get());
                }
            },
            false);
    }
}

FlowOwner Engine::take_owner(int protocol, const detail::SocketAddress& local,
                             const detail::SocketAddress& remote) {
    {
        std::lock_guard lock(owners_mutex_);
        const auto it = flow_owners_.find(flow_key(protocol, local, remote));
        if (it != flow_owners_.end()) {
            FlowOwner found = it->second.first;
            flow_owners_.erase(it);
            return found;
        }
    }
    FlowOwner found;
    if (auto owner = owners_.find(protocol, local, remote)) {
        found.owner = *owner;
        kit_.remember_process(owner->pid, owner->path);
    }
    found.flags =
        kit_.match({protocol, DirectionOut, &local, &remote, &found.owner.path}, false).value_or(NF_ALLOW);
    return found;
}

int Engine::reply_socket(const detail::SocketAddress& remote) {
    const std::string key = address_key(remote);
    std::lock_guard lock(replies_mutex_);
    if (const auto it = replies_.find(key); it != replies_.end()) {
        return it->second;
    }
    if (replies_.size() >= MaxReplySockets) {
        ::close(replies_.begin()->second);
        replies_.erase(replies_.begin());
    }
    const int fd = open_udp(remote, !is_loopback(remote), options_.rules.kit_mark, nullptr);
    if (fd >= 0) {
        replies_[key] = fd;
    }
    return fd;
}

void Engine::accept(asio::ip::tcp::acceptor& acceptor) {
    acceptor.async_accept(
        [this, &acceptor](const boost::system::error_code& error, asio::ip::tcp::socket socket) {
            if (error == asio::error::operation_aborted || !acceptor.is_open()) {
                return;
            }
            if (!error) {
                if (auto connection = CapturedTcp::start(*this, std::move(socket))) {
                    tcp_.insert(connection);
                }
                accept(acceptor);
                return;
            }
            // Out of descriptors, say: try again a little later rather than spin.
            auto timer = std::make_shared<asio::steady_timer>(*io_, AcceptRetry);
            timer->async_wait([this, &acceptor, timer](const boost::system::error_code& cancelled) {
                if (!cancelled) {
                    accept(acceptor);
                }
            });
        });
}

void Engine::receive(asio::ip::udp::socket& listener) {
    listener.async_wait(asio::socket_base::wait_read, [this,
                                                       &listener](const boost::system::error_code& error) {
        if (error) {
            return;
        }
        static thread_local std::vector<char> buffer(65536);
        for (std::size_t count = 0; count < DatagramsPerWake; ++count) {
            const auto datagram = receive_datagram(listener.native_handle(), buffer.data(), buffer.size());
            if (!datagram) {
                break;
            }
            if (datagram->original_destination) {
                datagram_from_process(datagram->source, *datagram->original_destination, buffer.data(),
                                      datagram->length);
            }
        }
        receive(listener);
    });
}

void Engine::datagram_from_process(const detail::SocketAddress& source,
                                   const detail::SocketAddress& destination, const char* data,
                                   std::size_t length) {
    const std::string key = address_key(source);
    auto it = udp_.find(key);
    if (it == udp_.end()) {
        auto endpoint = CapturedUdp::open(*this, source, take_owner(Udp, source, destination));
        if (!endpoint) {
            return;
        }
        it = udp_.emplace(key, std::move(endpoint)).first;
    }
    it->second->from_process(destination, data, length);
}

void Engine::check_udp_sockets() {
    const auto now = std::chrono::steady_clock::now();
    const bool passed = [this] {
        std::lock_guard lock(owners_mutex_);
        return !passed_udp_.empty();
    }();
    // One look at the namespace's sockets serves every socket the kit carries or let pass.
    const auto open = udp_.empty() && !passed ? std::nullopt : detail::SocketOwners::open_udp_sockets();
    for (auto it = udp_.begin(); it != udp_.end();) {
        if (it->second->gone(now, open ? &*open : nullptr)) {
            it->second->close();
            it = udp_.erase(it);
        } else {
            ++it;
        }
    }
    if (open) {
        forget_passed_udp(*open);
    }
    check_direct_connections();
    udp_check_.expires_after(options_.udp_check);
    udp_check_.async_wait([this](const boost::system::error_code& error) {
        if (!error) {
            check_udp_sockets();
        }
    });
}

void Engine::forget_passed_udp(const std::unordered_set<std::uint64_t>& open) {
    std::vector<PassedUdp> gone;
    {
        std::lock_guard lock(owners_mutex_);
        for (auto it = passed_udp_.begin(); it != passed_udp_.end();) {
            if (open.count(it->second.inode) == 0) {
                gone.push_back(it->second);
                it = passed_udp_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // An entry already gone (it timed out, or the flow never got an answer) is no failure.
    for (const PassedUdp& flow : gone) {
        (void)detail::forget_udp_flow(flow.local, flow.remote);
    }
}

void Engine::forget(const std::shared_ptr<CapturedTcp>& connection) {
    tcp_.erase(connection);
}

void Engine::close_all() {
    udp_check_.cancel();
    boost::system::error_code ignored;
    for (auto* acceptor : {&tcp_v4_, &tcp_v6_}) {
        if (*acceptor) {
            (*acceptor)->close(ignored);
        }
    }
    for (auto* listener : {&udp_v4_, &udp_v6_}) {
        if (*listener) {
            (*listener)->close(ignored);
        }
    }
    for (const auto& connection : std::set(tcp_)) {
        connection->abort();
    }
    tcp_.clear();
    for (auto& [key, endpoint] : udp_) {
        endpoint->close();
    }
    udp_.clear();
}

}  // namespace nfapi::capture
