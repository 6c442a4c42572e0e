#pragma once

#include <atomic>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "model/app.h"
#include "model/countable.h"
#include "model/ip_prefix_set.h"

// The application whose voice-chat traffic the client follows: it can keep one chosen
// destination server and exclude the others. The packet filter's thread reads the
// choice and the excluded servers; the GUI thread writes them.
class Overwatch : public App {
public:
    // One followed voice-chat session.
    class VoiceChatSession : public Countable<VoiceChatSession> {};

    Overwatch(AppInfo info, std::shared_ptr<Datacenters> datacenters, std::optional<AppRules> rules,
              QObject* parent);

    void reset() override;

    bool use_specific_ds() const { return use_specific_ds_.load(); }
    QString specific_ds_alias() const;
    // True when the address belongs to an excluded destination server.
    bool is_excluded_server(const boost::asio::ip::address& address) const;
    // Pins the index-th destination server (ForceRegion rule, in rule order) and excludes the
    // others (stored). False, with nothing changed, when there is no such server with an alias.
    // A server without an alias while none is stored is accepted and changes nothing.
    bool set_specific_ds(std::uint64_t index);
    // Stops using a chosen destination server: nothing is excluded any more (stored).
    void clear_specific_ds();
    // Takes the given set as the excluded servers in one exchange; the old set leaves with the argument.
    void replace_excluded_servers(IpPrefixSet& servers);

protected:
    // Takes the stored values of the two properties back.
    void on_property_loaded(const QString& name, const QVariant& value);

private:
    static constexpr const char* UseSpecificDsProperty = "use_specific_ds";
    static constexpr const char* SpecificDsAliasProperty = "specific_ds_alias";

    std::atomic<bool> use_specific_ds_{false};
    mutable std::shared_mutex alias_lock_;
    QString specific_ds_alias_;
    mutable std::shared_mutex excluded_lock_;
    IpPrefixSet excluded_servers_;
    std::unordered_map<std::string, VoiceChatSession> sessions_;
};

// The second game of the series: the same handling under its own type.
class Overwatch2 : public Overwatch {
public:
    using Overwatch::Overwatch;
};
