#pragma once

#include "platform/nfapi/kit.h"

namespace nfapi::detail {

// Whether the rule selects the subject: every non-zero field of the rule must
// agree (direction by its bits, process name by file name in any letter case).
bool rule_matches(const NF_RULE_EX& rule, const RuleSubject& subject);
// As rule_matches, with the process name left out: whether the rule could select the subject
// for some process.
bool rule_matches_any_process(const NF_RULE_EX& rule, const RuleSubject& subject);

// A copy of an IP packet as the simulated machine would carry the payload
// (checksums left zero); outbound packets go from local to remote.
std::vector<char> build_ip_packet(bool outbound, int protocol, const SocketAddress& local,
                                  const SocketAddress& remote, const void* payload, std::size_t length);

}  // namespace nfapi::detail
