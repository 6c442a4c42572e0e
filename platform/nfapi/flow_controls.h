#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/nfapi/nfapi_types.h"

namespace nfapi::detail {

// The kit's flow controls: limits and queue parameters kept as given, and the
// bytes that passed each one, counted per direction. Limits are recorded, not
// enforced: the program relies only on the calls' results and the counters.
class FlowControls {
public:
    struct Control {
        NF_FLOWCTL_DATA limits{};
        std::optional<NF_FCQUEUE_PARAMS> queue;
        NF_FLOWCTL_STAT stat{};
    };

    NF_STATUS add(const NF_FLOWCTL_DATA& limits, std::uint32_t& handle);
    NF_STATUS set_queue(std::uint32_t handle, const NF_FCQUEUE_PARAMS& params);
    NF_STATUS modify(std::uint32_t handle, const NF_FLOWCTL_DATA& limits);
    NF_STATUS remove(std::uint32_t handle);
    // Puts an endpoint under a flow control (0: under none).
    NF_STATUS attach(ENDPOINT_ID id, bool tcp, std::uint32_t handle);
    NF_STATUS stat(std::uint32_t handle, NF_FLOWCTL_STAT& stat) const;
    // Counts bytes of an endpoint into its flow control, if it has one.
    void count(ENDPOINT_ID id, bool tcp, std::uint64_t in_bytes, std::uint64_t out_bytes);
    // The endpoint is gone.
    void forget(ENDPOINT_ID id, bool tcp);
    void clear();

    std::map<std::uint32_t, Control> controls() const;
    std::uint32_t handle_of(ENDPOINT_ID id, bool tcp) const;

private:
    mutable std::mutex mutex_;
    std::uint32_t next_handle_ = 1;
    std::map<std::uint32_t, Control> controls_;
    std::map<std::pair<ENDPOINT_ID, bool>, std::uint32_t> endpoints_;
};

}  // namespace nfapi::detail
