#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "model/domain_name_service.h"
#include "model/udp_packet_filter.h"
#include "proxy/dns/dns_resolver.h"
#include "proxy/dns/dns_sniffer_queries.h"
#include "proxy/dns/domain_records.h"
#include "proxy/dns/domain_template_tree.h"

// Tells the packet path which addresses belong to which domain names: it learns
// them from the DNS answers to the machine's own queries (the sniffer) and keeps
// chosen names resolved on a thread of its own. One per sign-in, always held by
// shared pointer; stop() before releasing it.
class DomainNameServer : public UdpPacketFilter,
                         public DomainNameService,
                         public std::enable_shared_from_this<DomainNameServer> {
public:
    using Lookup = std::function<std::optional<std::uint32_t>(const std::string&)>;
    // What tests replace; the defaults are the system's.
    struct Options {
        Lookup lookup = resolve_ipv4;
        std::function<std::int64_t()> now = domain_name_server::system_time_100ns;
        std::chrono::milliseconds failure_pause{3000};
        DnsQueryTracker::Clock query_clock;
    };

    DomainNameServer();
    explicit DomainNameServer(Options options);
    ~DomainNameServer() override;
    DomainNameServer(const DomainNameServer&) = delete;
    DomainNameServer& operator=(const DomainNameServer&) = delete;

    // The template's record, the same for the same template; null when refused.
    std::shared_ptr<domain_name_server::SniffedRecord> template_record(std::string_view name_template);
    // A new record of the name, resolved later by the resolver thread.
    std::shared_ptr<domain_name_server::SimpleRecord> resolve(const std::string& name);
    // Ends and joins the resolver thread; a second call does nothing. Never throws.
    void stop();

    // Remembers the machine's DNS queries; no verdict.
    std::optional<Verdict> filter_outbound_packet(const ConnectionInfo& connection,
                                                  std::span<std::uint8_t> payload) override;
    // Credits the addresses of answers to remembered queries; no verdict.
    std::optional<Verdict> filter_inbound_packet(const ConnectionInfo& connection,
                                                 std::span<std::uint8_t> payload) override;

    std::shared_ptr<domain_name_server::SniffedRecord> add_domain_template(
        const std::string& name_template) override;
    std::shared_ptr<GameRedirector> make_game_redirector(const std::string& owner_name,
                                                         const std::string& source_template,
                                                         const std::string& destination_name) override;
    void start_game_redirector(GameRedirector& redirector) override;
    void stop_game_redirector(GameRedirector& redirector) override;

private:
    using Event = domain_name_server::Event;
    using SimpleRecordPtr = std::shared_ptr<domain_name_server::SimpleRecord>;

    void start_resolver();
    void resolver_loop();
    void resolver_cycle();
    // The next record due for resolving; otherwise nothing, with the earliest expiry in deadline.
    SimpleRecordPtr next_due_record(std::int64_t& deadline);
    void credit_answers(std::span<const std::uint8_t> message, std::size_t answers_start);

    const Options options_;
    DnsQueryTracker queries_;

    std::atomic<bool> stop_requested_{false};
    std::once_flag resolver_once_;
    std::mutex thread_mutex_;  // guards resolver_thread_ between its start and stop
    std::optional<std::thread> resolver_thread_;
    std::mutex wake_mutex_;
    std::shared_ptr<Event> wake_event_ = std::make_shared<Event>();
    // The pause after a failed lookup ends early only for a stop: a request must not cut it short.
    std::mutex pause_mutex_;
    std::condition_variable pause_stopped_;
    std::mutex pending_mutex_;
    std::list<std::weak_ptr<domain_name_server::SimpleRecord>> pending_;
    std::mutex tree_mutex_;
    DomainTemplateTree<domain_name_server::SniffedRecord> tree_;
};
