#include "proxy/dns/game_redirector.h"

#include "proxy/dns/domain_name_server.h"
#include "proxy/dns/domain_records.h"

GameRedirector::GameRedirector(std::string owner_name, std::string source_template,
                               std::string destination_name)
    : owner_name_(std::move(owner_name)),
      source_template_(std::move(source_template)),
      destination_name_(std::move(destination_name)) {}

void GameRedirector::start(DomainNameServer& server) {
    if (started_.exchange(true)) {
        return;
    }
    auto source = server.template_record(source_template_);
    if (!source) {
        return;
    }
    {
        std::lock_guard lock(source_mutex_);
        source_ = std::move(source);
    }
    auto destination = server.resolve(destination_name_);
    std::lock_guard lock(destination_mutex_);
    destination_ = std::move(destination);
}

bool GameRedirector::redirect_address(std::uint32_t address, std::uint32_t& target) const {
    {
        std::lock_guard lock(source_mutex_);
        if (!source_ || !source_->contains_ipv4(address)) {
            return false;
        }
    }
    domain_name_server::SimpleRecord::State destination;
    {
        std::lock_guard lock(destination_mutex_);
        if (!destination_) {
            return false;
        }
        destination = destination_->state();
    }
    if (!destination.resolved) {
        return false;
    }
    target = destination.address;
    return true;
}
