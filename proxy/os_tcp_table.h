#pragma once

#include <cstdint>
#include <functional>

#include "proxy/connection_info.h"

namespace socket_tables {
class SocketTables;
}

// One connection of the system TCP table as a predicate sees it.
struct TcpTableEntry {
    ConnectionInfo connection;     // TCP, scope ids 0
    std::uint32_t process_id = 0;  // 0 when no process can be seen holding it
};

// Bits of a predicate's answer; 0 leaves the row and goes on.
struct TcpEntryAction {
    static constexpr int stop = 1;   // end the walk of the current table after this row
    static constexpr int close = 2;  // reset this connection
};

using TcpTablePredicate = std::function<int(const TcpTableEntry&)>;

// Walks the IPv4 and then the IPv6 TCP table and resets every connection the
// predicate marks; true when both tables could be read (a failed reset of one
// row is logged and does not count).
bool close_os_tcp_connections(TcpTablePredicate predicate);
bool close_os_tcp_connections(TcpTablePredicate predicate, socket_tables::SocketTables& tables);

// The two passes.
bool closeTcpV4Connections(TcpTablePredicate predicate, socket_tables::SocketTables& tables);
bool closeTcpV6Connections(TcpTablePredicate predicate, socket_tables::SocketTables& tables);
