#pragma once

#include <atomic>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/app.h"
#include "model/countable.h"
#include "model/ip_prefix_set.h"

// The application whose voice-chat traffic the client follows: it can keep one chosen
// destination server and exclude the others. The packet filter's thread reads the
// choice and the excluded servers; the GUI thread writes them.
class Overwatch : public App {
public:
    // One followed voice-chat call, by its Call-ID.
    class VoiceChatSession : public Countable<VoiceChatSession> {
    public:
        enum State { Idle, InviteSent, Established, ByeSent };

        State state = Idle;                        // progress of the call
        std::optional<std::uint32_t> rtp_address;  // the peer's media endpoint, host order
        std::optional<std::uint16_t> rtp_port;     // set together with rtp_address
        std::uint32_t signalling_address = 0;      // where the INVITE went: answers count only from there
    };

    Overwatch(AppInfo info, std::shared_ptr<Datacenters> datacenters, std::optional<AppRules> rules,
              QObject* parent);

    void reset() override;
    // True for UDP to an excluded destination server.
    bool must_drop_connection(const boost::asio::ip::address& remote, std::uint8_t protocol) override;
    // While a server is pinned: the game's SIP requests to port 6250 and its calls' media pass.
    std::optional<Verdict> filter_outbound_packet(const ConnectionInfo& connection,
                                                  std::span<std::uint8_t> payload) override;
    // While a server is pinned: SIP responses of followed calls and their media pass.
    std::optional<Verdict> filter_inbound_packet(const ConnectionInfo& connection,
                                                 std::span<std::uint8_t> payload) override;
    // The followed call, nullptr when there is none (packet thread, tests).
    const VoiceChatSession* voice_chat_session(const std::string& call_id) const;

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
    bool is_media_peer(std::uint32_t address, std::uint16_t port) const;
    // The peer's IPv4 address while a server is pinned, the media check logged; nothing otherwise.
    std::optional<std::uint32_t> followed_peer(const ConnectionInfo& connection, const char* direction) const;
    void register_media_endpoint(const std::string& call_id, VoiceChatSession& call, std::string_view body);

    std::unordered_map<std::string, VoiceChatSession> sessions_;  // the packet thread's alone
};

// The second game of the series: the same handling under its own type.
class Overwatch2 : public Overwatch {
public:
    using Overwatch::Overwatch;
};
