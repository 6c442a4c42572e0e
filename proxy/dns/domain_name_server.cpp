#include "proxy/dns/domain_name_server.h"

#include <exception>

#include "core/log.h"
#include "proxy/dns/flush_dns_cache.h"
#include "proxy/dns/game_redirector.h"

DomainNameServer::DomainNameServer() : DomainNameServer(Options{}) {}

DomainNameServer::DomainNameServer(Options options)
    : options_(std::move(options)), queries_(options_.query_clock) {
    flush_windows_dns_cache();
}

DomainNameServer::~DomainNameServer() {
    // Only reachable with a running thread when the thread itself dropped the last
    // owner after a failed stop; it cannot join itself, so it is let go.
    std::lock_guard lock(thread_mutex_);
    if (resolver_thread_ && resolver_thread_->joinable()) {
        resolver_thread_->detach();
    }
}

std::shared_ptr<domain_name_server::SniffedRecord> DomainNameServer::template_record(
    std::string_view name_template) {
    std::lock_guard lock(tree_mutex_);
    return tree_.add_template(name_template);
}

void DomainNameServer::stop() {
    try {
        if (stop_requested_.exchange(true)) {
            return;
        }
        std::lock_guard thread_lock(thread_mutex_);
        if (!resolver_thread_ || !resolver_thread_->joinable()) {
            return;
        }
        {
            std::lock_guard lock(wake_mutex_);
            wake_event_->set_all();
        }
        {
            // Taken after the request, so a pause that has not yet seen it is already waiting.
            std::lock_guard lock(pause_mutex_);
        }
        pause_stopped_.notify_all();
        if (resolver_thread_->get_id() == std::this_thread::get_id()) {
            throw std::logic_error("the resolver thread cannot join itself");
        }
        resolver_thread_->join();
    } catch (const std::exception& e) {
        if (hasLog()) {
            logError(std::string("Cannot stop DNS-resolver: ") + e.what());
        }
    }
}

std::shared_ptr<domain_name_server::SniffedRecord> DomainNameServer::add_domain_template(
    const std::string& name_template) {
    return template_record(name_template);
}

std::shared_ptr<GameRedirector> DomainNameServer::make_game_redirector(const std::string& owner_name,
                                                                       const std::string& source_template,
                                                                       const std::string& destination_name) {
    return std::make_shared<GameRedirector>(owner_name, source_template, destination_name);
}

void DomainNameServer::start_game_redirector(GameRedirector& redirector) {
    redirector.start(*this);
}

void DomainNameServer::stop_game_redirector(GameRedirector& redirector) {
    redirector.stop();
}
