#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "model/proxy_rules/tokens.h"

struct ProxyRule;

namespace proxy_rules {

// A node's answer to one token: accepted (ok and consumed), refused (consumed only) or passed
// back (neither), after which the node is finished and its parent handles the same token.
struct FeedResult {
    bool ok = false;
    bool consumed = false;
};

inline constexpr FeedResult accepted{true, true};
inline constexpr FeedResult refused{false, true};
inline constexpr FeedResult passed_back{false, false};

// State shared by the statements of one rule text.
struct ParseContext {
    ParseContext(std::shared_ptr<const Datacenters> datacenters, std::shared_ptr<const IpGroupMap> ip_groups);

    // Values of each variable, keyed by the token text with its dollar sign.
    QHash<QString, QStringList> variables;
    std::shared_ptr<const Datacenters> datacenters;
    std::shared_ptr<const IpGroupMap> ip_groups;
    // Characters that variable expansion may still produce in this parse. Values can be defined
    // from themselves, so without a budget a few lines could double a list until memory runs out.
    qsizetype expansion_budget;
};

// A node of the syntax tree. Only the last child ever receives tokens; every earlier one is finished.
class Expression {
public:
    explicit Expression(ParseContext& context, bool wants_whitespace = false)
        : context_(&context), wants_whitespace_(wants_whitespace) {}
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    virtual ~Expression() = default;

    // Takes one token.
    virtual FeedResult feed(TokenId id, const QString& text) = 0;
    // Writes what the node gathered into the rule; the base exports every child in order.
    virtual void export_rule(ProxyRule& rule) const;

    bool finished() const { return finished_; }
    bool wants_whitespace() const { return wants_whitespace_; }

protected:
    // Hands the token to an unfinished last child. Returns the answer when the token is dealt
    // with, nothing when this node has to handle it by its own rules.
    std::optional<FeedResult> forward(TokenId id, const QString& text);
    Expression* last_child() const { return children_.empty() ? nullptr : children_.back().get(); }

    template <class Node, class... Args>
    Node& add_child(Args&&... args) {
        auto node = std::make_unique<Node>(*context_, std::forward<Args>(args)...);
        auto& result = *node;
        children_.push_back(std::move(node));
        return result;
    }

    ParseContext* context_;
    std::vector<std::unique_ptr<Expression>> children_;
    bool finished_ = false;

private:
    bool wants_whitespace_;

    friend class Root;  // moves attribute lists into the statement that follows them
};

}  // namespace proxy_rules
