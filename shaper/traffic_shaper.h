#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "shaper/process_classifier.h"
#include "shaper/shaper_host.h"
#include "shaper/shaping_class.h"
#include "shaper/shaping_rule.h"

class App;
struct TemporaryWindow;
namespace settings_group {
struct TrafficShaper;
}

// Limits and prioritises other applications' bandwidth through the socket
// filter's flow controls: a global control with the global limits, a primary
// control beneath it and a secondary one beneath that; each class's rule
// control beneath one of them, and an unlimited monitor control for the
// endpoints kept off the rule. Thread-safe: the socket filter's threads, the
// GUI thread and the relay I/O thread call it concurrently.
class TrafficShaper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasPingSpikes READ hasPingSpikes NOTIFY hasPingSpikesChanged)

public:
    // Reads the switches, limits and rules from the host's settings.
    explicit TrafficShaper(std::shared_ptr<ShaperHost> host = nullptr,
                           std::shared_ptr<ProcessClassifier> classifier = nullptr);
    ~TrafficShaper() override;

    // Switched on (stored as "is_enabled").
    bool is_enabled() const { return enabled_.load(); }
    // Shapes only in the window after a ping spike (Smart Mode).
    bool is_only_on_slow() const { return only_on_slow_.load(); }
    // Enabled, a global limit set, and not waiting for a ping spike in the only-on-slow mode.
    bool is_shaping_active() const;
    // The new state: refused (false) on the legacy kit and, when switching on, on a Dr.Web conflict.
    bool set_enabled(bool on);
    // The global limits in kbps (0: none), stored, then carried to the controls.
    void set_download_limit(std::uint64_t kbps);
    void set_upload_limit(std::uint64_t kbps);
    std::uint64_t download_limit() const { return download_limit_.load(); }
    std::uint64_t upload_limit() const { return upload_limit_.load(); }
    // Turning it on during a spike's window opens the window at once.
    void set_only_on_slow(bool on);
    // A relayed connection saw a ping spike: opens the only-on-slow window for the next 10 s.
    void enable_temporarily();
    // Carries the switches to the global control and every class.
    void update_limits();
    // Whether the Dr.Web packet filter is in the way: only ever on the socket-filter kit.
    bool has_drweb_conflict() const;
    // A ping spike came less than the window ago.
    bool hasPingSpikes() const { return has_ping_spikes_.load(); }

    // False (nothing changed) when a limit is above the global one.
    bool set_rule(const QString& class_id, const ShapingRule& rule, const QString& label);
    // Every class back to the default rule; the stored rules become the empty text.
    void clear_rules();
    // Copies of the rule table, or of one entry.
    ShapingRules get_rules() const;
    std::optional<ShapingRuleEntry> get_rule(const QString& class_id) const;
    // The classes the user excepted from shaping: their traffic runs on their monitor controls.
    void set_exceptions(const std::set<QString>& class_ids);

    // The packet filter's calls.
    // The endpoint's class, made on first use; empty when the endpoint was bound already.
    std::shared_ptr<ShapingClass> bind_endpoint(std::uint64_t endpoint_id, bool is_tcp, std::uint32_t pid);
    // Puts the endpoint under its class's control (the monitor one unless shapeable and not relayed);
    // false without flow controls or class, or when the kit refused.
    bool shape_connection(std::uint64_t endpoint_id, bool is_tcp,
                          const std::shared_ptr<ShapingClass>& shaping_class, bool shapeable, bool relayed,
                          App* app);
    // Takes the endpoint off all flow control for good.
    bool disable_shaping_on_connection(std::uint64_t endpoint_id, bool is_tcp);
    // The endpoint closed: its class goes with its last endpoint, and its exempt entry with it.
    void unbind_endpoint(std::uint64_t endpoint_id, bool is_tcp);
    // An application was disabled: its classes leave the monitor controls.
    void on_app_status_changed(App* app);
    // Makes the three fixed flow controls afresh; false (none left) when the kit refuses.
    bool reinit_flow_controls();
    // Deletes every flow control and forgets the classes; rules and exempt endpoints stay.
    void reset_flow_controls();

    // The live class of the id, if any.
    std::shared_ptr<ShapingClass> get_class(const QString& class_id) const;
    // Bytes {down, up} through the class's controls since they were made.
    std::pair<std::uint64_t, std::uint64_t> get_class_stats(
        const std::shared_ptr<ShapingClass>& shaping_class) const;
    // How processes map to classes, with the cache the packet filter goes through.
    ProcessClassifier& classifier() { return *classifier_; }
    // The fixed flow controls; 0 before reinit_flow_controls and after a reset.
    std::uint32_t global_handle() const { return global_handle_.load(); }
    std::uint32_t primary_handle() const { return primary_handle_.load(); }
    std::uint32_t secondary_handle() const { return secondary_handle_.load(); }
    // The live classes and the bound endpoints.
    std::size_t class_count() const;
    std::size_t endpoint_count() const;

signals:
    void hasPingSpikesChanged(bool value);
    void class_rate_reduced(QString classid, ShapingRule rule);
    void classes_stats_reset();

private:
    friend struct TemporaryWindow;

    nfapi::NF_FLOWCTL_DATA global_limit_data(bool active) const;
    std::uint32_t queue_link_for_policy(ShapingPolicy policy) const;
    bool init_flow_controls();
    std::uint32_t create_rule_flow_control(const ShapingRule& rule, bool limited);
    bool create_monitor_flow_control(ShapingClass& shaping_class);
    void delete_class_flow_controls(ShapingClass& shaping_class);
    bool set_endpoint_flow_control(const EndpointKey& key, ShapingClass& shaping_class, bool use_monitor,
                                   bool limited);
    // The rest take the mutex held.
    bool apply_rule_to_class(ShapingClass& shaping_class, const ShapingRule& rule, bool limited);
    void update_class_optimized(ShapingClass& shaping_class);
    // Moves the class's endpoints that are not exempt to the handle.
    void attach_class_endpoints(ShapingClass& shaping_class, std::uint32_t handle, const char* tcp_operation,
                                const char* udp_operation);
    void set_limit(std::atomic<std::uint64_t>& limit, std::uint64_t kbps, bool download);
    void on_temporary_timeout();
    void set_ping_spikes(bool value);
    // The shaper's settings; null without a store.
    settings_group::TrafficShaper* settings() const;

    const std::shared_ptr<ShaperHost> host_;
    const std::shared_ptr<ProcessClassifier> classifier_;
    std::shared_ptr<boost::asio::io_context> io_;  // the host's; null without one
    std::shared_ptr<TemporaryWindow> window_;      // null without an I/O context

    std::atomic<bool> has_ping_spikes_{false};
    std::atomic<bool> enabled_{false};
    std::atomic<bool> only_on_slow_{false};
    std::atomic<bool> temporarily_enabled_{false};
    std::atomic<std::uint64_t> download_limit_{0};
    std::atomic<std::uint64_t> upload_limit_{0};
    std::atomic<std::uint32_t> global_handle_{0};
    std::atomic<std::uint32_t> primary_handle_{0};
    std::atomic<std::uint32_t> secondary_handle_{0};

    mutable std::mutex mutex_;  // guards the tables below and every class's endpoints
    std::map<QString, std::shared_ptr<ShapingClass>> classes_;
    std::map<EndpointKey, QString> endpoints_;
    std::map<EndpointKey, bool> exempt_endpoints_;  // true: counted in its class's relayed_count
    ShapingRules rules_;
    std::set<QString> exceptions_;
};
