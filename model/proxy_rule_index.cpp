#include "model/proxy_rule_index.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace {

// Past this many entries a condition's spans are not kept: nested ranges over
// thousands of rules would otherwise cost more memory than the scan saves.
constexpr std::size_t EntryLimit = std::size_t{1} << 22;

// The largest key (std::numeric_limits knows no 128-bit integers in strict mode).
template <class Key>
constexpr Key max_key = static_cast<Key>(~Key{0});

template <class Key>
Key key_of(const std::uint8_t* bytes, std::size_t size) {
    Key key = 0;
    for (std::size_t i = 0; i < size; ++i) {
        key = static_cast<Key>((key << 8) | bytes[i]);
    }
    return key;
}

// The addresses a prefix covers; the bits behind its length do not count.
template <class Key>
std::pair<Key, Key> prefix_range(const std::uint8_t* bytes, int length) {
    constexpr int Bits = static_cast<int>(sizeof(Key) * 8);
    const Key address = key_of<Key>(bytes, sizeof(Key));
    if (length <= 0) {
        return {0, max_key<Key>};
    }
    const Key host = length >= Bits ? Key{0} : static_cast<Key>(max_key<Key> >> length);
    return {static_cast<Key>(address & ~host), static_cast<Key>(address | host)};
}

void add_port_spans(RuleRanges<std::uint32_t>& index, std::uint32_t rule,
                    const std::vector<PortSpan>* spans) {
    if (!spans || spans->empty()) {
        index.add_unconstrained(rule);
        return;
    }
    for (const PortSpan& span : *spans) {
        if (span.from <= span.to) {
            index.add(rule, span.from, span.to);  // the exceptions are left to the full check
        }
    }
}

}  // namespace

template <class Key>
void RuleRanges<Key>::build() {
    starts_ = {Key{0}};
    for (const Range& range : ranges_) {
        starts_.push_back(range.low);
        if (range.high != max_key<Key>) {
            starts_.push_back(static_cast<Key>(range.high + 1));
        }
    }
    std::sort(starts_.begin(), starts_.end());
    starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
    std::vector<std::vector<std::uint32_t>> spans(starts_.size());
    std::size_t total = 0;
    // Ranges were added in list order, so every span's rules come out sorted.
    for (const Range& range : ranges_) {
        const auto first = std::lower_bound(starts_.begin(), starts_.end(), range.low) - starts_.begin();
        const auto last = std::upper_bound(starts_.begin(), starts_.end(), range.high) - starts_.begin();
        for (auto i = first; i < last; ++i) {
            auto& rules = spans[static_cast<std::size_t>(i)];
            if (rules.empty() || rules.back() != range.rule) {
                rules.push_back(range.rule);
                if (++total > EntryLimit) {
                    usable_ = false;
                    ranges_.clear();
                    starts_.clear();
                    return;
                }
            }
        }
    }
    offsets_.reserve(spans.size() + 1);
    entries_.reserve(total);
    offsets_.push_back(0);
    for (const auto& rules : spans) {
        entries_.insert(entries_.end(), rules.begin(), rules.end());
        offsets_.push_back(static_cast<std::uint32_t>(entries_.size()));
    }
    ranges_.clear();
    ranges_.shrink_to_fit();
}

template <class Key>
std::optional<std::pair<std::span<const std::uint32_t>, std::span<const std::uint32_t>>>
RuleRanges<Key>::lookup(Key key) const {
    if (!usable_) {
        return std::nullopt;
    }
    const auto span =
        static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), key) - starts_.begin() - 1);
    const std::span<const std::uint32_t> confined(entries_.data() + offsets_[span],
                                                  offsets_[span + 1] - offsets_[span]);
    return std::pair{confined, std::span<const std::uint32_t>(unconstrained_)};
}

template class RuleRanges<std::uint32_t>;
template class RuleRanges<unsigned __int128>;

ProxyRuleIndex::ProxyRuleIndex(const ProxyRules& rules) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const ProxyRule* rule = rules[i].get();
        if (!rule || rule->kind == ProxyRule::Kind::LogError) {
            continue;  // the scan never matches these
        }
        const auto position = static_cast<std::uint32_t>(i);
        all_.push_back(position);
        if (rule->has_protocol) {
            protocols_.add(position, rule->protocol, rule->protocol);
        } else {
            protocols_.add_unconstrained(position);
        }
        add_port_spans(remote_ports_, position, &rule->remote_ports);
        add_port_spans(local_ports_, position, rule->local_ports ? &*rule->local_ports : nullptr);
        // An empty set never gains a prefix once the rule is made; a set with prefixes never loses them.
        if (!rule->remote_ip || rule->remote_ip->isEmpty()) {
            ipv4_.add_unconstrained(position);
            ipv6_.add_unconstrained(position);
            continue;
        }
        rule->remote_ip->visitPrefixes([&](int family, const std::uint8_t* bytes, int length) {
            if (family == 4) {
                const auto [low, high] = prefix_range<std::uint32_t>(bytes, length);
                ipv4_.add(position, low, high);
            } else {
                const auto [low, high] = prefix_range<unsigned __int128>(bytes, length);
                ipv6_.add(position, low, high);
            }
        });
    }
    protocols_.build();
    remote_ports_.build();
    local_ports_.build();
    ipv4_.build();
    ipv6_.build();
}

std::pair<ProxyRuleIndex::Span, ProxyRuleIndex::Span> ProxyRuleIndex::candidates(
    const RuleQuery& query) const {
    std::pair<Span, Span> best{Span(all_), Span()};
    auto narrow = [&](const auto& found) {
        if (found && found->first.size() + found->second.size() < best.first.size() + best.second.size()) {
            best = *found;
        }
    };
    narrow(protocols_.lookup(query.protocol));
    narrow(remote_ports_.lookup(query.remote_port));
    narrow(local_ports_.lookup(query.local_port));
    if (query.remote && query.remote->is_v4()) {
        narrow(ipv4_.lookup(query.remote->to_v4().to_uint()));
    } else if (query.remote) {
        const auto bytes = query.remote->to_v6().to_bytes();
        narrow(ipv6_.lookup(key_of<unsigned __int128>(bytes.data(), bytes.size())));
    }
    return best;
}

std::shared_ptr<const ProxyRuleIndex> ProxyRuleIndex::of(const std::shared_ptr<ProxyRules>& rules) {
    if (!rules) {
        return nullptr;
    }
    // The frame path asks for the same list's index for every frame of a flow: each thread
    // remembers the last list it asked about and its index, so the shared table's lock, lookup
    // and reference counts are spent only when the list changes. Sharing ownership with the
    // list asked about, the remembered one is that list (its control block cannot be reused
    // while the weak reference holds it), and a live list's index is never replaced.
    struct Last {
        std::weak_ptr<ProxyRules> rules;
        const ProxyRules* list = nullptr;
        std::shared_ptr<const ProxyRuleIndex> index;
    };
    thread_local Last last;
    if (last.list == rules.get() && !last.rules.owner_before(rules) && !rules.owner_before(last.rules)) {
        return last.index;
    }
    auto index = shared_index(rules);
    last = Last{rules, rules.get(), index};
    return index;
}

std::shared_ptr<const ProxyRuleIndex> ProxyRuleIndex::shared_index(const std::shared_ptr<ProxyRules>& rules) {
    struct Entry {
        std::weak_ptr<ProxyRules> rules;
        std::shared_ptr<const ProxyRuleIndex> index;
    };
    static std::shared_mutex mutex;
    static std::unordered_map<const ProxyRules*, Entry> made;
    auto find = [&]() -> std::shared_ptr<const ProxyRuleIndex> {
        const auto it = made.find(rules.get());
        return it != made.end() && it->second.rules.lock() == rules ? it->second.index : nullptr;
    };
    {
        std::shared_lock lock(mutex);  // decisions on several threads read it at once
        if (auto index = find()) {
            return index;
        }
    }
    std::unique_lock lock(mutex);
    if (auto index = find()) {
        return index;
    }
    // A list at the address of one that is gone gets its own index; indexes of lists gone go too.
    std::erase_if(made, [](const auto& entry) { return entry.second.rules.expired(); });
    auto index = std::make_shared<const ProxyRuleIndex>(*rules);
    made[rules.get()] = Entry{rules, index};
    return index;
}
