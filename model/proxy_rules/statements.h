#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "model/proxy_rule.h"
#include "model/proxy_rules/expression.h"

namespace proxy_rules {

// A statement with header words and a braced body; stays open until its closing brace.
class Statement : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override;

protected:
    // Takes a word written before the body; false refuses it.
    virtual bool header_word(const QString&) { return false; }
    // Takes a number written before the body; false refuses it.
    virtual bool header_number(const QString&) { return false; }
    // Makes the node of the braced body.
    virtual void open_body();
};

// The transport protocol named in a header: tcp or udp.
class HasConnTransportInHeader {
public:
    bool parse_word(const QString& word);
    void export_protocol(ProxyRule& rule) const;

private:
    std::optional<std::uint8_t> protocol_;
};

// The IP version named in a header: ipv4 or ipv6.
class HasConnIPVersionInHeader {
public:
    bool parse_word(const QString& word);
    void export_version(ProxyRule& rule) const;

private:
    std::optional<int> version_;
};

class Default : public Statement {
public:
    using Statement::Statement;
    void export_rule(ProxyRule& rule) const override;
};

class Define : public Statement {
public:
    using Statement::Statement;
    void export_rule(ProxyRule& rule) const override;

protected:
    void open_body() override;
};

class Proxify : public Statement, HasConnTransportInHeader, HasConnIPVersionInHeader {
public:
    using Statement::Statement;
    void export_rule(ProxyRule& rule) const override;

protected:
    bool header_word(const QString& word) override;
    bool header_number(const QString& text) override;

private:
    ViaBridges via_;
    std::optional<std::uint8_t> pending_count_;
    int via_state_ = 0;
};

// Statements whose header names only the protocol and the IP version.
class HasOnlyConnProtoInHeader : public Statement, HasConnTransportInHeader, HasConnIPVersionInHeader {
public:
    HasOnlyConnProtoInHeader(ParseContext& context, ProxyRule::Kind kind) : Statement(context), kind_(kind) {}
    void export_rule(ProxyRule& rule) const override;

protected:
    bool header_word(const QString& word) override;

private:
    ProxyRule::Kind kind_;
};

// "redirect source to destination;" with no braces.
class Redirect : public Expression {
public:
    explicit Redirect(ParseContext& context) : Expression(context, true) {}
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    QString source_;
    QString destination_;
    bool reading_destination_ = false;
    bool previous_was_whitespace_ = false;
};

// A word in statement position that names no statement: skipped up to the first closing brace.
class UnknownExpr : public Expression {
public:
    UnknownExpr(ParseContext& context, const QString& keyword) : Expression(context), keyword_(keyword) {}
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    QString keyword_;
};

}  // namespace proxy_rules
