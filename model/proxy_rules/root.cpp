#include "model/proxy_rules/root.h"

#include <stdexcept>

#include "model/proxy_rules/statements.h"

namespace proxy_rules {

FeedResult Attribute::feed(TokenId id, const QString& text) {
    if (const auto result = forward(id, text)) {
        return *result;
    }
    if (id == TokenId::CloseBracket) {
        finished_ = true;
        return accepted;
    }
    if (id != TokenId::Word || !children_.empty()) {
        return refused;
    }
    if (text == QLatin1String("off")) {
        add_child<attribute::Flag>(attribute::Flag::Off);
    } else if (text == QLatin1String("cdn")) {
        add_child<attribute::Flag>(attribute::Flag::CDN);
    } else if (text == QLatin1String("dns")) {
        add_child<attribute::Flag>(attribute::Flag::DNS);
    } else if (text == QLatin1String("launcher")) {
        add_child<attribute::Launcher>();
    } else {
        return refused;
    }
    return accepted;
}

namespace attribute {
namespace {

FeedResult close_on_bracket(TokenId id, bool& finished) {
    if (id != TokenId::CloseBracket) {
        return refused;
    }
    finished = true;
    return passed_back;
}

}  // namespace

FeedResult Flag::feed(TokenId id, const QString&) {
    return close_on_bracket(id, finished_);
}

void Flag::export_rule(ProxyRule& rule) const {
    switch (which_) {
        case Off:
            rule.off = true;
            break;
        case CDN:
            if (rule.cdn) {
                throw std::logic_error("The rule already has attribute `cdn`");
            }
            rule.cdn = true;
            break;
        case DNS:
            if (rule.dns) {
                throw std::logic_error("The rule already has attribute `dns`");
            }
            rule.dns = true;
            break;
    }
}

FeedResult Launcher::feed(TokenId id, const QString& text) {
    if (id == TokenId::Word && text == QLatin1String("enabled")) {
        enabled_ = true;
        return accepted;
    }
    return close_on_bracket(id, finished_);
}

void Launcher::export_rule(ProxyRule& rule) const {
    if (rule.launcher) {
        throw std::logic_error("The rule already has attribute `launcher`");
    }
    rule.launcher = true;
    rule.launcher_enabled = enabled_;
}

}  // namespace attribute

FeedResult Root::feed(TokenId id, const QString& text) {
    if (in_comment_) {
        if (id == TokenId::Newline) {
            in_comment_ = false;
        }
        return accepted;
    }
    if (id == TokenId::Comment) {
        in_comment_ = true;
        return accepted;
    }
    if (id == TokenId::Newline) {
        return accepted;
    }
    if (const auto result = forward(id, text)) {
        return *result;
    }
    switch (id) {
        case TokenId::OpenBracket:
            add_child<Attribute>();
            return accepted;
        case TokenId::Whitespace:
            return accepted;
        case TokenId::Word:
            start_statement(text);
            return accepted;
        default:
            return refused;
    }
}

void Root::start_statement(const QString& keyword) {
    std::unique_ptr<Expression> statement;
    using Kind = ProxyRule::Kind;
    const auto with_header = [this](Kind kind) {
        return std::make_unique<HasOnlyConnProtoInHeader>(*context_, kind);
    };
    if (keyword == QLatin1String("default")) {
        statement = std::make_unique<Default>(*context_);
    } else if (keyword == QLatin1String("define")) {
        statement = std::make_unique<Define>(*context_);
    } else if (keyword == QLatin1String("proxify")) {
        statement = std::make_unique<Proxify>(*context_);
    } else if (keyword == QLatin1String("pass")) {
        statement = with_header(Kind::Pass);
    } else if (keyword == QLatin1String("drop")) {
        statement = with_header(Kind::Drop);
    } else if (keyword == QLatin1String("logconnection")) {
        statement = with_header(Kind::LogConnection);
    } else if (keyword == QLatin1String("logerror")) {
        statement = with_header(Kind::LogError);
    } else if (keyword == QLatin1String("forceregion")) {
        statement = with_header(Kind::ForceRegion);
    } else if (keyword == QLatin1String("redirect")) {
        statement = std::make_unique<Redirect>(*context_);
    } else {
        statement = std::make_unique<UnknownExpr>(*context_, keyword);
    }
    // Attribute lists written just before the keyword belong to this statement; they stay in
    // text order, first among its children, so they export after the header fields.
    auto first_attribute = children_.end();
    while (first_attribute != children_.begin() &&
           dynamic_cast<Attribute*>(std::prev(first_attribute)->get())) {
        --first_attribute;
    }
    statement->children_.insert(statement->children_.begin(), std::make_move_iterator(first_attribute),
                                std::make_move_iterator(children_.end()));
    children_.erase(first_attribute, children_.end());
    children_.push_back(std::move(statement));
}

std::shared_ptr<ProxyRules> Root::build_rules() const {
    auto rules = std::make_shared<ProxyRules>();
    rules->reserve(children_.size());
    for (const auto& child : children_) {
        auto& rule = rules->emplace_back(std::make_shared<ProxyRule>());
        child->export_rule(*rule);
    }
    return rules;
}

}  // namespace proxy_rules
