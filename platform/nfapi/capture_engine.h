#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/nfapi/capture.h"
#include "platform/nfapi/new_flow_queue.h"
#include "platform/nfapi/nfapi_types.h"
#include "platform/nfapi/ruleset_guard.h"
#include "platform/nfapi/socket_owners.h"

namespace nfapi::detail {
class Kit;
}

namespace nfapi::capture {

class CapturedTcp;
class CapturedUdp;

// What the decision on a new flow found, kept until its first packet reaches a listener.
struct FlowOwner {
    detail::SocketOwner owner;
    std::uint32_t flags = 0;  // the first matching rule's
    // A TCP connect the handler judged while its first packet waited: the endpoint and the
    // record as the handler left it.
    ENDPOINT_ID id = 0;
    std::optional<NF_TCP_CONN_INFO> record;
};

// The running backend: the ruleset, the new-flow queue, the listeners and the
// flows they took. Sockets are served on one I/O thread of its own; the
// handler is only ever called through the kit's handler threads, so a slow
// handler holds up no relay.
class Engine {
public:
    static std::unique_ptr<Engine> start(detail::Kit& kit, const Options& options, std::string* error);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    detail::Kit& kit() { return kit_; }
    const Options& options() const { return options_; }
    const std::shared_ptr<boost::asio::io_context>& io() const { return io_; }
    // What the decision found for a flow's first packet; the owner is looked up again when
    // the decision is gone.
    FlowOwner take_owner(int protocol, const detail::SocketAddress& local,
                         const detail::SocketAddress& remote);
    detail::SocketOwners& owners() { return owners_; }
    // A socket that sends as remote to this machine's processes; -1 when none can be made.
    int reply_socket(const detail::SocketAddress& remote);
    // A TCP relay ended (on the I/O thread).
    void forget(const std::shared_ptr<CapturedTcp>& connection);

private:
    Engine(detail::Kit& kit, const Options& options);
    bool open_listeners(std::string* error);
    std::optional<bool> decide(const NewFlow& flow, const HeldPacket& packet);
    // Shows the handler a connect its rule only asks to see, while its first packet waits.
    void offer_connect(const NewFlow& flow, const detail::SocketOwner& owner, std::uint32_t flags,
                       const HeldPacket& packet);
    // The handler's answer: a record it left as it was lets the connection go on by itself.
    void connect_judged(const NewFlow& flow, const FlowOwner& judged, bool offered);
    // Tells the handler when a connection that went on by itself is made and when it ends.
    void check_direct_connections();
    void accept(boost::asio::ip::tcp::acceptor& acceptor);
    void receive(boost::asio::ip::udp::socket& listener);
    void datagram_from_process(const detail::SocketAddress& source, const detail::SocketAddress& destination,
                               const char* data, std::size_t length);
    void check_udp_sockets();
    // The passed UDP flows whose socket is not among the open ones lose their tracking entry.
    void forget_passed_udp(const std::unordered_set<std::uint64_t>& open);
    void close_all();

    detail::Kit& kit_;
    Options options_;
    std::shared_ptr<boost::asio::io_context> io_ = std::make_shared<boost::asio::io_context>(1);
    // Released at the stop, so that the I/O thread ends once every handler has run.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    std::optional<boost::asio::ip::tcp::acceptor> tcp_v4_, tcp_v6_;
    std::optional<boost::asio::ip::udp::socket> udp_v4_, udp_v6_;
    boost::asio::steady_timer udp_check_{*io_};
    bool v6_ = false;
    bool rules_installed_ = false;
    std::unique_ptr<RulesetLock> lock_;    // the namespace's ruleset is this kit's
    std::unique_ptr<RulesetGuard> guard_;  // takes the ruleset down if this process is killed
    std::unique_ptr<NewFlowQueue> queue_;
    detail::SocketOwners owners_;
    std::thread thread_;

    std::mutex owners_mutex_;  // guards flow_owners_, offers_ and passed_udp_
    std::map<std::string, std::pair<FlowOwner, std::chrono::steady_clock::time_point>> flow_owners_;
    // First packets of connects the handler is judging (a SYN sent again joins its first).
    std::map<std::string, std::vector<HeldPacket>> offers_;
    // UDP flows of a known socket that were let pass. The kernel keeps the decision with the
    // flow's endpoints, not with the socket, so a later socket on the same endpoints would
    // inherit it unjudged: once the socket is gone, its flow's tracking entry goes too.
    struct PassedUdp {
        detail::SocketAddress local, remote;
        std::uint64_t inode = 0;
    };
    std::map<std::string, PassedUdp> passed_udp_;
    // Connections the handler saw and left to go on by themselves.
    struct DirectConnection {
        NF_TCP_CONN_INFO info{};
        detail::SocketAddress local, remote;
        bool connected = false;
    };
    std::mutex direct_mutex_;  // guards direct_
    std::map<ENDPOINT_ID, DirectConnection> direct_;
    std::mutex replies_mutex_;  // guards replies_
    std::map<std::string, int> replies_;
    // Only on the I/O thread.
    std::set<std::shared_ptr<CapturedTcp>> tcp_;
    std::map<std::string, std::shared_ptr<CapturedUdp>> udp_;
};

// A text that tells socket addresses apart, for keys.
std::string address_key(const detail::SocketAddress& address);

}  // namespace nfapi::capture
