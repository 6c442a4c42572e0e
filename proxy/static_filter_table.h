#pragma once

#include <memory>
#include <vector>

#include "platform/ndisapi/ndisapi_types.h"
#include "platform/ndisapi/record_buffers.h"

// The frame-filter driver's table for the packet path: every IPv4 and IPv6 TCP
// and UDP frame reaches the worker except those to special-purpose
// destinations; with the DNS override, DNS over port 53 is taken first.
struct StaticFilterTableOptions {
    bool dns_override = false;    // the four port-53 rows go first
    bool include_192_168 = true;  // 192.168.0.0/16 passes like the other special-purpose ranges
    // Outbound UDP queries to port 53 reach the worker whatever their destination, so the
    // DNS sniffer knows which answers the machine asked for (a local resolver included).
    bool sniff_dns_queries = false;
};

// The rows in the order the driver applies them (the first match decides).
std::vector<STATIC_FILTER> build_static_filter_rows(const StaticFilterTableOptions& options);
// The rows as one table block for SetPacketFilterTable.
std::unique_ptr<ndisapi::FilterTableBuffer> make_static_filter_table(const std::vector<STATIC_FILTER>& rows);
