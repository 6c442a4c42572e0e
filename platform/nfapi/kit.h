#pragma once

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/nfapi/flow_controls.h"
#include "platform/nfapi/handler_threads.h"
#include "platform/nfapi/kit_call.h"
#include "platform/nfapi/nfapi.h"
#include "platform/nfapi/socket_address.h"

namespace nfapi::capture {
class Engine;
}

namespace nfapi::detail {

class KitUdpEndpoint;

using Call = simulation::KitCall;

// What a rule is matched against.
struct RuleSubject {
    std::int32_t protocol = 0;
    std::int32_t direction = 0;
    const SocketAddress* local = nullptr;
    const SocketAddress* remote = nullptr;
    const std::wstring* process_path = nullptr;  // null at the IP layer
};

// The kit's state in this process: initialisation, handlers, rules, the
// processes and endpoints (simulated, or captured by the real backend), flow
// controls and injected failures.
class Kit {
public:
    static constexpr std::uint32_t DefaultExtensionsVersion = 7;
    static constexpr int DefaultHandlerThreads = 4;

    static Kit& instance();
    Kit();
    ~Kit();

    NF_STATUS init(const char* driver_name, NF_EventHandler* handler);
    void free();
    NF_STATUS set_rules(const NF_RULE_EX* rules, int count);
    void set_ip_handler(NF_IPEventHandler* handler);
    bool process_path(std::uint32_t pid, std::wstring& path) const;

    // The filtering flags of the first connection-level (or IP-level) rule matching, if any.
    std::optional<std::uint32_t> match(const RuleSubject& subject, bool ip_layer) const;
    // Whether some connection-level rule could select the subject, whichever process it
    // belongs to, with a flag of `flags`: when none can, its owner does not matter.
    bool may_select(const RuleSubject& subject, std::uint32_t flags) const;
    // Runs fn once on the endpoint's handler thread with the handler, or with null
    // when the kit is not initialised (then perhaps on the caller's thread);
    // with wait, returns after fn has run.
    void dispatch(ENDPOINT_ID id, const std::function<void(NF_EventHandler*)>& fn, bool wait);
    // As dispatch without wait, but fn runs at once in the calling thread when the endpoint's
    // handler thread is idle: a captured datagram reaches the handler without a wake-up.
    void dispatch_soon(ENDPOINT_ID id, const std::function<void(NF_EventHandler*)>& fn);
    // Shows a copy of a packet that the simulated machine sends or receives to the IP handler.
    void show_ip_packet(ENDPOINT_ID id, bool outbound, int protocol, const SocketAddress& local,
                        const SocketAddress& remote, const void* payload, std::size_t length);

    ENDPOINT_ID next_endpoint_id() { return next_id_++; }
    void remember_process(std::uint32_t pid, const std::wstring& path);
    void add_udp(const std::shared_ptr<KitUdpEndpoint>& endpoint);
    void remove_udp(ENDPOINT_ID id);
    std::shared_ptr<KitUdpEndpoint> find_udp(ENDPOINT_ID id) const;
    void add_tcp(ENDPOINT_ID id);
    void remove_tcp(ENDPOINT_ID id);
    bool has_tcp(ENDPOINT_ID id) const;
    FlowControls& flow_controls() { return flow_controls_; }
    // Where the simulated endpoints' waits run: a thread of the kit's own, started on first use
    // and ended by free(), so that a program that freed the kit leaves no thread of it running.
    boost::asio::io_context& timers();

    // A status to answer instead of doing the call, when a test asked for one.
    std::optional<NF_STATUS> take_failure(Call call);
    bool initialised() const;

    // Control for tests.
    void fail_next(Call call, NF_STATUS status, int times);
    void set_extensions_version(std::uint32_t version);
    std::uint32_t extensions_version() const;
    void set_handler_threads(int count);
    std::vector<NF_RULE_EX> rules() const;
    NF_IPEventHandler* ip_handler() const;
    void reset();

private:
    // The task that hands fn the handler, or null when the kit is no longer initialised.
    std::function<void()> handler_task(const std::function<void(NF_EventHandler*)>& fn);
    struct Failure {
        Call call;
        NF_STATUS status;
        int remaining;
    };

    mutable std::mutex mutex_;
    bool initialised_ = false;
    NF_EventHandler* handler_ = nullptr;
    NF_IPEventHandler* ip_handler_ = nullptr;
    std::vector<NF_RULE_EX> rules_;
    std::map<std::uint32_t, std::wstring> processes_;
    std::map<ENDPOINT_ID, std::shared_ptr<KitUdpEndpoint>> udp_;
    std::map<ENDPOINT_ID, bool> tcp_;
    std::vector<Failure> failures_;
    std::uint32_t extensions_version_ = DefaultExtensionsVersion;
    int thread_count_ = DefaultHandlerThreads;
    std::atomic<ENDPOINT_ID> next_id_{1};
    FlowControls flow_controls_;
    HandlerThreads threads_;
    std::unique_ptr<capture::Engine> capture_;  // the real backend, while it runs
    void stop_timers();

    std::mutex timers_mutex_;  // guards the thread and its work guard
    boost::asio::io_context timers_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> timers_work_;
    std::thread timers_thread_;
};

}  // namespace nfapi::detail
