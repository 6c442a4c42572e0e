#pragma once

#include <QString>

#include "model/proxy_rules/expression.h"
#include "model/proxy_rules/key_kind.h"

// The braced bodies of statements: key items of a rule, or variable definitions.
namespace proxy_rules::kv_list {

// "key: value;" in a statement body.
class SystemItem : public Expression {
public:
    SystemItem(ParseContext& context, const QString& key)
        : Expression(context), key_(key), kind_(key_kind(key)) {}
    FeedResult feed(TokenId id, const QString& text) override;

private:
    QString key_;
    KeyKind kind_;
};

// "name: value, value;" in a define body; fills the variable $name.
class UserItem : public Expression {
public:
    UserItem(ParseContext& context, const QString& name) : Expression(context), name_(name) {}
    FeedResult feed(TokenId id, const QString& text) override;

private:
    void commit();

    QString name_;
    QString value_;
    bool expecting_colon_ = true;
};

// Items up to the closing brace, which is passed back to the statement.
template <class Item>
class List : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override {
        if (const auto result = forward(id, text)) {
            return *result;
        }
        if (id == TokenId::CloseBrace) {
            finished_ = true;
            return passed_back;
        }
        if (id == TokenId::Word) {
            add_child<Item>(text);
            return accepted;
        }
        return refused;
    }
};

}  // namespace proxy_rules::kv_list
