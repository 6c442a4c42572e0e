#include "platform/nfapi/driver_service.h"

#include <map>
#include <mutex>

namespace nfapi::driver_service {

namespace {

struct Service {
    Status status;
    std::optional<std::uint32_t> start_failure;
    bool query_failure = false;
    int starts = 0;
};

struct Manager {
    std::mutex mutex;
    bool available = true;
    std::map<std::string, Service> services;
};

Manager& manager() {
    static Manager instance;
    return instance;
}

// The system's code for a start refused because the service does not exist.
constexpr std::uint32_t ServiceDoesNotExist = 1060;

}  // namespace

bool manager_available() {
    std::lock_guard lock(manager().mutex);
    return manager().available;
}

bool is_installed(const std::string& name) {
    std::lock_guard lock(manager().mutex);
    return manager().services.count(name) != 0;
}

std::optional<Status> query(const std::string& name) {
    std::lock_guard lock(manager().mutex);
    const auto it = manager().services.find(name);
    if (it == manager().services.end()) {
        return std::nullopt;
    }
    if (it->second.query_failure) {
        it->second.query_failure = false;
        return std::nullopt;
    }
    return it->second.status;
}

std::uint32_t start(const std::string& name) {
    std::lock_guard lock(manager().mutex);
    const auto it = manager().services.find(name);
    if (it == manager().services.end()) {
        return ServiceDoesNotExist;
    }
    ++it->second.starts;
    if (const auto failure = it->second.start_failure) {
        it->second.start_failure.reset();
        return *failure;
    }
    it->second.status.current_state = StateRunning;
    return 0;
}

void set_manager_available(bool available) {
    std::lock_guard lock(manager().mutex);
    manager().available = available;
}

void install(const std::string& name, std::uint32_t state) {
    std::lock_guard lock(manager().mutex);
    Service service;
    service.status.current_state = state;
    manager().services[name] = service;
}

void uninstall(const std::string& name) {
    std::lock_guard lock(manager().mutex);
    manager().services.erase(name);
}

void fail_next_start(const std::string& name, std::uint32_t error_code) {
    std::lock_guard lock(manager().mutex);
    if (const auto it = manager().services.find(name); it != manager().services.end()) {
        it->second.start_failure = error_code;
    }
}

void fail_next_query(const std::string& name) {
    std::lock_guard lock(manager().mutex);
    if (const auto it = manager().services.find(name); it != manager().services.end()) {
        it->second.query_failure = true;
    }
}

int start_count(const std::string& name) {
    std::lock_guard lock(manager().mutex);
    const auto it = manager().services.find(name);
    return it == manager().services.end() ? 0 : it->second.starts;
}

void reset() {
    std::lock_guard lock(manager().mutex);
    manager().available = true;
    manager().services.clear();
}

}  // namespace nfapi::driver_service
