#include "platform/nfapi/flow_controls.h"

#include <algorithm>
#include <set>

namespace nfapi::detail {

namespace {

using namespace std::chrono_literals;

// How long past its expected turn a held-back endpoint keeps its claim: enough for a
// woken thread to come back, short enough that an idle one soon leaves the rest to others.
constexpr std::chrono::nanoseconds ClaimSlack = 5ms;

void set_limits(FlowControls::Control& control, const NF_FLOWCTL_DATA& limits, TokenBucket::time_point now) {
    control.limits = limits;
    control.in.bucket.set_rate(limits.inLimit, now);
    control.out.bucket.set_rate(limits.outLimit, now);
}

}  // namespace

FlowControls::FlowControls(Clock clock) : clock_(std::move(clock)) {}

NF_STATUS FlowControls::add(const NF_FLOWCTL_DATA& limits, std::uint32_t& handle) {
    std::lock_guard lock(mutex_);
    handle = next_handle_++;
    set_limits(controls_[handle], limits, clock_());
    ++layout_;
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
    ++layout_;
    return NF_STATUS_SUCCESS;
}

NF_STATUS FlowControls::modify(std::uint32_t handle, const NF_FLOWCTL_DATA& limits) {
    std::lock_guard lock(mutex_);
    const auto it = controls_.find(handle);
    if (it == controls_.end()) {
        return NF_STATUS_FAIL;
    }
    set_limits(it->second, limits, clock_());
    ++layout_;
    return NF_STATUS_SUCCESS;
}

NF_STATUS FlowControls::remove(std::uint32_t handle) {
    std::lock_guard lock(mutex_);
    ++layout_;
    if (handle == 0) {
        controls_.clear();
        endpoints_.clear();
        return NF_STATUS_SUCCESS;
    }
    if (controls_.erase(handle) == 0) {
        return NF_STATUS_FAIL;
    }
    std::erase_if(endpoints_, [handle](const auto& entry) { return entry.second.handle == handle; });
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
    endpoints_[{id, tcp}] = Attached{handle};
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

FlowControls::Attached* FlowControls::attached(ENDPOINT_ID id, bool tcp) {
    const auto endpoint = endpoints_.find({id, tcp});
    if (endpoint == endpoints_.end()) {
        return nullptr;
    }
    Attached& attached = endpoint->second;
    if (attached.layout == layout_) {
        return &attached;
    }
    attached.layout = layout_;
    attached.limited = false;
    attached.own = nullptr;
    // Parents are set one at a time, so a chain can loop back: each control counts once.
    std::set<std::uint32_t> seen;
    for (std::uint32_t handle = attached.handle; handle != 0 && seen.insert(handle).second;) {
        const auto it = controls_.find(handle);
        if (it == controls_.end()) {
            break;
        }
        attached.own = attached.own != nullptr ? attached.own : &it->second;
        attached.limited =
            attached.limited || it->second.in.bucket.limited() || it->second.out.bucket.limited();
        handle = it->second.queue ? it->second.queue->parentHandle : 0;
    }
    return &attached;
}

std::vector<FlowControls::Step> FlowControls::chain(const Attached& endpoint, bool inbound) {
    std::vector<Step> steps;
    std::set<std::uint32_t> seen;
    std::size_t depth = 0;
    for (std::uint32_t handle = endpoint.handle; handle != 0 && seen.insert(handle).second; ++depth) {
        const auto it = controls_.find(handle);
        if (it == controls_.end()) {
            break;
        }
        Direction& direction = inbound ? it->second.in : it->second.out;
        if (direction.bucket.limited()) {
            steps.push_back({&direction, std::min(depth, Tiers - 1)});
        }
        handle = it->second.queue ? it->second.queue->parentHandle : 0;
    }
    return steps;
}

std::uint64_t FlowControls::allowance(const std::vector<Step>& steps, std::uint64_t wanted, bool whole,
                                      time_point now, std::chrono::nanoseconds& wait) {
    wait = std::chrono::nanoseconds{0};
    // A shallower endpoint that was held back by a shared control goes first.
    for (const Step& step : steps) {
        for (std::size_t tier = 0; tier < step.depth; ++tier) {
            wait = std::max(wait, std::chrono::nanoseconds(step.direction->claimed[tier] - now));
        }
    }
    if (wait.count() > 0) {
        return 0;
    }
    wait = std::chrono::nanoseconds{0};
    std::uint64_t allowed = wanted;
    for (const Step& step : steps) {
        if (whole) {
            allowed = step.direction->bucket.wait_for(wanted, now).count() == 0 ? allowed : 0;
        } else {
            allowed = std::min(allowed, step.direction->bucket.available(now));
        }
    }
    for (const Step& step : steps) {
        step.direction->bucket.spend(allowed);
    }
    if (allowed == wanted) {
        for (const Step& step : steps) {
            step.direction->bucket.settle();
        }
        return allowed;
    }
    const std::uint64_t rest = wanted - allowed;
    for (const Step& step : steps) {
        const std::chrono::nanoseconds due = step.direction->bucket.wait_for(rest, now);
        if (due.count() > 0) {
            wait = std::max(wait, due);
            time_point& claim = step.direction->claimed[step.depth];
            claim = std::max(claim, now + due + ClaimSlack);
        }
    }
    return allowed;
}

std::size_t FlowControls::take(ENDPOINT_ID id, bool tcp, bool inbound, std::size_t wanted,
                               std::chrono::nanoseconds& wait) {
    std::lock_guard lock(mutex_);
    wait = std::chrono::nanoseconds{0};
    Attached* endpoint = attached(id, tcp);
    std::uint64_t allowed = wanted;
    if (endpoint != nullptr && endpoint->limited) {
        allowed = allowance(chain(*endpoint, inbound), wanted, false, clock_(), wait);
    }
    if (endpoint != nullptr && endpoint->own != nullptr) {
        (inbound ? endpoint->own->stat.inBytes : endpoint->own->stat.outBytes) += allowed;
    }
    return static_cast<std::size_t>(allowed);
}

bool FlowControls::take_datagram(ENDPOINT_ID id, bool inbound, std::size_t size,
                                 std::chrono::nanoseconds& wait) {
    std::lock_guard lock(mutex_);
    wait = std::chrono::nanoseconds{0};
    Attached* endpoint = attached(id, false);
    if (endpoint != nullptr && endpoint->limited &&
        allowance(chain(*endpoint, inbound), size, true, clock_(), wait) != size) {
        return false;
    }
    if (endpoint != nullptr && endpoint->own != nullptr) {
        (inbound ? endpoint->own->stat.inBytes : endpoint->own->stat.outBytes) += size;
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
    return it == endpoints_.end() ? 0 : it->second.handle;
}

}  // namespace nfapi::detail
