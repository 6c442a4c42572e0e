#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "platform/nfapi/nfapi.h"
#include "shaper/nfsdk_status.h"
#include "shaper/traffic_shaper.h"

// The shaper's classes and endpoints as the packet filter reports them, and the rule table.

std::shared_ptr<ShapingClass> TrafficShaper::bind_endpoint(std::uint64_t endpoint_id, bool is_tcp,
                                                           std::uint32_t pid) {
    // The classification cache has its own lock, never taken inside the shaper's.
    const ProcessClass found = classifier_->classify_cached(pid);
    const EndpointKey key{endpoint_id, is_tcp};
    std::lock_guard lock(mutex_);
    const auto [bound, inserted] = endpoints_.try_emplace(key, found.id);
    if (!inserted) {
        logError("[TrafficShaper] {} Endpoint {} (PID={}) already bound - prev={} - now={}",
                 (is_tcp ? "TCP" : "UDP"), endpoint_id, pid, bound->second.toStdString(),
                 found.id.toStdString());
        return nullptr;
    }
    auto& shaping_class = classes_[found.id];
    const bool created = !shaping_class;
    if (created) {
        shaping_class = std::make_shared<ShapingClass>(found.id, found.pid);
        shaping_class->excepted.store(exceptions_.count(found.id) != 0);
        if (hasLog()) {
            logDebug("[TrafficShaper] New class: {}", found.id.toStdString());
        }
        if (const auto rule = rules_.find(found.id); rule != rules_.end()) {
            shaping_class->set_rule(rule->second.rule);
        }
    }
    shaping_class->endpoints.push_back(key);
    return shaping_class;
}

bool TrafficShaper::shape_connection(std::uint64_t endpoint_id, bool is_tcp,
                                     const std::shared_ptr<ShapingClass>& shaping_class, bool shapeable,
                                     bool relayed, App* app) {
    if (global_handle_.load() == 0 || !shaping_class) {
        return false;
    }
    const EndpointKey key{endpoint_id, is_tcp};
    bool use_monitor = !shapeable || relayed;
    {
        std::lock_guard lock(mutex_);
        const auto exempt = exempt_endpoints_.find(key);
        if (exempt != exempt_endpoints_.end()) {
            if (!exempt->second && relayed) {
                exempt->second = true;
                ++shaping_class->relayed_count;
            }
            use_monitor = true;
        } else if (use_monitor) {
            exempt_endpoints_.emplace(key, relayed);
            if (relayed) {
                ++shaping_class->relayed_count;
            }
        }
        if (relayed) {
            shaping_class->app.store(app);
            update_class_optimized(*shaping_class);
        }
    }
    if (!enabled_.load()) {
        return true;
    }
    return set_endpoint_flow_control(key, *shaping_class, use_monitor, is_shaping_active());
}

bool TrafficShaper::disable_shaping_on_connection(std::uint64_t endpoint_id, bool is_tcp) {
    {
        std::lock_guard lock(mutex_);
        if (!exempt_endpoints_.emplace(EndpointKey{endpoint_id, is_tcp}, false).second) {
            return true;
        }
    }
    if (is_tcp) {
        return check_nfsdk_status(nfapi::nf_setTCPFlowCtl(endpoint_id, 0), "set ignore TCP flow control",
                                  endpoint_id);
    }
    return check_nfsdk_status(nfapi::nf_setUDPFlowCtl(endpoint_id, 0), "set ignore UDP flow control",
                              endpoint_id);
}

void TrafficShaper::unbind_endpoint(std::uint64_t endpoint_id, bool is_tcp) {
    const EndpointKey key{endpoint_id, is_tcp};
    std::lock_guard lock(mutex_);
    const auto bound = endpoints_.find(key);
    if (bound == endpoints_.end()) {
        // Never bound, or bound before a reset: its exempt entry goes with it all the same.
        exempt_endpoints_.erase(key);
        return;
    }
    const QString class_id = bound->second;
    endpoints_.erase(bound);
    const auto found = classes_.find(class_id);
    const auto exempt = exempt_endpoints_.find(key);
    const bool was_relayed = exempt != exempt_endpoints_.end() && exempt->second;
    if (exempt != exempt_endpoints_.end()) {
        exempt_endpoints_.erase(exempt);
    }
    if (found == classes_.end()) {
        return;
    }
    ShapingClass& shaping_class = *found->second;
    std::erase(shaping_class.endpoints, key);
    if (was_relayed) {
        --shaping_class.relayed_count;
        update_class_optimized(shaping_class);
    }
    if (shaping_class.endpoints.empty()) {
        if (hasLog()) {
            logDebug("[TrafficShaper] Delete class: {}", class_id.toStdString());
        }
        delete_class_flow_controls(shaping_class);
        classes_.erase(found);
    }
}

void TrafficShaper::on_app_status_changed(App* app) {
    if (!enabled_.load()) {
        return;
    }
    std::lock_guard lock(mutex_);
    for (const auto& [id, shaping_class] : classes_) {
        if (shaping_class->app.load() == app) {
            update_class_optimized(*shaping_class);
        }
    }
}

void TrafficShaper::set_exceptions(const std::set<QString>& class_ids) {
    std::lock_guard lock(mutex_);
    exceptions_ = class_ids;
    for (const auto& [id, shaping_class] : classes_) {
        const bool excepted = class_ids.count(id) != 0;
        if (shaping_class->excepted.exchange(excepted) == excepted || !enabled_.load()) {
            continue;
        }
        logDebug("[TrafficShaper] Class {} excepted: {}", id.toStdString(), int(excepted));
        if (excepted || shaping_class->optimized.load()) {
            if (create_monitor_flow_control(*shaping_class)) {
                attach_class_endpoints(*shaping_class, shaping_class->monitor_handle.load(),
                                       "modify TCP flow control (excepted)",
                                       "modify UDP flow control (excepted)");
            }
        } else if (shaping_class->rule_handle.load() != 0) {
            attach_class_endpoints(*shaping_class, shaping_class->rule_handle.load(),
                                   "modify TCP flow control (excepted)",
                                   "modify UDP flow control (excepted)");
        } else {
            // The rule control comes with the first endpoint that needs it.
            const bool active = is_shaping_active();
            const std::uint32_t handle = create_rule_flow_control(shaping_class->rule(), active);
            shaping_class->rule_handle.store(handle);
            shaping_class->limited.store(active);
            if (handle != 0) {
                attach_class_endpoints(*shaping_class, handle, "modify TCP flow control (excepted)",
                                       "modify UDP flow control (excepted)");
            }
        }
    }
}

std::shared_ptr<ShapingClass> TrafficShaper::get_class(const QString& class_id) const {
    std::lock_guard lock(mutex_);
    const auto found = classes_.find(class_id);
    return found == classes_.end() ? nullptr : found->second;
}

std::size_t TrafficShaper::class_count() const {
    std::lock_guard lock(mutex_);
    return classes_.size();
}

std::size_t TrafficShaper::endpoint_count() const {
    std::lock_guard lock(mutex_);
    return endpoints_.size();
}

bool TrafficShaper::set_rule(const QString& class_id, const ShapingRule& rule, const QString& label) {
    logDebug("[TrafficShaper] Set shaping rule for {}: {}", class_id.toStdString(), rule.to_string());
    if (rule.dl_limit > download_limit_.load() || rule.ul_limit > upload_limit_.load()) {
        logError("[TrafficShaper] Bad rule {} for {}: rule rate exceeds global rate", rule.to_string(),
                 class_id.toStdString());
        return false;
    }
    ShapingRules copy;
    {
        std::lock_guard lock(mutex_);
        if (rule.is_default()) {
            rules_.erase(class_id);
        } else {
            rules_[class_id] = {rule, label};
        }
        copy = rules_;
        if (const auto found = classes_.find(class_id); found != classes_.end()) {
            apply_rule_to_class(*found->second, rule, is_shaping_active());
        }
    }
    if (auto* stored = settings()) {
        (void)stored->rules.write(QString::fromUtf8(rules_to_json(copy)));
    }
    return true;
}

void TrafficShaper::clear_rules() {
    logDebug("[TrafficShaper] Clear shaping rules");
    {
        std::lock_guard lock(mutex_);
        rules_.clear();
        for (const auto& [id, shaping_class] : classes_) {
            apply_rule_to_class(*shaping_class, ShapingRule{}, is_shaping_active());
        }
    }
    // The empty text, which a null QString would store as SQL NULL instead.
    if (auto* stored = settings()) {
        (void)stored->rules.write(QStringLiteral(""));
    }
}

ShapingRules TrafficShaper::get_rules() const {
    std::lock_guard lock(mutex_);
    return rules_;
}

std::optional<ShapingRuleEntry> TrafficShaper::get_rule(const QString& class_id) const {
    std::lock_guard lock(mutex_);
    const auto found = rules_.find(class_id);
    return found == rules_.end() ? std::nullopt : std::optional<ShapingRuleEntry>(found->second);
}
