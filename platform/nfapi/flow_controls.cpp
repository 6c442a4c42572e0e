#include "platform/nfapi/flow_controls.h"

namespace nfapi::detail {

NF_STATUS FlowControls::add(const NF_FLOWCTL_DATA& limits, std::uint32_t& handle) {
    std::lock_guard lock(mutex_);
    handle = next_handle_++;
    controls_[handle].limits = limits;
    return NF_STATUS_SUCCESS;
}

NF_STATUS FlowControls::set_queue(std::uint32_t handle, const NF_FCQUEUE_PARAMS& params) {
    std::lock_guard lock(mutex_);
    const auto it = controls_.find(handle);
    const bool parent_known = params.parentHandle == 0 || controls_.count(params.parentHandle) != 0;
    if (it == controls_.end() || !parent_known || params.parentHandle == handle) {
        return NF_STATUS_FAIL;
    }
    it->second.queue = params;
    return NF_STATUS_SUCCESS;
}

NF_STATUS FlowControls::modify(std::uint32_t handle, const NF_FLOWCTL_DATA& limits) {
    std::lock_guard lock(mutex_);
    const auto it = controls_.find(handle);
    if (it == controls_.end()) {
        return NF_STATUS_FAIL;
    }
    it->second.limits = limits;
    return NF_STATUS_SUCCESS;
}

NF_STATUS FlowControls::remove(std::uint32_t handle) {
    std::lock_guard lock(mutex_);
    if (handle == 0) {
        controls_.clear();
        endpoints_.clear();
        return NF_STATUS_SUCCESS;
    }
    if (controls_.erase(handle) == 0) {
        return NF_STATUS_FAIL;
    }
    std::erase_if(endpoints_, [handle](const auto& entry) { return entry.second == handle; });
    for (auto& [other, control] : controls_) {
        if (control.queue && control.queue->parentHandle == handle) {
            control.queue->parentHandle = 0;
        }
    }
    return NF_STATUS_SUCCESS;
}

NF_STATUS FlowControls::attach(ENDPOINT_ID id, bool tcp, std::uint32_t handle) {
    std::lock_guard lock(mutex_);
    if (handle == 0) {
        endpoints_.erase({id, tcp});
        return NF_STATUS_SUCCESS;
    }
    if (controls_.count(handle) == 0) {
        return NF_STATUS_FAIL;
    }
    endpoints_[{id, tcp}] = handle;
    return NF_STATUS_SUCCESS;
}

NF_STATUS FlowControls::stat(std::uint32_t handle, NF_FLOWCTL_STAT& stat) const {
    std::lock_guard lock(mutex_);
    const auto it = controls_.find(handle);
    if (it == controls_.end()) {
        return NF_STATUS_FAIL;
    }
    stat = it->second.stat;
    return NF_STATUS_SUCCESS;
}

void FlowControls::count(ENDPOINT_ID id, bool tcp, std::uint64_t in_bytes, std::uint64_t out_bytes) {
    std::lock_guard lock(mutex_);
    const auto endpoint = endpoints_.find({id, tcp});
    if (endpoint == endpoints_.end()) {
        return;
    }
    const auto it = controls_.find(endpoint->second);
    if (it != controls_.end()) {
        it->second.stat.inBytes += in_bytes;
        it->second.stat.outBytes += out_bytes;
    }
}

void FlowControls::forget(ENDPOINT_ID id, bool tcp) {
    std::lock_guard lock(mutex_);
    endpoints_.erase({id, tcp});
}

void FlowControls::clear() {
    remove(0);
}

std::map<std::uint32_t, FlowControls::Control> FlowControls::controls() const {
    std::lock_guard lock(mutex_);
    return controls_;
}

std::uint32_t FlowControls::handle_of(ENDPOINT_ID id, bool tcp) const {
    std::lock_guard lock(mutex_);
    const auto it = endpoints_.find({id, tcp});
    return it == endpoints_.end() ? 0 : it->second;
}

}  // namespace nfapi::detail
