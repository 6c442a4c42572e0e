#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "proxy/dns/dns_override_table.h"

class DomainNameServer;
namespace domain_name_server {
class SimpleRecord;
class SniffedRecord;
}  // namespace domain_name_server

// One rule that sends the traffic meant for a domain (a template) to the servers
// of another domain, while the owning application is enabled. The packet path asks
// redirect_address only while is_started() is true.
class GameRedirector {
public:
    GameRedirector(std::string owner_name, std::string source_template, std::string destination_name);
    GameRedirector(const GameRedirector&) = delete;
    GameRedirector& operator=(const GameRedirector&) = delete;

    const std::string& owner_name() const { return owner_name_; }
    const std::string& source_template() const { return source_template_; }
    const std::string& destination_name() const { return destination_name_; }
    // Which source address each redirected flow (target address, application's
    // port) was meant for, so that replies get it back.
    DnsOverrideTable& translations() { return translations_; }

    // Takes the source template's record and queues the destination name for
    // resolving; a start while started does nothing.
    void start(DomainNameServer& server);
    // Clears the started flag; the records stay until the next start.
    void stop() { started_.store(false); }
    bool is_started() const { return started_.load(); }
    // The destination's address (network order) for a source address (network
    // order) sniffed for the template, once the destination is resolved.
    [[nodiscard]] bool redirect_address(std::uint32_t address, std::uint32_t& target) const;

private:
    DnsOverrideTable translations_;
    const std::string owner_name_;
    const std::string source_template_;
    const std::string destination_name_;
    std::atomic<bool> started_{false};
    mutable std::mutex source_mutex_;
    std::shared_ptr<domain_name_server::SniffedRecord> source_;
    mutable std::mutex destination_mutex_;
    std::shared_ptr<domain_name_server::SimpleRecord> destination_;
};
