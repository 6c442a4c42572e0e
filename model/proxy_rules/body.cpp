#include "model/proxy_rules/body.h"

#include "model/proxy_rules/conversions.h"
#include "model/proxy_rules/list_values.h"
#include "model/proxy_rules/number_values.h"

namespace proxy_rules {

KeyKind key_kind(const QString& key) {
    static const QHash<QString, KeyKind> keys = {
        {QStringLiteral("file"), KeyKind::File},
        {QStringLiteral("domain_name"), KeyKind::DomainName},
        {QStringLiteral("remote_dc"), KeyKind::RemoteDc},
        {QStringLiteral("remote_ip"), KeyKind::RemoteIp},
        {QStringLiteral("remote_port"), KeyKind::RemotePort},
        {QStringLiteral("local_port"), KeyKind::LocalPort},
        {QStringLiteral("tcp_bridges"), KeyKind::TcpBridges},
        {QStringLiteral("udp_bridges"), KeyKind::UdpBridges},
        {QStringLiteral("icmp_bridges"), KeyKind::IcmpBridges},
        {QStringLiteral("tcp_connection_routes"), KeyKind::TcpConnectionRoutes},
        {QStringLiteral("udp_connection_routes"), KeyKind::UdpConnectionRoutes},
        {QStringLiteral("semi_auto_fs"), KeyKind::SemiAutoFs},
        {QStringLiteral("duration"), KeyKind::Duration},
        {QStringLiteral("name"), KeyKind::Name},
        {QStringLiteral("alias"), KeyKind::Alias},
        {QStringLiteral("ip_group"), KeyKind::IpGroups},
        {QStringLiteral("ip_groups"), KeyKind::IpGroups},
    };
    return keys.value(key, KeyKind::Unknown);
}

namespace kv_list {

FeedResult SystemItem::feed(TokenId id, const QString& text) {
    if (const auto result = forward(id, text)) {
        return *result;
    }
    const Expression* value = last_child();
    if (value) {
        if (!value->finished()) {
            return refused;  // the value passed the token back without finishing
        }
        finished_ = true;
        return passed_back;
    }
    if (id != TokenId::Colon) {
        return refused;
    }
    switch (kind_) {
        case KeyKind::File:
            add_child<Files>();
            break;
        case KeyKind::DomainName:
            add_child<DomainNames>();
            break;
        case KeyKind::RemoteDc:
            add_child<RemoteDatacenters>();
            break;
        case KeyKind::RemoteIp:
            add_child<RemoteIpRanges>();
            break;
        case KeyKind::RemotePort:
        case KeyKind::LocalPort:
            add_child<Ports>(kind_);
            break;
        case KeyKind::TcpBridges:
        case KeyKind::UdpBridges:
        case KeyKind::IcmpBridges:
            add_child<BridgesNumber>(kind_);
            break;
        case KeyKind::TcpConnectionRoutes:
        case KeyKind::UdpConnectionRoutes:
            add_child<ConnectionRoutesNumber>(kind_);
            break;
        case KeyKind::SemiAutoFs:
            add_child<Boolean>();
            break;
        case KeyKind::Duration:
            add_child<Duration>();
            break;
        case KeyKind::Name:
            add_child<DSName>();
            break;
        case KeyKind::Alias:
            add_child<DSAlias>();
            break;
        case KeyKind::IpGroups:
            add_child<IpGroups>();
            break;
        case KeyKind::Unknown:
            add_child<Unknown>(key_);
            break;
    }
    return accepted;
}

FeedResult UserItem::feed(TokenId id, const QString& text) {
    switch (id) {
        case TokenId::Colon:
            if (!expecting_colon_) {
                return refused;
            }
            expecting_colon_ = false;
            break;
        case TokenId::Comma:
            commit();
            break;
        case TokenId::Semicolon:
            commit();
            finished_ = true;
            break;
        case TokenId::EscapedSpace:
            value_.append(QLatin1Char(' '));
            break;
        case TokenId::Variable:
            for (const QString& value : expand_variable(*context_, text)) {
                value_ = value;
                commit();
            }
            break;
        default:
            value_.append(text);
            break;
    }
    return accepted;
}

void UserItem::commit() {
    if (value_.isEmpty()) {
        return;
    }
    context_->variables[QLatin1Char('$') + name_].append(std::move(value_));
    value_.clear();
}

}  // namespace kv_list
}  // namespace proxy_rules
