#pragma once

#include <memory>
#include <string>

// The packet path's types, held here by shared pointer only.
namespace domain_name_server {
class SniffedRecord;
}
class GameRedirector;

// What the games model asks of the sign-in's domain-name server: the records of the
// domain names named in rules, and the redirectors of the rules that send one domain's
// traffic to another. The packet path implements it.
class DomainNameService {
public:
    virtual ~DomainNameService() = default;

    // The record of the addresses learnt for names matching the template; null when refused.
    virtual std::shared_ptr<domain_name_server::SniffedRecord> add_domain_template(
        const std::string& name_template) = 0;
    // A new, stopped redirector of the source template's traffic to the destination name.
    virtual std::shared_ptr<GameRedirector> make_game_redirector(const std::string& owner_name,
                                                                 const std::string& source_template,
                                                                 const std::string& destination_name) = 0;
    // Starts the redirector; a start while it runs does nothing.
    virtual void start_game_redirector(GameRedirector& redirector) = 0;
    // Stops the redirector; its records stay.
    virtual void stop_game_redirector(GameRedirector& redirector) = 0;
};
