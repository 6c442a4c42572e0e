#include "model/proxy_rules/list_values.h"

#include <stdexcept>

#include "core/log.h"
#include "model/proxy_rule.h"
#include "model/proxy_rules/conversions.h"

namespace proxy_rules::kv_list {

FeedResult StringList::feed(TokenId id, const QString& text) {
    switch (id) {
        case TokenId::Comma:
            strings_.append(QString());
            break;
        case TokenId::Semicolon:
            finished_ = true;
            break;
        case TokenId::EscapedSpace:
            strings_.back().append(QLatin1Char(' '));
            break;
        case TokenId::Variable:
            // Text written before the variable is replaced by its values; text after it joins the last one.
            strings_.removeLast();
            strings_.append(expand_variable(*context_, text));
            if (strings_.isEmpty()) {
                strings_.append(QString());
            }
            break;
        default:
            strings_.back().append(text);
            break;
    }
    return accepted;
}

void Files::export_rule(ProxyRule& rule) const {
    rule.files.clear();
    for (const QString& name : strings_) {
        if (name.isEmpty()) {
            // An empty pattern would match every executable on the machine.
            add_warning(rule, "Empty file name skipped");
            continue;
        }
        rule.files.emplace_back(name.toLower().toStdWString());
    }
}

void DomainNames::export_rule(ProxyRule& rule) const {
    if (!rule.domain_names) {
        rule.domain_names.emplace();
    }
    for (const QString& name : strings_) {
        rule.domain_names->push_back(to_utf8(name));
    }
}

void DSName::export_rule(ProxyRule& rule) const {
    rule.name = to_utf8(strings_.front());
}

void DSAlias::export_rule(ProxyRule& rule) const {
    rule.alias = to_utf8(strings_.front());
}

template <class Target>
FeedResult IdList<Target>::feed(TokenId id, const QString& text) {
    switch (id) {
        case TokenId::Comma:
            return accepted;
        case TokenId::Semicolon:
            finished_ = true;
            return accepted;
        case TokenId::Word:
        case TokenId::Number:
            add(text);
            return accepted;
        case TokenId::Variable:
            for (const QString& value : expand_variable(*context_, text)) {
                add(value);
            }
            return accepted;
        default:
            return refused;
    }
}

template class IdList<Datacenter>;
template class IdList<libmorvane::IpGroup>;

void RemoteDatacenters::add(const QString& text) {
    if (text == QLatin1String("all")) {
        all_ = true;
        return;
    }
    bool ok = false;
    const uint id = text.toUInt(&ok, 10);
    if (!ok) {
        throw std::invalid_argument("Bad datacenter ID: " + to_utf8(text));
    }
    if (!context_->datacenters) {
        throw std::logic_error("Datacenterts is undefined");
    }
    const auto it = context_->datacenters->find(id);
    if (it == context_->datacenters->end() || !it->second) {
        logError("Datacenter #{} not found", id);
        return;
    }
    items_.push_back(it->second);
}

void RemoteDatacenters::export_rule(ProxyRule& rule) const {
    rule.all_remote_dc = all_;
    rule.remote_dc = items_;
}

void IpGroups::add(const QString& text) {
    if (text.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        all_ = true;
        return;
    }
    bool ok = false;
    const uint id = text.toUInt(&ok, 10);
    if (!ok) {
        throw std::invalid_argument("Bad ip_group ID: " + to_utf8(text));
    }
    // Both callers pass a map; a missing one reads as empty rather than crashing the parse.
    std::shared_ptr<libmorvane::IpGroup> group;
    if (const auto& groups = context_->ip_groups) {
        if (const auto it = groups->find(id); it != groups->end()) {
            group = it->second;
        }
    }
    if (!group) {
        logError("IpGroup #{} not found", id);
        return;
    }
    items_.push_back(std::move(group));
}

void IpGroups::export_rule(ProxyRule& rule) const {
    rule.all_ip_groups = all_;
    if (!all_) {
        rule.ip_groups = items_;
    }
}

RemoteIpRanges::RemoteIpRanges(ParseContext& context) : Expression(context) {
    buffer_.reserve(20);
}

FeedResult RemoteIpRanges::feed(TokenId id, const QString& text) {
    switch (id) {
        case TokenId::Colon:
        case TokenId::Dot:
        case TokenId::Slash:
        case TokenId::Word:
        case TokenId::Number:
            buffer_.append(text);
            return accepted;
        case TokenId::Semicolon:
            finished_ = true;
            [[fallthrough]];
        case TokenId::Comma:
            commit(buffer_);
            buffer_.clear();
            return accepted;
        case TokenId::Variable:
            for (const QString& value : expand_variable(*context_, text)) {
                commit(value);
            }
            return accepted;
        default:
            return refused;
    }
}

void RemoteIpRanges::commit(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const std::string range = to_utf8(text);
    if (ranges_.addPrefix(range.c_str(), 0, false) == IpPrefixSet::BadText) {
        throw std::invalid_argument("Bad IP-range: " + range);
    }
}

void RemoteIpRanges::export_rule(ProxyRule& rule) const {
    // A range cut off by the end of the text was never checked; dropping it silently would
    // leave the rule without its address condition.
    if (!buffer_.isEmpty()) {
        throw std::invalid_argument("IP-range is not terminated: " + to_utf8(buffer_));
    }
    rule.remote_ip = ranges_;
}

}  // namespace proxy_rules::kv_list
