#pragma once

#include <cstdint>
#include <string>

#include "platform/probe_clock/own_probe_mark.h"

namespace nfapi::capture {

// Marks and numbers of the kit's ruleset. Defaults fixed; tests may pick others.
struct RuleSet {
    // SO_MARK of the kit's own sockets and of the client's probes: never held, never captured.
    std::uint32_t kit_mark = probe_clock::kitMark;
    std::uint32_t capture_mark = 0x4d560002;  // packets of flows the kit takes
    std::uint32_t pass_mark = 0x4d560003;     // first packet of a flow the kit leaves alone
    std::uint32_t route_table = 19798;        // policy route of captured packets to lo
    std::uint16_t queue_number = 19798;       // queue of new flows' first packets
    std::uint16_t tcp_port = 0;               // the kit's transparent TCP listeners, 127.0.0.1 and [::1]
    std::uint16_t udp_port = 0;               // the kit's transparent UDP sockets, 127.0.0.1 and [::1]
};

// The name of the kit's own nftables table (family inet) and xtables chain (mangle).
inline constexpr const char* nft_table_name = "morvane_kit";
inline constexpr const char* xtables_chain_name = "MORVANE_KIT";

// Whether the calling thread's network namespace is the host's (the one of process 1);
// true when that cannot be told.
bool in_initial_network_namespace();
// Installs the ruleset in the calling thread's network namespace; refuses in the
// initial one. On any failure removes what it made and says why in *error.
bool install(const RuleSet& rules, std::string* error);
// Removes the ruleset; idempotent, never throws.
void remove(const RuleSet& rules);
// Removes what a killed kit left; call before install.
void remove_stale(const RuleSet& rules);
// What remove does, as shell commands (the programs by their full paths), for a process that
// outlives the kit's.
std::string removal_script(const RuleSet& rules);

}  // namespace nfapi::capture
