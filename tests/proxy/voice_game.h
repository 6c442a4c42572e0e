#pragma once

#include <memory>
#include <string>

#include "model/app_info.h"
#include "model/app_rules.h"
#include "model/overwatch.h"

namespace voice_testing {

// The voice-chat game of "overwatch.exe" (application 33), enabled with Europe
// (203.0.113.0/24) pinned, so that the other region, `excluded` (a prefix), is excluded.
inline std::unique_ptr<Overwatch> pinned_voice_game(const std::string& excluded) {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 33;
    description->name = "Voice game";
    description->allowed_final_servers = {1};
    description->supports_udp = true;
    const QString rules = QStringLiteral(
                              "proxify udp { file: overwatch.exe; }\n"
                              "forceregion udp { alias: eu; name: Europe; remote_ip: 203.0.113.0/24; }\n"
                              "forceregion udp { alias: na; name: America; remote_ip: %1; }\n")
                              .arg(QString::fromStdString(excluded));
    auto game = std::make_unique<Overwatch>(make_app_info(description, Datacenters()),
                                            std::make_shared<Datacenters>(),
                                            parse_app_rules(33, rules, nullptr, nullptr), nullptr);
    game->switch_to_static_fs(1);
    game->enable();
    game->set_specific_ds(0);
    return game;
}

}  // namespace voice_testing
