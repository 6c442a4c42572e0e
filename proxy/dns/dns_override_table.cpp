#include "proxy/dns/dns_override_table.h"

#include <utility>

namespace {

std::uint64_t table_key(std::uint32_t redirected_address, std::uint16_t client_port) {
    return (static_cast<std::uint64_t>(redirected_address) << 16) | client_port;
}

}  // namespace

DnsOverrideTable::DnsOverrideTable(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })),
      last_purge_(clock_()) {}

void DnsOverrideTable::add(std::uint32_t requested_address, std::uint16_t client_port,
                           std::uint32_t redirected_address) {
    const auto now = clock_();
    std::lock_guard lock(mutex_);
    purge_expired_locked(now);
    entries_.insert_or_assign(table_key(redirected_address, client_port), Entry{requested_address, now});
}

std::optional<std::uint32_t> DnsOverrideTable::find(std::uint32_t redirected_address,
                                                    std::uint16_t client_port) {
    const auto now = clock_();
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(table_key(redirected_address, client_port));
    if (it == entries_.end())
        return std::nullopt;
    it->second.last_use = now;
    return it->second.requested_address;
}

void DnsOverrideTable::purge_expired() {
    const auto now = clock_();
    std::lock_guard lock(mutex_);
    purge_expired_locked(now);
}

std::size_t DnsOverrideTable::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void DnsOverrideTable::purge_expired_locked(std::chrono::steady_clock::time_point now) {
    if (now - last_purge_ < purge_interval)
        return;
    last_purge_ = now;
    std::erase_if(entries_, [now](const auto& item) { return now - item.second.last_use > entry_lifetime; });
}

void DnsOverrideTableSlot::reset(bool create, DnsOverrideTable::Clock clock) {
    table_.store(create ? std::make_shared<DnsOverrideTable>(std::move(clock)) : nullptr);
}
