#include "platform/nfapi/flow_controls.h"

#include <algorithm>
#include <set>

namespace nfapi::detail {

namespace {

void set_limits(FlowControls::Control& control, const NF_FLOWCTL_DATA& limits, TokenBucket::time_point now) {
    control.limits = limits;
    control.in.set_rate(limits.inLimit, now);
    control.out.set_rate(limits.outLimit, now);
}

std::chrono::nanoseconds longest_wait(const std::vector<TokenBucket*>& buckets, std::uint64_t bytes,
                                      TokenBucket::time_point now) {
    std::chrono::nanoseconds wait{0};
    for (TokenBucket* bucket : buckets) {
        wait = std::max(wait, bucket->wait_for(bytes, now));
    }
    return wait;
}

}  // namespace

FlowControls::FlowControls(Clock clock) : clock_(std::move(clock)) {}

NF_STATUS FlowControls::add(const NF_FLOWCTL_DATA& limits, std::uint32_t& handle) {
    std::lock_guard lock(mutex_);
    handle = next_handle_++;
    set_limits(controls_[handle], limits, clock_());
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
    set_limits(it->second, limits, clock_());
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

std::vector<TokenBucket*> FlowControls::buckets_of(ENDPOINT_ID id, bool tcp, bool inbound, Control*& own) {
    std::vector<TokenBucket*> buckets;
    own = nullptr;
    const auto endpoint = endpoints_.find({id, tcp});
    std::uint32_t handle = endpoint == endpoints_.end() ? 0 : endpoint->second;
    // Parents are set one at a time, so a chain can loop back: each control pays once.
    std::set<std::uint32_t> seen;
    while (handle != 0 && seen.insert(handle).second) {
        const auto it = controls_.find(handle);
        if (it == controls_.end()) {
            break;
        }
        own = own != nullptr ? own : &it->second;
        TokenBucket& bucket = inbound ? it->second.in : it->second.out;
        if (bucket.limited()) {
            buckets.push_back(&bucket);
        }
        handle = it->second.queue ? it->second.queue->parentHandle : 0;
    }
    return buckets;
}

std::size_t FlowControls::take(ENDPOINT_ID id, bool tcp, bool inbound, std::size_t wanted,
                               std::chrono::nanoseconds& wait) {
    std::lock_guard lock(mutex_);
    wait = std::chrono::nanoseconds{0};
    Control* own = nullptr;
    const std::vector<TokenBucket*> buckets = buckets_of(id, tcp, inbound, own);
    const auto now = clock_();
    std::uint64_t allowed = wanted;
    for (TokenBucket* bucket : buckets) {
        allowed = std::min(allowed, bucket->available(now));
    }
    if (allowed == 0 && wanted != 0) {
        wait = longest_wait(buckets, wanted, now);
        return 0;
    }
    for (TokenBucket* bucket : buckets) {
        bucket->spend(allowed);
    }
    if (own != nullptr) {
        (inbound ? own->stat.inBytes : own->stat.outBytes) += allowed;
    }
    return static_cast<std::size_t>(allowed);
}

bool FlowControls::take_datagram(ENDPOINT_ID id, bool inbound, std::size_t size,
                                 std::chrono::nanoseconds& wait) {
    std::lock_guard lock(mutex_);
    Control* own = nullptr;
    const std::vector<TokenBucket*> buckets = buckets_of(id, false, inbound, own);
    const auto now = clock_();
    wait = longest_wait(buckets, size, now);
    if (wait.count() != 0) {
        return false;
    }
    for (TokenBucket* bucket : buckets) {
        bucket->spend(size);
    }
    if (own != nullptr) {
        (inbound ? own->stat.inBytes : own->stat.outBytes) += size;
    }
    return true;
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
