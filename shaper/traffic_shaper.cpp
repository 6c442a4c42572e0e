#include "shaper/traffic_shaper.h"

#include "core/log.h"
#include "platform/nfapi/nfapi.h"

ShapingClass::Policy ShapingClass::policy() const {
    std::lock_guard lock(mutex_);
    return policy_;
}

void ShapingClass::set_policy(Policy policy) {
    std::lock_guard lock(mutex_);
    policy_ = policy;
}

bool TrafficShaper::is_shaping_active() const {
    const bool limited = download_limit_.load() != 0 || upload_limit_.load() != 0;
    return enabled_.load() && limited && (!only_on_slow_.load() || temporarily_enabled_.load());
}

std::shared_ptr<ShapingClass> TrafficShaper::bind_endpoint(std::uint64_t endpoint_id, bool is_tcp,
                                                           std::uint32_t process_id) {
    if (process_id == 0) {
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    auto& shaping_class = classes_[process_id];
    if (!shaping_class) {
        shaping_class = std::make_shared<ShapingClass>(QString::number(process_id));
        if (hasLog()) {
            logDebug(boost::format("[TrafficShaper] New class: %1%") % shaping_class->name.toStdString());
        }
    }
    endpoints_[{endpoint_id, is_tcp}] = Endpoint{shaping_class, process_id, false};
    return shaping_class;
}

bool TrafficShaper::shape_connection(std::uint64_t endpoint_id, bool is_tcp,
                                     const std::shared_ptr<ShapingClass>& shaping_class, bool shape,
                                     bool proxified, App* app) {
    if (!flow_controls_ready_.load() || !shaping_class) {
        return false;
    }
    std::lock_guard lock(mutex_);
    auto& endpoint = endpoints_[{endpoint_id, is_tcp}];
    endpoint.shaping_class = shaping_class;
    if (proxified) {
        shaping_class->app = app;
    }
    endpoint.shaped = shape;
    if (!enabled_.load()) {
        return true;
    }
    // No class has a flow control of its own yet, so there is none to put the endpoint under.
    endpoint.shaped = false;
    return false;
}

bool TrafficShaper::disable_shaping_on_connection(std::uint64_t endpoint_id, bool is_tcp) {
    std::lock_guard lock(mutex_);
    const auto found = endpoints_.find({endpoint_id, is_tcp});
    if (found == endpoints_.end()) {
        return false;
    }
    found->second.shaped = false;
    if (is_tcp) {
        logDebug("[TrafficShaper] set ignore TCP flow control");
        return nfapi::nf_setTCPFlowCtl(endpoint_id, 0) == nfapi::NF_STATUS_SUCCESS;
    }
    logDebug("[TrafficShaper] set ignore UDP flow control");
    return nfapi::nf_setUDPFlowCtl(endpoint_id, 0) == nfapi::NF_STATUS_SUCCESS;
}

void TrafficShaper::unbind_endpoint(std::uint64_t endpoint_id, bool is_tcp) {
    std::lock_guard lock(mutex_);
    const auto found = endpoints_.find({endpoint_id, is_tcp});
    if (found == endpoints_.end()) {
        return;
    }
    const std::uint32_t process_id = found->second.process_id;
    endpoints_.erase(found);
    for (const auto& [key, endpoint] : endpoints_) {
        if (endpoint.process_id == process_id) {
            return;
        }
    }
    const auto shaping_class = classes_.find(process_id);
    if (shaping_class != classes_.end()) {
        if (hasLog()) {
            logDebug(boost::format("[TrafficShaper] Delete class: %1%") %
                     shaping_class->second->name.toStdString());
        }
        classes_.erase(shaping_class);
    }
}

void TrafficShaper::on_app_status_changed(App*) {
    // Classes carry no optimized state while they have no flow controls.
}

bool TrafficShaper::reinit_flow_controls() {
    reset_flow_controls();
    flow_controls_ready_.store(true);
    return true;
}

void TrafficShaper::reset_flow_controls() {
    flow_controls_ready_.store(false);
    (void)nfapi::nf_deleteFlowCtl(0);
    std::lock_guard lock(mutex_);
    endpoints_.clear();
    classes_.clear();
}

void TrafficShaper::enable_temporarily() {
    temporarily_enabled_.store(true);
}

std::size_t TrafficShaper::class_count() const {
    std::lock_guard lock(mutex_);
    return classes_.size();
}

std::size_t TrafficShaper::endpoint_count() const {
    std::lock_guard lock(mutex_);
    return endpoints_.size();
}
