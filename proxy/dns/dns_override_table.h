#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

// Remembers which server a redirected exchange was meant for, so that the
// answers coming back from the address it was redirected to can be given the
// original server's address again. Keyed by (redirect target, client port),
// both as raw values from the packet (network byte order). An entry lives while
// it is used: one untouched for more than 30 s goes at the next purge, and
// purges run from add() at most every 10 s. All operations take the table's
// lock, so packet threads may add and find concurrently.
class DnsOverrideTable {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::seconds entry_lifetime{30};
    static constexpr std::chrono::seconds purge_interval{10};

    // The clock defaults to the steady clock; tests hand in their own.
    explicit DnsOverrideTable(Clock clock = {});

    // Records that a packet from client_port meant for requested_address was
    // sent to redirected_address instead; replaces an entry with the same key.
    void add(std::uint32_t requested_address, std::uint16_t client_port, std::uint32_t redirected_address);
    // The requested address of the exchange, refreshing its last use; nothing when unknown.
    [[nodiscard]] std::optional<std::uint32_t> find(std::uint32_t redirected_address,
                                                    std::uint16_t client_port);
    // Drops entries unused for more than entry_lifetime, when purge_interval has passed since the last purge.
    void purge_expired();
    [[nodiscard]] std::size_t size() const;

private:
    struct Entry {
        std::uint32_t requested_address;
        std::chrono::steady_clock::time_point last_use;
    };
    void purge_expired_locked(std::chrono::steady_clock::time_point now);

    Clock clock_;
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::chrono::steady_clock::time_point last_purge_;
};

// The packet path's current table, replaced as a whole when the override
// address changes while other packet threads may be reading it. A reader's
// shared pointer keeps the table it took alive until it is done with it.
class DnsOverrideTableSlot {
public:
    // The current table; empty while no override applies.
    [[nodiscard]] std::shared_ptr<DnsOverrideTable> get() const { return table_.load(); }
    // Puts a new empty table in place (create) or removes the table.
    void reset(bool create, DnsOverrideTable::Clock clock = {});

private:
    std::atomic<std::shared_ptr<DnsOverrideTable>> table_;
};
