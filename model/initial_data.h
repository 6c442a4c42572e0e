#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/user_location.h"
#include "model/app_info.h"
#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "model/server_records.h"
#include "platform/libmorvane/app_descriptions.h"
#include "platform/libmorvane/auth_response.h"

// One city of the service; a datacenter names its city by id.
struct CityInfo {
    std::uint32_t id = 0;
    QString name;
    std::uint8_t continent = 0;
    QString countryCode;  // upper case, empty when unknown
};

// What the relay library's start delivers after sign-in, gathered by its callbacks and
// handed from sign-in to the network map and the applications.
struct InitialData {
    Q_GADGET
public:
    // Copies the service's answer to the sign-in into the fields up to ispContractImageUrl.
    void setAuthenticationResponse(const libmorvane::AuthenticationResponse& response);

    QString authError;  // the service's error identifier; empty when it accepted the sign-in
    std::optional<std::uint32_t> userId;
    QString email;
    UserLocation location;
    QString loginReply;  // the web service's whole reply; holds the account's token
    QString sessionId;
    std::optional<libmorvane::PingRule> initialPingRule;
    QString ispContractName;
    QString ispContractImageUrl;
    std::unordered_map<std::uint32_t, CityInfo> cities;
    std::vector<AppInfo> apps;  // in the service's order
    std::vector<std::shared_ptr<const libmorvane::CommunityServerDescription>> community_servers;
    std::shared_ptr<Datacenters> datacenters = std::make_shared<Datacenters>();
    std::shared_ptr<IpGroupMap> ip_groups = std::make_shared<IpGroupMap>();
    std::vector<BridgeServerDescription> bridge_servers;
    std::vector<FinalServer> final_servers;
};

Q_DECLARE_METATYPE(QSharedPointer<InitialData>)
