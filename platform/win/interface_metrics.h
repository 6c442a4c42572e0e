#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The adapters' interface metrics as the system's IP interface table holds them. Here: the metric
// of each adapter's default route (/proc/net/route, ipv6_route), 25 without one, overridden by the
// metrics the program set, which the stand-in state keeps (section "interface_metrics").
struct IpInterfaceRow {
    std::uint32_t index = 0;
    std::uint32_t metric = 0;
    QString guid;  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", derived from the hardware address
};

// The IPv4 table: one row per adapter with an IPv4 address; 0, or the system's error number.
int readIpv4InterfaceTable(std::vector<IpInterfaceRow>& rows);
// Sets one family's metric (2 IPv4, 23 IPv6) of the adapter and turns its automatic metric off.
// 0; notFound when the adapter has nothing of that family; else the system's error number.
constexpr int interfaceFamilyNotFound = 1168;
int setIpInterfaceMetric(int family, std::uint32_t index, std::uint32_t metric);
// One family's current metric of the adapter; 0, or interfaceFamilyNotFound.
int ipInterfaceMetric(int family, std::uint32_t index, std::uint32_t& metric);
// The metric of the adapter's default route of the family in the route table text; -1 without one.
int defaultRouteMetric(const QString& routeTable, const QString& interfaceName, bool ipv6);
