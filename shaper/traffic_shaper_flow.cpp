#include <boost/asio/post.hpp>

#include "core/log.h"
#include "model/app.h"
#include "platform/nfapi/nfapi.h"
#include "shaper/nfsdk_status.h"
#include "shaper/temporary_window.h"
#include "shaper/traffic_shaper.h"

// The shaper's flow controls: the fixed three, each class's two, and the endpoints on them.

namespace {

// The queue parameters the kit is given: a fixed control (1) or a class's rule control (0).
nfapi::NF_FCQUEUE_PARAMS queue_params(std::uint32_t link, std::uint32_t fixed) {
    return {link, fixed, 2, 300, 200, {0, 0}};
}

nfapi::NF_STATUS attach_endpoint(const EndpointKey& key, std::uint32_t handle) {
    return key.is_tcp ? nfapi::nf_setTCPFlowCtl(key.id, handle) : nfapi::nf_setUDPFlowCtl(key.id, handle);
}

}  // namespace

std::uint32_t TrafficShaper::queue_link_for_policy(ShapingPolicy policy) const {
    switch (policy) {
        case ShapingPolicy::SecondaryPrio:
        case ShapingPolicy::CustomLimit:
            return secondary_handle_.load();
        case ShapingPolicy::PrimaryPrio:
            return primary_handle_.load();
        case ShapingPolicy::Block:
            break;
    }
    return 0;
}

bool TrafficShaper::init_flow_controls() {
    const nfapi::NF_FLOWCTL_DATA global_data = global_limit_data(is_shaping_active());
    const nfapi::NF_FLOWCTL_DATA none{0, 0};
    std::uint32_t global = 0;
    std::uint32_t primary = 0;
    std::uint32_t secondary = 0;
    const nfapi::NF_FCQUEUE_PARAMS global_queue = queue_params(0, 1);
    const bool done =
        check_nfsdk_status(nfapi::nf_addFlowCtl(&global_data, &global), "init global flow control") &&
        check_nfsdk_status(nfapi::nf_addFlowCtl(&none, &primary), "init primary flow control") &&
        check_nfsdk_status(nfapi::nf_addFlowCtl(&none, &secondary), "init secondary flow control") &&
        check_nfsdk_status(nfapi::nf_setFlowCtlQueueParams(global, &global_queue),
                           "configure global flow control");
    const nfapi::NF_FCQUEUE_PARAMS primary_queue = queue_params(global, 1);
    const nfapi::NF_FCQUEUE_PARAMS secondary_queue = queue_params(primary, 1);
    if (!done ||
        !check_nfsdk_status(nfapi::nf_setFlowCtlQueueParams(primary, &primary_queue),
                            "configure primary flow control") ||
        !check_nfsdk_status(nfapi::nf_setFlowCtlQueueParams(secondary, &secondary_queue),
                            "configure secondary flow control")) {
        (void)nfapi::nf_deleteFlowCtl(0);
        return false;
    }
    global_handle_.store(global);
    primary_handle_.store(primary);
    secondary_handle_.store(secondary);
    return true;
}

bool TrafficShaper::reinit_flow_controls() {
    reset_flow_controls();
    return init_flow_controls();
}

void TrafficShaper::reset_flow_controls() {
    if (window_) {
        boost::asio::post(*io_, [weak = std::weak_ptr<TemporaryWindow>(window_)] {
            if (const auto window = weak.lock()) {
                ++window->generation;
                window->timer.cancel();
            }
        });
    }
    temporarily_enabled_.store(false);
    // A window that cannot close any more must not leave the page showing spikes.
    set_ping_spikes(false);
    (void)nfapi::nf_deleteFlowCtl(0);
    global_handle_.store(0);
    primary_handle_.store(0);
    secondary_handle_.store(0);
    std::lock_guard lock(mutex_);
    classes_.clear();
    endpoints_.clear();
}

std::uint32_t TrafficShaper::create_rule_flow_control(const ShapingRule& rule, bool limited) {
    const nfapi::NF_FLOWCTL_DATA data = rule.to_flow_data(limited);
    std::uint32_t handle = 0;
    if (!check_nfsdk_status(nfapi::nf_addFlowCtl(&data, &handle), "add rule flow control")) {
        return 0;
    }
    logDebug("[TrafficShaper] Create new handle: {}", handle);
    if (const std::uint32_t link = queue_link_for_policy(rule.policy)) {
        const nfapi::NF_FCQUEUE_PARAMS params = queue_params(link, 0);
        if (!check_nfsdk_status(nfapi::nf_setFlowCtlQueueParams(handle, &params),
                                "configure rule flow control")) {
            (void)nfapi::nf_deleteFlowCtl(handle);
            return 0;
        }
    }
    return handle;
}

bool TrafficShaper::create_monitor_flow_control(ShapingClass& shaping_class) {
    if (shaping_class.monitor_handle.load() != 0) {
        return true;
    }
    const nfapi::NF_FLOWCTL_DATA none{0, 0};
    std::uint32_t handle = 0;
    if (!check_nfsdk_status(nfapi::nf_addFlowCtl(&none, &handle), "add monitor flow control")) {
        return false;
    }
    logDebug("[TrafficShaper] New monitor handle for {}: {}", shaping_class.id.toStdString(), handle);
    shaping_class.monitor_handle.store(handle);
    return true;
}

void TrafficShaper::delete_class_flow_controls(ShapingClass& shaping_class) {
    if (const std::uint32_t handle = shaping_class.rule_handle.exchange(0)) {
        check_nfsdk_status(nfapi::nf_deleteFlowCtl(handle), "delete flow control");
    }
    if (const std::uint32_t handle = shaping_class.monitor_handle.exchange(0)) {
        check_nfsdk_status(nfapi::nf_deleteFlowCtl(handle), "delete monitor flow control");
    }
}

bool TrafficShaper::set_endpoint_flow_control(const EndpointKey& key, ShapingClass& shaping_class,
                                              bool use_monitor, bool limited) {
    std::uint32_t handle = 0;
    if (use_monitor || shaping_class.optimized.load() || shaping_class.excepted.load()) {
        if (!create_monitor_flow_control(shaping_class)) {
            return false;
        }
        handle = shaping_class.monitor_handle.load();
    } else {
        handle = shaping_class.rule_handle.load();
        if (handle == 0) {
            handle = create_rule_flow_control(shaping_class.rule(), limited);
            shaping_class.rule_handle.store(handle);
            if (handle == 0) {
                return false;
            }
            shaping_class.limited.store(limited);
        }
    }
    return check_nfsdk_status(attach_endpoint(key, handle),
                              key.is_tcp ? "set TCP flow control" : "set UDP flow control", key.id);
}

void TrafficShaper::attach_class_endpoints(ShapingClass& shaping_class, std::uint32_t handle,
                                           const char* tcp_operation, const char* udp_operation) {
    for (const EndpointKey& key : shaping_class.endpoints) {
        if (exempt_endpoints_.count(key) == 0) {
            check_nfsdk_status(attach_endpoint(key, handle), key.is_tcp ? tcp_operation : udp_operation,
                               key.id);
        }
    }
}

void TrafficShaper::update_class_optimized(ShapingClass& shaping_class) {
    if (!enabled_.load()) {
        return;
    }
    const App* app = shaping_class.app.load();
    const bool optimized = app != nullptr && app->is_enabled() && shaping_class.relayed_count.load() > 0;
    if (shaping_class.optimized.exchange(optimized) == optimized) {
        return;
    }
    logDebug("[TrafficShaper] Class {} optimized: {}", shaping_class.id.toStdString(), int(optimized));
    // An excepted class stays on its monitor control either way.
    const bool off_rule = optimized || shaping_class.excepted.load();
    if (off_rule && !create_monitor_flow_control(shaping_class)) {
        return;
    }
    if (!off_rule && shaping_class.rule_handle.load() == 0) {
        const bool active = is_shaping_active();
        const std::uint32_t handle = create_rule_flow_control(shaping_class.rule(), active);
        shaping_class.rule_handle.store(handle);
        if (handle == 0) {
            return;
        }
        shaping_class.limited.store(active);
    }
    const std::uint32_t target =
        off_rule ? shaping_class.monitor_handle.load() : shaping_class.rule_handle.load();
    for (const EndpointKey& key : shaping_class.endpoints) {
        if (exempt_endpoints_.count(key) == 0) {
            logDebug("[TrafficShaper] Set handle for endpoint {}: {}", key.id, target);
        }
    }
    attach_class_endpoints(shaping_class, target, "modify TCP flow control (optimized changed)",
                           "modify UDP flow control (optimized changed)");
}

bool TrafficShaper::apply_rule_to_class(ShapingClass& shaping_class, const ShapingRule& rule, bool limited) {
    const ShapingRule old = shaping_class.rule();
    const bool was_limited = shaping_class.limited.load();
    if (old == rule && was_limited == limited) {
        return true;
    }
    logDebug("[TrafficShaper] Possibly change rule for {}", shaping_class.id.toStdString());
    const std::uint32_t old_handle = shaping_class.rule_handle.load();
    const bool relink =
        old_handle == 0 || (old.policy != rule.policy &&
                            queue_link_for_policy(old.policy) != queue_link_for_policy(rule.policy));
    if (relink) {
        logDebug("[TrafficShaper] Create new handle for {}", shaping_class.id.toStdString());
        const std::uint32_t handle = create_rule_flow_control(rule, limited);
        if (handle == 0) {
            return false;
        }
        shaping_class.rule_handle.store(handle);
        if (!shaping_class.optimized.load() && !shaping_class.excepted.load()) {
            attach_class_endpoints(shaping_class, handle, "modify TCP flow control",
                                   "modify UDP flow control");
        }
        if (old_handle != 0) {
            (void)nfapi::nf_deleteFlowCtl(old_handle);
        }
    } else {
        const nfapi::NF_FLOWCTL_DATA before = old.to_flow_data(was_limited);
        const nfapi::NF_FLOWCTL_DATA after = rule.to_flow_data(limited);
        if (before.inLimit != after.inLimit || before.outLimit != after.outLimit) {
            logDebug("[TrafficShaper] Change limits for {}", shaping_class.id.toStdString());
            if (!check_nfsdk_status(nfapi::nf_modifyFlowCtl(old_handle, &after),
                                    "update rule flow control limit")) {
                return false;
            }
        }
    }
    shaping_class.set_rule(rule);
    shaping_class.limited.store(limited);
    return true;
}

std::pair<std::uint64_t, std::uint64_t> TrafficShaper::get_class_stats(
    const std::shared_ptr<ShapingClass>& shaping_class) const {
    std::pair<std::uint64_t, std::uint64_t> bytes{0, 0};
    if (!shaping_class) {
        return bytes;
    }
    const std::pair<std::uint32_t, const char*> handles[] = {
        {shaping_class->rule_handle.load(), "query flow control stats"},
        {shaping_class->monitor_handle.load(), "query monitor flow control stats"}};
    for (const auto& [handle, operation] : handles) {
        nfapi::NF_FLOWCTL_STAT stat{};
        if (handle != 0 && check_nfsdk_status(nfapi::nf_getFlowCtlStat(handle, &stat), operation)) {
            bytes.first += stat.inBytes;
            bytes.second += stat.outBytes;
        }
    }
    return bytes;
}
