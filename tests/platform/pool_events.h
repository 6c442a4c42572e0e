#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/libmorvane/bridge_pool.h"
#include "platform/libmorvane/bridge_pool_socket.h"

namespace testing_support {

// A game's connection to the address and port, relayed over one TCP route or two UDP routes to the
// final server (Frankfurt, static, unless told).
libmorvane::CreateConnectionArgs argsFor(std::uint8_t protocol, const char* address, std::uint16_t port,
                                         libmorvane::FinalServerSelection selection = {
                                             301, libmorvane::fs_static});

// Records what the library reports about bridge pools through its callback
// globals, which it installs for its lifetime (one recorder at a time).
class PoolEvents {
public:
    struct Pool {
        std::vector<std::string>
            events;  // "rejected", "fin", "buffer:0", "buffer:1", "close_initiated", "closed"
        std::string rejection;
        std::string received;
        std::size_t pings = 0;
        int lowest_ping = -1;   // milliseconds; -1 before the first
        int highest_ping = -1;  // milliseconds; -1 before the first
    };
    // Kept without owning the socket or its pool, so that their end can be seen.
    struct Socket {
        std::uint32_t pool_id = 0;
        std::uint32_t protocol = 0;
        libmorvane::BridgeServerID first_bridge = 0;
        libmorvane::BridgeServerID second_bridge = 0;
        const libmorvane::BridgePoolSocket* address = nullptr;
        std::weak_ptr<libmorvane::BridgePoolSocket> socket;
        std::size_t round_trips = 0;
        bool closed = false;
        bool deleted = false;
    };

    PoolEvents();
    ~PoolEvents();
    PoolEvents(const PoolEvents&) = delete;
    PoolEvents& operator=(const PoolEvents&) = delete;

    // A copy of what was recorded of the pool so far.
    Pool pool(std::uint32_t id) const;
    std::vector<Socket> sockets_of(std::uint32_t pool_id) const;
    // Waits until the predicate holds for the pool's record; false after the limit.
    bool wait(std::uint32_t id, const std::function<bool(const Pool&)>& predicate,
              std::chrono::seconds limit = std::chrono::seconds(20)) const;
    bool wait_for_event(std::uint32_t id, const std::string& event) const;

    // Runs on the library's thread for every payload, after it was recorded.
    std::function<void(libmorvane::BridgePool&, const char*, std::size_t)> on_payload;

private:
    static PoolEvents* instance_;
    void add(std::uint32_t id, const std::function<void(Pool&)>& change);
    void change_socket(const libmorvane::BridgePoolSocket* socket,
                       const std::function<void(Socket&)>& change);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::uint32_t, Pool> pools_;
    std::vector<Socket> sockets_;
};

}  // namespace testing_support
