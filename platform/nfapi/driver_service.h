#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The system service that runs the kit's driver, as the service manager sees
// it. Nothing is installed until a test (or a set-up) says so; the kit's
// nf_init succeeds only while the service of its driver name is running.

namespace nfapi::driver_service {

constexpr std::uint32_t StateStopped = 1;
constexpr std::uint32_t StateRunning = 4;

struct Status {
    std::uint32_t current_state = StateStopped;
    std::uint32_t service_exit_code = 0;
    std::uint32_t win32_exit_code = 0;
};

// Whether the service manager can be opened.
bool manager_available();
bool is_installed(const std::string& name);
// The service's status; empty when it is missing or the query fails.
std::optional<Status> query(const std::string& name);
// Starts the service: 0, or the system error code of the refusal.
std::uint32_t start(const std::string& name);

// Control for tests.
void set_manager_available(bool available);
void install(const std::string& name, std::uint32_t state = StateStopped);
void uninstall(const std::string& name);
// The next start of the service fails with the code.
void fail_next_start(const std::string& name, std::uint32_t error_code);
// The next status query of the service fails.
void fail_next_query(const std::string& name);
// How many times the service was started.
int start_count(const std::string& name);
// Nothing installed, the manager available, no failure pending.
void reset();

}  // namespace nfapi::driver_service
