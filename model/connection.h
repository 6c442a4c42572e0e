#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "model/ping_statistics.h"
#include "model/rate_meter.h"
#include "platform/libmorvane/types.h"

class App;
struct ProxyConnOwner;
namespace libmorvane {
class BridgePool;
}

// How the final server of a bridge pool was chosen.
enum class FsSelectionKind { None, Static, Continent, Region };

// What a connection takes over from its bridge pool and the pool's creation arguments.
struct BridgePoolFacts {
    std::uint32_t id = 0;
    std::array<std::uint8_t, 16> uuid{};
    libmorvane::FinalServerID fs_id = 0;  // of the final server the pool uses
    std::int32_t protocol = 0;            // 2 TCP, 4 UDP
    libmorvane::AppID app;                // the identity the pool was made for
    FsSelectionKind selection = FsSelectionKind::None;
};

// One connection of an application carried through one bridge pool. Made on the
// relay I/O thread, filled there before it is shared, and read by the GUI thread.
class Connection {
public:
    Connection(const BridgePoolFacts& facts, std::shared_ptr<libmorvane::BridgePool> pool, App* app,
               std::shared_ptr<ProxyConnOwner> owner, bool is_ipv6, bool launcher,
               std::optional<std::int64_t> report_delay);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The number of Connection objects alive in the process.
    static std::uint64_t instance_count() { return instance_count_.load(); }

    App* const app;
    const std::uint32_t id;
    const std::shared_ptr<libmorvane::BridgePool> bridge_pool;
    const QString uuid;
    const std::int32_t protocol;
    const std::shared_ptr<ProxyConnOwner> owner;
    const std::chrono::steady_clock::time_point created_at;
    const bool is_ipv6;
    const bool launcher;
    const std::optional<std::int64_t> report_delay;  // seconds
    std::atomic<bool> closed{false};
    std::atomic<bool> detached{false};
    std::atomic<bool> reattach_pending{false};
    const libmorvane::FinalServerID fs_id;
    const std::uint32_t community_server_id;  // 0: not for a community server
    const std::int32_t fs_selection_mode;     // 1 static, 2 none, 3 continent, 4 region
    const bool multi_internet;

    // The flow's two ends, given by the creator before the record is shared.
    void set_endpoints(const boost::asio::ip::address& local_address, std::uint16_t local_port,
                       const boost::asio::ip::address& remote_address, std::uint16_t remote_port);
    // The application side; the packet filter moves it when a detached UDP connection is reused.
    void set_local_endpoint(const boost::asio::ip::address& address, std::uint16_t port);
    std::pair<boost::asio::ip::address, std::uint16_t> local_endpoint() const;
    const boost::asio::ip::address& remote_address() const { return remote_address_; }
    // The IPv4 form of an IPv4-mapped remote address; 0.0.0.0 otherwise.
    const boost::asio::ip::address& remote_address_v4() const { return remote_address_v4_; }
    std::uint16_t remote_port() const { return remote_port_; }

    // The data path, for each chunk handed on.
    void count_sent(std::uint32_t bytes);
    void count_received(std::uint32_t bytes);
    std::atomic<std::uint64_t> bytes_sent{0};
    std::atomic<std::uint64_t> bytes_received{0};
    RateMeter upstream_rate;
    RateMeter downstream_rate;

    // Round-trip statistics, written on the relay I/O thread, read anywhere.
    void add_ping_sample(std::int32_t rtt_ms);
    std::optional<std::int32_t> last_ping() const;
    ConnectionPingStats ping_stats() const;
    // False, leaving the outputs alone, before the first round-trip time.
    bool get_ping_min_max_avg(std::int32_t* min, std::int32_t* max, std::int32_t* avg) const;

    // GUI thread only.
    bool start_report_sent = false;
    std::optional<std::chrono::steady_clock::time_point> closed_at;
    // Set by the connections model on the connection that stands for its application; the overlay reads it.
    bool mainConnectionFlag = false;

private:
    inline static std::atomic<std::uint64_t> instance_count_{0};

    mutable std::mutex endpoint_mutex_;
    boost::asio::ip::address local_address_;
    std::uint16_t local_port_ = 0;
    boost::asio::ip::address remote_address_;
    boost::asio::ip::address remote_address_v4_;
    std::uint16_t remote_port_ = 0;

    mutable std::mutex stats_mutex_;
    std::optional<std::int32_t> last_ping_;
    MinMaxAvg rtt_;
    JitterSum jitter_;
};
