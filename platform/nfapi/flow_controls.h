#pragma once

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
// bytes that passed each one, counted per direction. The simulation only
// records the limits and counts; the system backend asks take() before moving
// bytes, which enforces them through the control and all its parents.
class FlowControls {
public:
    struct Control {
        NF_FLOWCTL_DATA limits{};
        std::optional<NF_FCQUEUE_PARAMS> queue;
        NF_FLOWCTL_STAT stat{};
        TokenBucket in;   // towards the process
        TokenBucket out;  // from the process
    };
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit FlowControls(Clock clock = &std::chrono::steady_clock::now);

    NF_STATUS add(const NF_FLOWCTL_DATA& limits, std::uint32_t& handle);
    NF_STATUS set_queue(std::uint32_t handle, const NF_FCQUEUE_PARAMS& params);
    NF_STATUS modify(std::uint32_t handle, const NF_FLOWCTL_DATA& limits);
    NF_STATUS remove(std::uint32_t handle);
    // Puts an endpoint under a flow control (0: under none).
    NF_STATUS attach(ENDPOINT_ID id, bool tcp, std::uint32_t handle);
    NF_STATUS stat(std::uint32_t handle, NF_FLOWCTL_STAT& stat) const;
    // Counts bytes of an endpoint into its flow control, if it has one.
    void count(ENDPOINT_ID id, bool tcp, std::uint64_t in_bytes, std::uint64_t out_bytes);
    // How many of wanted bytes may move now, paid by the endpoint's control and every
    // parent and counted into the endpoint's own control; when 0, wait says when
    // min(wanted, the emptiest bucket's burst) is expected. No control: all of wanted.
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
    // The limited buckets of the direction from the endpoint's control up its parents.
    std::vector<TokenBucket*> buckets_of(ENDPOINT_ID id, bool tcp, bool inbound, Control*& own);

    const Clock clock_;
    mutable std::mutex mutex_;
    std::uint32_t next_handle_ = 1;
    std::map<std::uint32_t, Control> controls_;
    std::map<std::pair<ENDPOINT_ID, bool>, std::uint32_t> endpoints_;
};

}  // namespace nfapi::detail
