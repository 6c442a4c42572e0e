#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/nfapi/capture_rules.h"

// The kit's Linux backend: real processes' TCP connections and UDP sockets in
// this network namespace, taken by the kit's ruleset (a decision on each new
// flow, then transparent listeners), offered to the handler and carried on by
// the kit's own sockets.

namespace nfapi::capture {

struct Options {
    RuleSet rules;
    // A UDP socket not heard from for this long counts as closed.
    std::chrono::milliseconds udp_idle{std::chrono::seconds(120)};
    // How often the kit looks whether the processes' UDP sockets still exist.
    std::chrono::milliseconds udp_check{std::chrono::seconds(1)};
    // How long a connect onward may take before the process's connection is reset.
    std::chrono::milliseconds connect_timeout{std::chrono::seconds(10)};
};

// The next nf_init captures real processes with these options instead of
// serving the simulated socket layer.
void use_real_backend(const Options& options);
// The next nf_init serves the simulated socket layer again.
void use_simulation();
// The options of the real backend, when it is chosen.
std::optional<Options> real_backend();
// Why the last nf_init could not start the real backend; empty after a start.
std::string last_error();

// Kept by nf_init for last_error.
void set_last_error(const std::string& error);

}  // namespace nfapi::capture
