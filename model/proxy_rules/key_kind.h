#pragma once

#include <QString>

namespace proxy_rules {

// The keys of a statement body, matched exactly after case folding.
enum class KeyKind {
    File = 0,
    DomainName = 1,
    RemoteDc = 2,
    RemoteIp = 3,
    RemotePort = 4,
    LocalPort = 5,
    TcpBridges = 6,
    UdpBridges = 7,
    IcmpBridges = 8,
    TcpConnectionRoutes = 9,
    UdpConnectionRoutes = 10,
    SemiAutoFs = 11,
    Duration = 12,
    Name = 13,
    Alias = 14,
    IpGroups = 15,
    Unknown = 16,
};

KeyKind key_kind(const QString& key);

}  // namespace proxy_rules
