#include "app/app_status.h"

const char* appStateName(AppStatus status) {
    switch (status) {
        case AppStatus::initialized:
            return "initialized";
        case AppStatus::started:
            return "started";
        case AppStatus::login:
            return "login";
        case AppStatus::loading_apps:
            return "loading_apps";
        case AppStatus::discover_network_interfaces:
            return "discover_network_interfaces";
        case AppStatus::network_map:
            return "network_map";
        case AppStatus::waiting_remote_config:
            return "waiting_remote_config";
        case AppStatus::running:
            return "running";
        case AppStatus::do_logout:
            return "do_logout";
        case AppStatus::logout:
            return "logout";
    }
    return "unknown";
}
