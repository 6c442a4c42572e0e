#pragma once

#include <QString>
#include <memory>

#include "model/proxy_rule.h"
#include "model/proxy_rules/expression.h"

namespace proxy_rules {

// One bracketed attribute list: a single attribute word (launcher may add enabled).
class Attribute : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override;
};

namespace attribute {

// off, cdn or dns: a flag of the statement's rule.
class Flag : public Expression {
public:
    enum Which { Off, CDN, DNS };
    Flag(ParseContext& context, Which which) : Expression(context), which_(which) {}
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    Which which_;
};

class Launcher : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    bool enabled_ = false;
};

}  // namespace attribute

// The whole rule text: one child per statement, plus comments and attribute lists.
class Root : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override;
    // One rule per child, in text order; an export that throws ends the parse.
    std::shared_ptr<ProxyRules> build_rules() const;

private:
    void start_statement(const QString& keyword);

    bool in_comment_ = false;
};

}  // namespace proxy_rules
