#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "platform/libmorvane/app_descriptions.h"
#include "platform/libmorvane/auth_response.h"
#include "platform/libmorvane/remote_pings.h"
#include "platform/libmorvane/rsa_public_key.h"
#include "platform/libmorvane/server_descriptions.h"
#include "platform/libmorvane/types.h"
#include "platform/libmorvane/web_service.h"

namespace libmorvane {

// How the user signs in. The alternative's index is its number: 0 none,
// 1 password, 2 encrypted password, 3 Google, 4 Apple, 5 saved token, 6 Discord.
namespace login {
struct Password {
    std::string text;
};
struct EncryptedPassword {
    std::string text;
};
struct GoogleAccessToken {
    std::string token;
};
struct AppleAccessToken {
    std::string token;
};
struct SavedToken {
    std::string token;
};
struct DiscordAccessToken {
    std::string token;
};
}  // namespace login
using LoginMethod =
    std::variant<std::monostate, login::Password, login::EncryptedPassword, login::GoogleAccessToken,
                 login::AppleAccessToken, login::SavedToken, login::DiscordAccessToken>;

// Which tagged servers the service offers: only the named branches, or the named ones besides the untagged.
enum class ServerBranchMode : std::uint8_t { use_only = 0, add = 1 };

// Receivers of the start-time data; each is called on the API's thread during
// start, with the options' user data where it takes one. Null ones are skipped.
struct StartCallbacks {
    void (*on_authentication_response_received)(const AuthenticationResponse&, MORVANE_USER_DATA) = nullptr;
    void (*on_public_key_received)(const std::shared_ptr<RsaPublicKey>&, MORVANE_USER_DATA) = nullptr;
    void (*on_encrypted_password_generated)(const EncryptedPassword&, MORVANE_USER_DATA) = nullptr;
    void (*on_city_received)(const CityDescription&, MORVANE_USER_DATA) = nullptr;
    void (*on_datacenter_received)(const DatacenterDescription&, MORVANE_USER_DATA) = nullptr;
    void (*on_datacenter_bridges_received)(const DatacenterBridgesMap&, MORVANE_USER_DATA) = nullptr;
    void (*on_bridge_server_received)(const BridgeServerDescription&, MORVANE_USER_DATA) = nullptr;
    void (*on_final_server_received)(const FinalServerDescription&, MORVANE_USER_DATA) = nullptr;
    void (*on_ip_groups_received)(const IpGroups&, MORVANE_USER_DATA) = nullptr;
    void (*on_app_received)(const std::shared_ptr<AppDescription>&, MORVANE_USER_DATA) = nullptr;
    void (*on_community_server_received)(const std::shared_ptr<CommunityServerDescription>&,
                                         MORVANE_USER_DATA) = nullptr;
    std::function<void(const PingedWebServices&)> on_webservices_pinged;
    std::function<void(const std::shared_ptr<RemotePings>&)> on_remote_pings_received;
};

// What the client tells the service about itself when it starts.
struct StartupOptions {
    std::string login;
    LoginMethod login_method;
    std::string hardware_fingerprint;
    std::string processor_id;
    std::string language;
    std::string client_version;
    std::string operating_system;
    std::string antivirus;
    std::string firewall;
    std::string user_agent;
    std::string recaptcha_token;
    std::int32_t virtual_machine = 0;
    bool mobile_isp = false;
    StartCallbacks callbacks;
    MORVANE_USER_DATA user_data = nullptr;
    std::set<BridgeServerID> restricted_bridge_ids;
    std::optional<ServerBranchMode> server_branch_mode;
    std::set<std::string> server_branches;
};

}  // namespace libmorvane
