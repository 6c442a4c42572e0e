#include "proxy/dns/dns_resolver.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <cstring>
#include <exception>
#include <limits>

#include "core/log.h"
#include "platform/win/thread_name.h"
#include "proxy/dns/domain_name_server.h"

namespace domain_name_server {

void Event::set() {
    {
        std::lock_guard lock(mutex_);
        signalled_ = true;
    }
    condition_.notify_one();
}

void Event::set_all() {
    {
        std::lock_guard lock(mutex_);
        signalled_ = true;
    }
    condition_.notify_all();
}

void Event::wait_until(std::int64_t deadline, const std::function<std::int64_t()>& now) {
    using Units = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    std::unique_lock lock(mutex_);
    while (!signalled_) {
        if (deadline == std::numeric_limits<std::int64_t>::max()) {
            condition_.wait(lock);
            continue;
        }
        const std::int64_t current = now();
        if (deadline <= current) {
            return;
        }
        condition_.wait_for(lock, Units(deadline - current));
    }
}

}  // namespace domain_name_server

std::optional<std::uint32_t> resolve_ipv4(const std::string& name) {
    try {
        boost::asio::io_context io;
        boost::asio::ip::udp::resolver resolver(io);
        const auto results = resolver.resolve(boost::asio::ip::udp::v4(), name, std::string());
        if (results.empty()) {
            return std::nullopt;
        }
        const auto address = results.begin()->endpoint().address();
        if (!address.is_v4()) {
            return std::nullopt;
        }
        const auto bytes = address.to_v4().to_bytes();
        std::uint32_t network_order = 0;
        std::memcpy(&network_order, bytes.data(), bytes.size());
        return network_order;
    } catch (...) {
        return std::nullopt;
    }
}

std::shared_ptr<domain_name_server::SimpleRecord> DomainNameServer::resolve(const std::string& name) {
    std::call_once(resolver_once_, [this] { start_resolver(); });
    auto record = std::make_shared<domain_name_server::SimpleRecord>(name);
    {
        std::lock_guard lock(pending_mutex_);
        pending_.push_back(record);
    }
    {
        std::lock_guard lock(wake_mutex_);
        wake_event_->set();
    }
    return record;
}

void DomainNameServer::start_resolver() {
    auto self = shared_from_this();  // throws std::bad_weak_ptr when not held by a shared pointer
    std::lock_guard lock(thread_mutex_);
    resolver_thread_.emplace([self = std::move(self)] {
        setCurrentThreadDescription("morvane-resolve");
        self->resolver_loop();
    });
}

void DomainNameServer::resolver_loop() {
    if (hasLog()) {
        logDebug("DNS-resolver started");
    }
    while (!stop_requested_.load()) {
        try {
            resolver_cycle();
        } catch (const std::exception& e) {
            if (hasLog()) {
                logError(std::string("DNS resolver: ") + e.what());
            }
        }
    }
    if (hasLog()) {
        logDebug("DNS-resolver finished");
    }
}

void DomainNameServer::resolver_cycle() {
    std::int64_t deadline = std::numeric_limits<std::int64_t>::max();
    const SimpleRecordPtr record = next_due_record(deadline);
    if (!record) {
        // Only this thread replaces the event, so it may wait on it unlocked; a
        // request or stop given since the examination has set it and ends the wait at once.
        wake_event_->wait_until(deadline, options_.now);
        std::lock_guard lock(wake_mutex_);
        wake_event_ = std::make_shared<Event>();
        return;
    }
    const auto address = options_.lookup(record->name());
    if (!address) {
        std::unique_lock lock(pause_mutex_);
        pause_stopped_.wait_for(lock, options_.failure_pause, [this] { return stop_requested_.load(); });
        return;
    }
    record->set_address(*address, options_.now());
    if (hasLog()) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), &*address, bytes.size());
        logDebug("[DNS] Resolved: " + record->name() + " -> " +
                 boost::asio::ip::address_v4(bytes).to_string());
    }
}

DomainNameServer::SimpleRecordPtr DomainNameServer::next_due_record(std::int64_t& deadline) {
    std::size_t examine = 0;
    {
        std::lock_guard lock(pending_mutex_);
        examine = pending_.size();
    }
    for (; examine > 0; --examine) {
        SimpleRecordPtr record;
        {
            std::lock_guard lock(pending_mutex_);
            if (pending_.empty()) {
                break;
            }
            record = pending_.front().lock();
            if (!record) {
                pending_.pop_front();
                continue;
            }
            pending_.splice(pending_.end(), pending_, pending_.begin());
        }
        const auto state = record->state();
        if (!state.resolved || state.expires_at < options_.now()) {
            return record;
        }
        deadline = std::min(deadline, state.expires_at);
    }
    return nullptr;
}
