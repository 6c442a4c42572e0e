#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "model/proxy_rule.h"
#include "model/proxy_rules/expression.h"
#include "model/proxy_rules/key_kind.h"

// Values made of numbers and single words: ports, counts, booleans, durations, unknown keys.
namespace proxy_rules::kv_list {

// One span of a port list: N, N-M, from N or to M, optionally with except P or except (P, ...).
class PortRange : public Expression {
public:
    PortRange(ParseContext& context, KeyKind key) : Expression(context), key_(key) {}
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    KeyKind key_;
    PortSpan span_;
    int state_ = 0;
};

// Port spans separated by commas.
class Ports : public Expression {
public:
    Ports(ParseContext& context, KeyKind key);
    FeedResult feed(TokenId id, const QString& text) override;

private:
    KeyKind key_;
};

class BridgesNumber : public Expression {
public:
    BridgesNumber(ParseContext& context, KeyKind key) : Expression(context), key_(key) {}
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    KeyKind key_;
    std::optional<std::uint8_t> count_;
};

// Counts followed by their bridge protocol, as in "2 tcp, 1 udp".
class ConnectionRoutesNumber : public Expression {
public:
    ConnectionRoutesNumber(ParseContext& context, KeyKind key) : Expression(context), key_(key) {}
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    KeyKind key_;
    std::optional<std::uint8_t> tcp_;
    std::optional<std::uint8_t> udp_;
    std::optional<std::uint8_t> pending_;
};

class Boolean : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    bool value_ = false;
};

class Duration : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    std::optional<std::uint64_t> seconds_;
};

// The value of a key the parser does not know: skipped up to its semicolon, kept as a warning.
class Unknown : public Expression {
public:
    Unknown(ParseContext& context, QString key) : Expression(context), key_(std::move(key)) {}
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    QString key_;
};

}  // namespace proxy_rules::kv_list
