#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "app/later_deleted.h"
#include "model/initial_data.h"

class AppsRegistry;
class DnsOverride;
class IconCache;
class NetworkMap;
class RemoteBanners;
class RemoteConfig;

// What the network map brings, from its start after the sign-in to the logout; the QObjects are
// children of the application object. Declared in the reverse of the order they go in: the logout
// releases them by letting go of the whole, before the relay client's thread is joined.
struct NetworkMapServices {
    // Asks the application object whether a remote configuration exists: it goes after that.
    LaterDeleted<DnsOverride> dnsOverride;
    // Other threads read it through the published pointer, which the logout takes back first.
    LaterDeleted<RemoteConfig> remoteConfig;
    LaterDeleted<RemoteBanners> remoteBanners;
    // The applications' loading task writes into it: the logout waits for that task first.
    LaterDeleted<IconCache> iconCache;
    // Not owned: the item models keep its applications after the logout, so it stays a child of the
    // application object; the logout only takes its network map from it.
    AppsRegistry* appsRegistry = nullptr;
    std::unordered_map<std::uint32_t, CityInfo> cities;
    // Its queries run on the relay client's thread: it goes first, while that thread still runs.
    std::shared_ptr<NetworkMap> networkMap;
};
