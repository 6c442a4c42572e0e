#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/ip_prefix_set.h"
#include "model/proxy_rules/expression.h"

// Values made of lists: names, datacenters, IP groups and address ranges.
namespace proxy_rules::kv_list {

// Strings separated by commas; the last one is the one being written.
class StringList : public Expression {
public:
    explicit StringList(ParseContext& context) : Expression(context), strings_{QString()} {}
    FeedResult feed(TokenId id, const QString& text) override;

protected:
    QStringList strings_;
};

class Files : public StringList {
public:
    using StringList::StringList;
    void export_rule(ProxyRule& rule) const override;
};

class DomainNames : public StringList {
public:
    using StringList::StringList;
    void export_rule(ProxyRule& rule) const override;
};

class DSName : public StringList {
public:
    using StringList::StringList;
    void export_rule(ProxyRule& rule) const override;
};

class DSAlias : public StringList {
public:
    using StringList::StringList;
    void export_rule(ProxyRule& rule) const override;
};

// Ids (or "all") separated by commas, looked up while they are read.
template <class Target>
class IdList : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenId id, const QString& text) override;

protected:
    // Takes one id or the word all.
    virtual void add(const QString& text) = 0;

    bool all_ = false;
    std::vector<std::shared_ptr<Target>> items_;
};

class RemoteDatacenters : public IdList<Datacenter> {
public:
    using IdList::IdList;
    void export_rule(ProxyRule& rule) const override;

private:
    void add(const QString& text) override;
};

class IpGroups : public IdList<libmorvane::IpGroup> {
public:
    using IdList::IdList;
    void export_rule(ProxyRule& rule) const override;

private:
    void add(const QString& text) override;
};

// Address prefixes separated by commas, each checked as soon as it is complete.
class RemoteIpRanges : public Expression {
public:
    explicit RemoteIpRanges(ParseContext& context);
    FeedResult feed(TokenId id, const QString& text) override;
    void export_rule(ProxyRule& rule) const override;

private:
    void commit(const QString& text);

    IpPrefixSet ranges_;
    QString buffer_;
};

}  // namespace proxy_rules::kv_list
