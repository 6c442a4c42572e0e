#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

struct ConnectionInfo;

// The DNS queries this machine sent that still wait for their answer, so that
// only an answer to one of them is believed: same server address and port, same
// local address and port, same transaction id and the same question. Each query
// is answered once; unanswered queries are forgotten after Lifetime, and the
// oldest go first when MaxPending are waiting. Safe for several packet threads.
class DnsQueryTracker {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::size_t MaxPending = 4096;
    static constexpr std::chrono::seconds Lifetime{15};

    // The clock defaults to the steady clock; tests hand in their own.
    explicit DnsQueryTracker(Clock clock = {});

    // An outbound query of the connection, with its id and question section.
    void remember(const ConnectionInfo& connection, std::uint16_t id, std::span<const std::uint8_t> question);
    // True for the first answer of a remembered query, which is then forgotten.
    [[nodiscard]] bool take(const ConnectionInfo& connection, std::uint16_t id,
                            std::span<const std::uint8_t> question);
    [[nodiscard]] std::size_t size() const;

private:
    struct Key {
        std::array<std::uint8_t, 16> local_address{};  // IPv4 as IPv4-mapped IPv6
        std::array<std::uint8_t, 16> remote_address{};
        std::uint16_t local_port = 0;
        std::uint16_t remote_port = 0;
        std::uint16_t id = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Pending {
        Key key;
        std::string question;
        std::chrono::steady_clock::time_point sent;
    };
    using Order = std::list<Pending>;

    static Key key_of(const ConnectionInfo& connection, std::uint16_t id);
    void forget(Order::iterator pending);
    void drop_expired(std::chrono::steady_clock::time_point now);

    Clock clock_;
    mutable std::mutex mutex_;
    Order order_;  // oldest first
    std::unordered_multimap<Key, Order::iterator, KeyHash> index_;
};
