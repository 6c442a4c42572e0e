#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/nfapi/nfapi_types.h"
#include "platform/nfapi/token_bucket.h"

namespace nfapi::detail {

// The kit's flow controls: limits and queue parameters kept as given, and the
// bytes that passed each one, counted per direction. Both the simulation and
// the system backend ask take() before moving bytes, which enforces the limits
// of the control and all its parents. Where endpoints of different depths
// share a limited parent, the shallower ones are served first: a class linked
// straight beneath the primary control goes before those beneath the secondary
// control, which is itself linked beneath the primary; the deeper ones get what
// the shallower leave.
class FlowControls {
public:
    using time_point = TokenBucket::time_point;
    // Depths below a limited control that keep a claim on it; deeper ones count as the deepest.
    static constexpr std::size_t Tiers = 8;
    // A control's bucket of one direction, with the time until which each depth waits for it.
    struct Direction {
        TokenBucket bucket;
        std::array<time_point, Tiers> claimed{};
    };
    struct Control {
        NF_FLOWCTL_DATA limits{};
        std::optional<NF_FCQUEUE_PARAMS> queue;
        NF_FLOWCTL_STAT stat{};
        Direction in;   // towards the process
        Direction out;  // from the process
    };
    using Clock = std::function<time_point()>;

    explicit FlowControls(Clock clock = &std::chrono::steady_clock::now);

    NF_STATUS add(const NF_FLOWCTL_DATA& limits, std::uint32_t& handle);
    NF_STATUS set_queue(std::uint32_t handle, const NF_FCQUEUE_PARAMS& params);
    NF_STATUS modify(std::uint32_t handle, const NF_FLOWCTL_DATA& limits);
    NF_STATUS remove(std::uint32_t handle);
    // Puts an endpoint under a flow control (0: under none).
    NF_STATUS attach(ENDPOINT_ID id, bool tcp, std::uint32_t handle);
    NF_STATUS stat(std::uint32_t handle, NF_FLOWCTL_STAT& stat) const;
    // How many of wanted bytes may move now, paid by the endpoint's control and every
    // parent and counted into the endpoint's own control; when fewer than wanted, wait
    // says when the rest (at most the emptiest bucket's burst) is expected. No control
    // or no limit up the chain: all of wanted.
    std::size_t take(ENDPOINT_ID id, bool tcp, bool inbound, std::size_t wanted,
                     std::chrono::nanoseconds& wait);
    // The same for a UDP datagram, which passes whole or not at all.
    bool take_datagram(ENDPOINT_ID id, bool inbound, std::size_t size, std::chrono::nanoseconds& wait);
    // The endpoint is gone.
    void forget(ENDPOINT_ID id, bool tcp);
    void clear();

    std::map<std::uint32_t, Control> controls() const;
    std::uint32_t handle_of(ENDPOINT_ID id, bool tcp) const;

private:
    // An endpoint's control, and what its chain was found to be at the last layout.
    struct Attached {
        std::uint32_t handle = 0;
        std::uint64_t layout = 0;  // layout_ when `limited` and `own` were found; 0: never
        bool limited = false;
        Control* own = nullptr;
    };
    // A limited direction up the chain and how deep below it the endpoint sits.
    struct Step {
        Direction* direction;
        std::size_t depth;
    };

    // The endpoint's attachment with its chain checked against the current layout.
    Attached* attached(ENDPOINT_ID id, bool tcp);
    std::vector<Step> chain(const Attached& endpoint, bool inbound);
    // Bytes the chain lets pass now, no more than wanted; sets wait when it holds some back.
    std::uint64_t allowance(const std::vector<Step>& steps, std::uint64_t wanted, bool whole, time_point now,
                            std::chrono::nanoseconds& wait);

    const Clock clock_;
    mutable std::mutex mutex_;
    std::uint32_t next_handle_ = 1;
    std::uint64_t layout_ = 1;  // moves on with every change of controls, links, limits or attachments
    std::map<std::uint32_t, Control> controls_;
    std::map<std::pair<ENDPOINT_ID, bool>, Attached> endpoints_;
};

}  // namespace nfapi::detail
