#include "platform/libmorvane/config.h"

#include <mutex>

namespace libmorvane {

namespace {

std::mutex& config_mutex() {
    static std::mutex mutex;
    return mutex;
}

ServiceConfig& stored_config() {
    static ServiceConfig config;
    return config;
}

}  // namespace

void configure(const ServiceConfig& config) {
    std::lock_guard lock(config_mutex());
    stored_config() = config;
}

ServiceConfig current_config() {
    std::lock_guard lock(config_mutex());
    return stored_config();
}

}  // namespace libmorvane
