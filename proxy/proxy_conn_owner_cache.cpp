#include "proxy/proxy_conn_owner_cache.h"

#include <atomic>
#include <boost/asio/ip/bad_address_cast.hpp>
#include <ctime>
#include <cwctype>
#include <exception>
#include <locale>
#include <vector>

#include "core/log.h"
#include "platform/win/processes.h"
#include "platform/win/socket_tables.h"
#include "proxy/ip_protocols.h"

using socket_tables::ModuleAnswer;
using socket_tables::Protocol;
using socket_tables::SocketRow;
namespace ip = boost::asio::ip;

namespace {

std::string narrow(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        out.push_back(static_cast<char>(c & 0xff));
    }
    return out;
}

std::wstring lower(std::wstring text) {
    const std::locale locale;
    for (wchar_t& c : text) {
        c = std::tolower(c, locale);
    }
    return text;
}

// An IPv4 address as a dual-stack socket of the IPv6 table shows it.
ip::address mapped(const ip::address& address) {
    return address.is_v4() ? ip::address(ip::make_address_v6(ip::v4_mapped, address.to_v4())) : address;
}

bool unspecified(const ip::address& address) {
    return address.is_unspecified();
}

bool matches(std::uint32_t protocol, const SocketRow& row, const ip::address& local, std::uint16_t local_port,
             const ip::address& remote, std::uint16_t remote_port) {
    if (row.local_port != local_port) {
        return false;
    }
    const auto same = [](const ip::address& a, const ip::address& b) {
        // Scope ids are not compared.
        if (a.is_v6() && b.is_v6()) {
            return a.to_v6().to_bytes() == b.to_v6().to_bytes();
        }
        return a == b;
    };
    if (protocol == ProtocolTcp) {
        return same(row.local_address, local) && row.remote_port == remote_port &&
               same(row.remote_address, remote);
    }
    return unspecified(row.local_address) || same(row.local_address, local);
}

// The steady clock's reading to the system's tick: entries live for seconds, and the clock is read
// for every captured frame, where a precise reading costs several times as much.
std::chrono::steady_clock::time_point coarse_now() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now{};
    if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0) {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
    }
#endif
    return std::chrono::steady_clock::now();
}

// Each cache's number, so that a thread's last answer is never taken from another cache, not even
// from one made where a destroyed one was.
std::atomic<std::uint64_t> next_instance{1};

}  // namespace

struct ProxyConnOwnerCache::LastLookup {
    std::uint64_t cache = 0;
    ConnectionInfo connection;
    std::shared_ptr<ProxyConnOwner> owner;
};

ProxyConnOwnerCache::ProxyConnOwnerCache() : ProxyConnOwnerCache(socket_tables::systemSocketTables()) {}

ProxyConnOwnerCache::ProxyConnOwnerCache(std::shared_ptr<socket_tables::SocketTables> tables, Clock clock,
                                         std::size_t max_owners, std::size_t max_names)
    : instance_(next_instance.fetch_add(1)),
      own_process_id_(currentProcessId()),
      tables_(std::move(tables)),
      clock_(clock ? std::move(clock) : Clock(coarse_now)),
      max_owners_(max_owners),
      max_names_(max_names) {}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::lookup(const ConnectionInfo& connection) {
    // Frames come in runs of one connection: the last answer this thread had from this cache is
    // the table's own answer as long as it is fresh, since a fresh entry is never replaced.
    thread_local LastLookup last;
    const auto now = clock_();
    if (last.cache == instance_ && last.owner && last.connection == connection &&
        is_fresh(connection, *last.owner, now)) {
        return last.owner;
    }
    {
        std::lock_guard lock(mutex_);
        const auto found = owners_.find(connection);
        if (found != owners_.end() && found->second && is_fresh(connection, *found->second, now)) {
            last = {instance_, connection, found->second};
            return found->second;
        }
    }
    // The system tables are read outside the lock; two threads that miss at
    // once both read, and the later answer stays.
    auto owner = fetch_owner(connection);
    std::lock_guard lock(mutex_);
    const auto fetched = clock_();
    if (owners_.size() >= max_owners_ && owners_.count(connection) == 0) {
        make_room(fetched);
    }
    owners_.insert_or_assign(connection, owner);
    last = {instance_, connection, owner};
    return owner;
}

bool ProxyConnOwnerCache::is_fresh(const ConnectionInfo& connection, const ProxyConnOwner& owner,
                                   std::chrono::steady_clock::time_point now) const {
    const auto age = now - owner.created_at;
    if (connection.protocol == ProtocolTcp) {
        return age < std::chrono::seconds(1);
    }
    if (connection.protocol == ProtocolUdp) {
        return age < std::chrono::seconds(3);
    }
    return false;
}

// Entries that are no longer fresh go first; when all are fresh the table starts over.
void ProxyConnOwnerCache::make_room(std::chrono::steady_clock::time_point now) {
    std::erase_if(owners_, [&](const auto& entry) {
        return !entry.second || !is_fresh(entry.first, *entry.second, now);
    });
    if (owners_.size() >= max_owners_) {
        owners_.clear();
    }
}

std::size_t ProxyConnOwnerCache::owner_count() const {
    std::lock_guard lock(mutex_);
    return owners_.size();
}

bool ProxyConnOwnerCache::find_row(const ConnectionInfo& connection, SocketRow& row) {
    const Protocol protocol = connection.protocol == ProtocolTcp ? Protocol::Tcp : Protocol::Udp;
    const bool ipv6 = connection.remote_address.is_v6();
    std::vector<SocketRow> rows;
    if (const int error = tables_->read(protocol, ipv6, rows); error != 0) {
        if (hasLog()) {
            logError("[Proxy] Cannot get system TCP/UDP-table: returned " + std::to_string(error));
        }
        return false;
    }
    for (const SocketRow& candidate : rows) {
        if (matches(connection.protocol, candidate, connection.local_address, connection.local_port,
                    connection.remote_address, connection.remote_port)) {
            row = candidate;
            return true;
        }
    }
    if (ipv6) {
        return false;
    }
    // A dual-stack socket of the program shows its IPv4 connection in the IPv6 table.
    if (tables_->read(protocol, true, rows) != 0) {
        return false;
    }
    const ip::address local = mapped(connection.local_address);
    const ip::address remote = mapped(connection.remote_address);
    for (const SocketRow& candidate : rows) {
        if (matches(connection.protocol, candidate, local, connection.local_port, remote,
                    connection.remote_port)) {
            row = candidate;
            return true;
        }
    }
    return false;
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::fetch_owner(const ConnectionInfo& connection) {
    if (connection.local_address.is_v4() != connection.remote_address.is_v4()) {
        throw ip::bad_address_cast();
    }
    if (connection.protocol != ProtocolTcp && connection.protocol != ProtocolUdp) {
        if (hasLog()) {
            logError("[Proxy] Undefined transport layer protocol");
        }
        return nullptr;
    }
    SocketRow row;
    if (!find_row(connection, row)) {
        return nullptr;
    }
    auto owner = std::make_shared<ProxyConnOwner>();
    owner->process_id = tables_->owner_of(row.inode);
    owner->created_at = clock_();
    if (owner->process_id == own_process_id_ || owner->process_id == 0) {
        return owner;
    }
    const std::wstring name = module_name(owner->process_id);
    if (!name.empty()) {
        owner->process_file_name = lower(name);
    }
    return owner;
}

std::wstring ProxyConnOwnerCache::module_name(std::uint32_t process_id) {
    std::wstring name;
    const ModuleAnswer answer = tables_->module_name(process_id, name);
    if (answer == ModuleAnswer::AccessDenied) {
        std::lock_guard lock(mutex_);
        if (const auto known = name_history_.find(process_id); known != name_history_.end()) {
            name = known->second;
            if (hasLog()) {
                logDebug("[Proxy] Access to process {} is denied, used module name from history: {}",
                         process_id, narrow(name));
            }
        }
    } else if (answer != ModuleAnswer::Found) {
        name.clear();
    }
    if (name.empty()) {
        name = process_name(process_id);
    }
    if (name.empty()) {
        return name;
    }
    std::lock_guard lock(mutex_);
    if (name_history_.size() >= max_names_ && name_history_.count(process_id) == 0) {
        name_history_.clear();
    }
    name_history_.insert_or_assign(process_id, name);
    return name;
}

std::wstring ProxyConnOwnerCache::process_name(std::uint32_t process_id) {
    try {
        return getProcessName(process_id);
    } catch (const std::exception&) {
        if (hasLog()) {
            logError("Exception while getting module name");
        }
        return {};
    }
}
