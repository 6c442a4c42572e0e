#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "model/proxy_rule.h"

// What a new connection shows the conditions that never change after parsing.
struct RuleQuery {
    std::uint32_t protocol = 0;
    std::uint16_t remote_port = 0;
    std::uint16_t local_port = 0;
    // The address asked of the rules' remote_ip sets; none where that check is skipped.
    std::optional<boost::asio::ip::address> remote;
};

// Rule positions that hold a key, over ranges of keys: each rule is either
// confined to its ranges or admits every key.
template <class Key>
class RuleRanges {
public:
    void add(std::uint32_t rule, Key low, Key high) { ranges_.push_back({low, high, rule}); }
    void add_unconstrained(std::uint32_t rule) { unconstrained_.push_back(rule); }
    // Splits the keys into spans that every range covers wholly or not at all.
    void build();
    // The confined rules admitting the key (in list order) and those admitting every key;
    // none when the index grew too large to keep (every rule is then a candidate).
    std::optional<std::pair<std::span<const std::uint32_t>, std::span<const std::uint32_t>>> lookup(
        Key key) const;

private:
    struct Range {
        Key low;
        Key high;
        std::uint32_t rule;
    };
    std::vector<Range> ranges_;
    std::vector<Key> starts_;             // the first key of each span, ascending, from 0
    std::vector<std::uint32_t> offsets_;  // span i's rules: entries_[offsets_[i] .. offsets_[i + 1])
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> unconstrained_;
    bool usable_ = true;
};

// The rule positions of one list that a connection can match at all, judged by
// protocol, port spans and address prefixes with one lookup each, so that a
// decision costs about the same with a thousand rules as with ten. Every rule
// the plain scan would match is among the candidates; the caller still checks
// each candidate in full, in list order.
class ProxyRuleIndex {
public:
    explicit ProxyRuleIndex(const ProxyRules& rules);

    // Calls matches(position) for the candidates in list order until it returns
    // true; gives that position, or none.
    template <class Matches>
    std::optional<std::size_t> find_first(const RuleQuery& query, Matches&& matches) const {
        const auto [confined, every] = candidates(query);
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < confined.size() || j < every.size()) {
            const bool from_confined = j == every.size() || (i < confined.size() && confined[i] < every[j]);
            const std::uint32_t position = from_confined ? confined[i++] : every[j++];
            if (matches(static_cast<std::size_t>(position))) {
                return position;
            }
        }
        return std::nullopt;
    }

    // The index of the list, made on first use and kept while the list lives; safe from any thread.
    static std::shared_ptr<const ProxyRuleIndex> of(const std::shared_ptr<ProxyRules>& rules);

private:
    using Span = std::span<const std::uint32_t>;
    // The index kept for the list in the table shared by every thread.
    static std::shared_ptr<const ProxyRuleIndex> shared_index(const std::shared_ptr<ProxyRules>& rules);
    // The two sorted lists of the narrowest condition for the query.
    std::pair<Span, Span> candidates(const RuleQuery& query) const;

    RuleRanges<std::uint32_t> protocols_;
    RuleRanges<std::uint32_t> remote_ports_;
    RuleRanges<std::uint32_t> local_ports_;
    RuleRanges<std::uint32_t> ipv4_;
    RuleRanges<unsigned __int128> ipv6_;
    std::vector<std::uint32_t> all_;  // every rule a scan would try
};
