/*
 * Answers questions about a parsed rule: whether a port falls in its spans, how many bridges its
 * via clauses ask for, and what its kind is called in logs.
 */
#include "model/proxy_rule.h"

#include <algorithm>

bool PortSpan::covers(std::uint16_t port) const {
    // With 80 to 90 except 85, port 90 is covered and 85 is not.
    return from <= port && port <= to && std::find(except.begin(), except.end(), port) == except.end();
}

// An empty list matches no port, so a caller that reads it as "no restriction" must test for that
// first.
bool ports_match(const std::vector<PortSpan>& spans, std::uint16_t port) {
    return std::any_of(spans.begin(), spans.end(),
                       [port](const PortSpan& span) { return span.covers(port); });
}

std::uint8_t ProxyRule::bridges_total() const {
    unsigned total = 0;
    if (via.tcp) {
        total += via.tcp_count;
    }
    if (via.udp) {
        total += via.udp_count;
    }
    if (via.icmp) {
        total += via.icmp_count;
    }
    // The cast keeps the low 8 bits: 200 + 100 would come out as 44.
    return static_cast<std::uint8_t>(total);
}

const char* rule_kind_name(const ProxyRule& rule) {
    return rule_kind_name(rule.kind);
}

const char* rule_kind_name(ProxyRule::Kind kind) {
    switch (kind) {
        case ProxyRule::Kind::Default:
            return "default";
        case ProxyRule::Kind::Define:
            return "define";
        case ProxyRule::Kind::Proxify:
            return "proxify";
        case ProxyRule::Kind::Drop:
            return "drop";
        case ProxyRule::Kind::Pass:
            return "pass";
        case ProxyRule::Kind::Redirect:
            return "redirect";
        case ProxyRule::Kind::LogConnection:
            return "log_conn";
        case ProxyRule::Kind::LogError:
            return "log_err";
        // ForceRegion and Unknown both end here.
        default:
            return "unknown";
    }
}
