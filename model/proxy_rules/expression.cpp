#include "model/proxy_rules/expression.h"

#include "model/proxy_rule.h"

namespace proxy_rules {
namespace {

// Far beyond any real rule text, small enough to keep a hostile one within memory.
constexpr qsizetype default_expansion_budget = 1024 * 1024;

}  // namespace

ParseContext::ParseContext(std::shared_ptr<const Datacenters> datacenters_,
                           std::shared_ptr<const IpGroupMap> ip_groups_)
    : datacenters(std::move(datacenters_)),
      ip_groups(std::move(ip_groups_)),
      expansion_budget(default_expansion_budget) {}

void Expression::export_rule(ProxyRule& rule) const {
    for (const auto& child : children_) {
        child->export_rule(rule);
    }
}

std::optional<FeedResult> Expression::forward(TokenId id, const QString& text) {
    Expression* child = last_child();
    if (!child || child->finished()) {
        return std::nullopt;
    }
    if (id == TokenId::Whitespace && !child->wants_whitespace()) {
        return accepted;
    }
    const FeedResult result = child->feed(id, text);
    if (result.consumed) {
        return result;
    }
    return std::nullopt;
}

}  // namespace proxy_rules
