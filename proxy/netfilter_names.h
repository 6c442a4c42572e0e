#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/nfapi/nfapi_types.h"

// The socket-filter kit's driver, as its service is named and its file is versioned.
inline constexpr const char* NfsdkDriverName = "nfmorvane";
inline constexpr std::uint16_t NfsdkDriverVersion[4] = {1, 7, 1, 6};

// The socket filter's rule table: the packet-monitoring row first when notifications are
// on, then loopback, the launchers' allow rows, and the rows that offer outbound TCP
// connects and UDP datagrams to the worker.
std::vector<nfapi::NF_RULE_EX> netfilter_rule_table(bool packet_notifications);
// "proxify", "drop" or "pass" for a verdict byte.
const char* verdict_name(std::uint8_t verdict);
struct ConnectionInfo;

// A connection's log form.
std::string connection_text(const ConnectionInfo& connection);
// Dotted form of an IPv4 address in network order.
std::string dotted_ipv4(std::uint32_t network_order);
