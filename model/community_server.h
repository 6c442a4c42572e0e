#pragma once

#include <memory>

#include "model/app_rules.h"
#include "platform/libmorvane/app_descriptions.h"

class App;

// A game server run by another operator for one application: the library's
// description copied as it is, the server's parsed rules and the application
// it was attached to. Shared by the registry, its application and the models.
struct CommunityServer : libmorvane::CommunityServerDescription {
    explicit CommunityServer(const libmorvane::CommunityServerDescription& description)
        : libmorvane::CommunityServerDescription(description) {}

    std::shared_ptr<AppRules> rules;  // set before the server is attached
    App* owner = nullptr;             // set once, by App::add_community_server
};
