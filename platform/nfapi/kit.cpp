#include "platform/nfapi/kit.h"

#include "platform/nfapi/capture.h"
#include "platform/nfapi/capture_engine.h"
#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/kit_udp_endpoint.h"
#include "platform/nfapi/rules.h"
#include "platform/nfapi/socket_owners.h"

namespace nfapi::detail {

Kit::Kit() = default;

Kit::~Kit() {
    stop_timers();
}

boost::asio::io_context& Kit::timers() {
    std::lock_guard lock(timers_mutex_);
    if (!timers_thread_.joinable()) {
        timers_.restart();
        timers_work_.emplace(timers_.get_executor());
        timers_thread_ = std::thread([this] { timers_.run(); });
    }
    return timers_;
}

void Kit::stop_timers() {
    std::thread thread;
    {
        std::lock_guard lock(timers_mutex_);
        if (!timers_thread_.joinable() || timers_thread_.get_id() == std::this_thread::get_id()) {
            return;
        }
        timers_work_.reset();
        timers_.stop();
        thread = std::move(timers_thread_);
    }
    thread.join();
}

Kit& Kit::instance() {
    static Kit kit;
    return kit;
}

std::optional<NF_STATUS> Kit::take_failure(Call call) {
    std::lock_guard lock(mutex_);
    for (auto it = failures_.begin(); it != failures_.end(); ++it) {
        if (it->call == call) {
            const NF_STATUS status = it->status;
            if (--it->remaining <= 0) {
                failures_.erase(it);
            }
            return status;
        }
    }
    return std::nullopt;
}

NF_STATUS Kit::init(const char* driver_name, NF_EventHandler* handler) {
    capture::set_last_error({});
    if (const auto failure = take_failure(Call::Init)) {
        return *failure;
    }
    const auto service = driver_name ? driver_service::query(driver_name) : std::nullopt;
    if (!handler || !service || service->current_state != driver_service::StateRunning) {
        return NF_STATUS_FAIL;
    }
    int threads;
    {
        std::lock_guard lock(mutex_);
        if (initialised_) {
            return NF_STATUS_FAIL;
        }
        initialised_ = true;
        handler_ = handler;
        threads = thread_count_;
    }
    threads_.start(
        threads, [handler] { handler->threadStart(); }, [handler] { handler->threadEnd(); });
    // Sockets opened before this start wait on the timers too.
    timers();
    if (const auto options = capture::real_backend()) {
        std::string error;
        auto engine = capture::Engine::start(*this, *options, &error);
        capture::set_last_error(error);
        if (!engine) {
            free();
            return NF_STATUS_FAIL;
        }
        std::lock_guard lock(mutex_);
        capture_ = std::move(engine);
    }
    return NF_STATUS_SUCCESS;
}

void Kit::free() {
    std::unique_ptr<capture::Engine> engine;
    {
        std::lock_guard lock(mutex_);
        if (!initialised_) {
            return;
        }
        initialised_ = false;
        handler_ = nullptr;
        ip_handler_ = nullptr;
        rules_.clear();
        engine = std::move(capture_);
    }
    // The handler threads finish what they hold first (their answers go back to the backend's
    // I/O thread), then the backend ends its flows with nothing more coming its way.
    threads_.stop();
    engine.reset();
    flow_controls_.clear();
    stop_timers();
}

bool Kit::initialised() const {
    std::lock_guard lock(mutex_);
    return initialised_;
}

NF_STATUS Kit::set_rules(const NF_RULE_EX* rules, int count) {
    if (const auto failure = take_failure(Call::SetRules)) {
        return *failure;
    }
    if (count < 0 || (count > 0 && !rules)) {
        return NF_STATUS_FAIL;
    }
    std::lock_guard lock(mutex_);
    if (!initialised_) {
        return NF_STATUS_NOT_INITIALIZED;
    }
    rules_.assign(rules, rules + count);
    return NF_STATUS_SUCCESS;
}

void Kit::set_ip_handler(NF_IPEventHandler* handler) {
    std::lock_guard lock(mutex_);
    ip_handler_ = handler;
}

bool Kit::process_path(std::uint32_t pid, std::wstring& path) const {
    std::lock_guard lock(mutex_);
    const auto it = processes_.find(pid);
    if (it != processes_.end()) {
        path = it->second;
        return true;
    }
    if (!capture_) {
        return false;
    }
    // A real process the kit has not seen yet.
    path = SocketOwners::process_path(pid);
    return !path.empty();
}

std::optional<std::uint32_t> Kit::match(const RuleSubject& subject, bool ip_layer) const {
    std::lock_guard lock(mutex_);
    if (!initialised_) {
        return std::nullopt;
    }
    for (const NF_RULE_EX& rule : rules_) {
        const bool ip_rule = (rule.filteringFlag & NF_FILTER_AS_IP_PACKETS) != 0;
        if (ip_rule == ip_layer && rule_matches(rule, subject)) {
            return rule.filteringFlag;
        }
    }
    return std::nullopt;
}

bool Kit::may_select(const RuleSubject& subject, std::uint32_t flags) const {
    std::lock_guard lock(mutex_);
    if (!initialised_) {
        return false;
    }
    for (const NF_RULE_EX& rule : rules_) {
        if ((rule.filteringFlag & NF_FILTER_AS_IP_PACKETS) != 0 || !rule_matches_any_process(rule, subject)) {
            continue;
        }
        if ((rule.filteringFlag & flags) != 0) {
            return true;
        }
        if (rule.processName[0] == 0) {
            return false;  // it decides for every process that a rule above has not taken
        }
    }
    return false;
}

void Kit::dispatch(ENDPOINT_ID id, const std::function<void(NF_EventHandler*)>& fn, bool wait) {
    auto task = handler_task(fn);
    if (!(wait ? threads_.run(id, task) : threads_.post(id, task))) {
        fn(nullptr);
    }
}

void Kit::dispatch_soon(ENDPOINT_ID id, const std::function<void(NF_EventHandler*)>& fn) {
    auto task = handler_task(fn);
    if (!threads_.run_here_if_idle(id, task) && !threads_.post(id, task)) {
        fn(nullptr);
    }
}

std::function<void()> Kit::handler_task(const std::function<void(NF_EventHandler*)>& fn) {
    return [this, fn] {
        NF_EventHandler* handler;
        {
            std::lock_guard lock(mutex_);
            handler = initialised_ ? handler_ : nullptr;
        }
        fn(handler);
    };
}

void Kit::show_ip_packet(ENDPOINT_ID id, bool outbound, int protocol, const SocketAddress& local,
                         const SocketAddress& remote, const void* payload, std::size_t length) {
    if (!ip_handler() ||
        !match({protocol, outbound ? DirectionOut : DirectionIn, &local, &remote, nullptr}, true)) {
        return;
    }
    auto packet = std::make_shared<std::vector<char>>(
        build_ip_packet(outbound, protocol, local, remote, payload, length));
    const std::uint32_t header_size = local.is_v4() ? 20 : 40;
    const std::uint16_t family = local.ip_family();
    threads_.post(id, [this, packet, outbound, header_size, family] {
        NF_IPEventHandler* handler = ip_handler();
        if (!handler || !initialised()) {
            return;
        }
        NF_IP_PACKET_OPTIONS options{family, header_size};
        const int size = static_cast<int>(packet->size());
        outbound ? handler->ipSend(packet->data(), size, &options)
                 : handler->ipReceive(packet->data(), size, &options);
    });
}

void Kit::remember_process(std::uint32_t pid, const std::wstring& path) {
    std::lock_guard lock(mutex_);
    processes_[pid] = path;
}

void Kit::add_udp(const std::shared_ptr<KitUdpEndpoint>& endpoint) {
    std::lock_guard lock(mutex_);
    udp_[endpoint->id()] = endpoint;
}

void Kit::remove_udp(ENDPOINT_ID id) {
    {
        std::lock_guard lock(mutex_);
        udp_.erase(id);
    }
    flow_controls_.forget(id, false);
}

std::shared_ptr<KitUdpEndpoint> Kit::find_udp(ENDPOINT_ID id) const {
    std::lock_guard lock(mutex_);
    const auto it = udp_.find(id);
    return it == udp_.end() ? nullptr : it->second;
}

void Kit::add_tcp(ENDPOINT_ID id) {
    std::lock_guard lock(mutex_);
    tcp_[id] = true;
}

void Kit::remove_tcp(ENDPOINT_ID id) {
    {
        std::lock_guard lock(mutex_);
        tcp_.erase(id);
    }
    flow_controls_.forget(id, true);
}

bool Kit::has_tcp(ENDPOINT_ID id) const {
    std::lock_guard lock(mutex_);
    return tcp_.count(id) != 0;
}

void Kit::fail_next(Call call, NF_STATUS status, int times) {
    std::lock_guard lock(mutex_);
    failures_.push_back({call, status, times});
}

void Kit::set_extensions_version(std::uint32_t version) {
    std::lock_guard lock(mutex_);
    extensions_version_ = version;
}

std::uint32_t Kit::extensions_version() const {
    std::lock_guard lock(mutex_);
    return extensions_version_;
}

void Kit::set_handler_threads(int count) {
    std::lock_guard lock(mutex_);
    thread_count_ = count < 1 ? 1 : count;
}

std::vector<NF_RULE_EX> Kit::rules() const {
    std::lock_guard lock(mutex_);
    return rules_;
}

NF_IPEventHandler* Kit::ip_handler() const {
    std::lock_guard lock(mutex_);
    return ip_handler_;
}

void Kit::reset() {
    free();
    std::lock_guard lock(mutex_);
    failures_.clear();
    processes_.clear();
    extensions_version_ = DefaultExtensionsVersion;
    thread_count_ = DefaultHandlerThreads;
}

}  // namespace nfapi::detail
