#pragma once

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/libmorvane/types.h"

namespace libmorvane {

// One ping that the service measured from a datacenter: the bridge server in
// the upper 32 bits, the milliseconds in the lower ones.
using RemotePingEntry = std::uint64_t;
constexpr RemotePingEntry make_remote_ping(BridgeServerID bridge, std::uint32_t milliseconds) {
    return (static_cast<RemotePingEntry>(bridge) << 32) | milliseconds;
}
constexpr BridgeServerID remote_ping_bridge(RemotePingEntry entry) {
    return static_cast<BridgeServerID>(entry >> 32);
}
constexpr std::uint32_t remote_ping_milliseconds(RemotePingEntry entry) {
    return static_cast<std::uint32_t>(entry & 0xFFFFFFFFu);
}

// The service's pings per datacenter id. Readers take a shared guard; taking it
// while the library holds the table for writing throws std::logic_error.
class RemotePings {
public:
    using Table = std::unordered_map<std::uint32_t, std::vector<RemotePingEntry>>;

    class ReadGuard {
    public:
        explicit ReadGuard(const RemotePings& owner);
        ~ReadGuard();
        ReadGuard(const ReadGuard&) = delete;
        ReadGuard& operator=(const ReadGuard&) = delete;
        const Table& table() const { return owner_.table_; }

    private:
        const RemotePings& owner_;
    };

    class WriteGuard {
    public:
        explicit WriteGuard(RemotePings& owner);
        ~WriteGuard();
        WriteGuard(const WriteGuard&) = delete;
        WriteGuard& operator=(const WriteGuard&) = delete;
        Table& table() { return owner_.table_; }

    private:
        RemotePings& owner_;
    };

    ReadGuard read() const { return ReadGuard(*this); }
    WriteGuard write() { return WriteGuard(*this); }

private:
    Table table_;
    mutable std::atomic<int> readers_{0};
    std::atomic<bool> writing_{false};
};

}  // namespace libmorvane
