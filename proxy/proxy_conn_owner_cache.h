#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "proxy/connection_info.h"
#include "proxy/proxy_conn_owner.h"

namespace socket_tables {
class SocketTables;
struct SocketRow;
}  // namespace socket_tables

// Which process owns a captured connection, kept per connection for a short
// while (TCP 1 s, UDP 3 s) so that the frame path reads the system tables
// rarely. Safe to use from several threads at once: the tables are guarded by
// one lock, which is not held while the system tables are read.
class ProxyConnOwnerCache {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::size_t DefaultMaxOwners = 8192;
    static constexpr std::size_t DefaultMaxNames = 4096;

    ProxyConnOwnerCache();
    // Tests hand in their own tables and clock.
    explicit ProxyConnOwnerCache(std::shared_ptr<socket_tables::SocketTables> tables, Clock clock = {},
                                 std::size_t max_owners = DefaultMaxOwners,
                                 std::size_t max_names = DefaultMaxNames);

    // The owner of the connection, or null when no system table row matches.
    std::shared_ptr<ProxyConnOwner> lookup(const ConnectionInfo& connection);
    // The name of a process by its id; empty when unknown.
    std::wstring process_name(std::uint32_t process_id);

    std::size_t owner_count() const;

private:
    std::shared_ptr<ProxyConnOwner> fetch_owner(const ConnectionInfo& connection);
    bool find_row(const ConnectionInfo& connection, socket_tables::SocketRow& row);
    std::wstring module_name(std::uint32_t process_id);
    bool is_fresh(const ConnectionInfo& connection, const ProxyConnOwner& owner,
                  std::chrono::steady_clock::time_point now) const;
    void make_room(std::chrono::steady_clock::time_point now);

    struct LastLookup;

    std::uint64_t instance_;
    std::uint32_t own_process_id_;
    std::shared_ptr<socket_tables::SocketTables> tables_;
    Clock clock_;
    std::size_t max_owners_;
    std::size_t max_names_;

    mutable std::mutex mutex_;  // guards both tables below
    std::unordered_map<ConnectionInfo, std::shared_ptr<ProxyConnOwner>> owners_;
    std::unordered_map<std::uint32_t, std::wstring> name_history_;  // as the system gave it
};
