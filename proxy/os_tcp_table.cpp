#include "proxy/os_tcp_table.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "core/log.h"
#include "platform/win/socket_tables.h"
#include "proxy/ip_protocols.h"

using socket_tables::SocketRow;

namespace {

std::string describe(const ConnectionInfo& connection) {
    std::ostringstream text;
    text << connection;
    return text.str();
}

// Said once per process, like the system saying so would be.
void warnIpv6CloseUnavailable() {
    static std::atomic<bool> said{false};
    if (!said.exchange(true) && hasLog()) {
        logWarning("API to close TCPv6 connections not available");
    }
}

bool walk(bool ipv6, const TcpTablePredicate& predicate, socket_tables::SocketTables& tables) {
    std::vector<SocketRow> rows;
    if (tables.read(socket_tables::Protocol::Tcp, ipv6, rows) != 0) {
        if (hasLog()) {
            logError(ipv6 ? "Could not get active TCPv6 connections"
                          : "Could not get active TCPv4 connections");
        }
        return false;
    }
    for (const SocketRow& row : rows) {
        TcpTableEntry entry;
        entry.connection = ConnectionInfo::from_endpoints(ProtocolTcp, row.local_port, row.remote_port,
                                                          row.local_address, row.remote_address);
        entry.process_id = tables.owner_of(row.inode);
        const int action = predicate(entry);
        if ((action & TcpEntryAction::close) != 0) {
            const int error = tables.destroy_tcp(row);
            if (error == EOPNOTSUPP && ipv6) {
                warnIpv6CloseUnavailable();
            }
            if (error != 0 && hasLog()) {
                if (ipv6) {
                    logWarning("Close TCP connection {} failed", describe(entry.connection));
                } else {
                    logWarning("Close TCP connection {} failed[{}]: {}", describe(entry.connection), error,
                               std::strerror(error));
                }
            }
        }
        if ((action & TcpEntryAction::stop) != 0) {
            break;
        }
    }
    return true;
}

}  // namespace

bool closeTcpV4Connections(TcpTablePredicate predicate, socket_tables::SocketTables& tables) {
    return walk(false, predicate, tables);
}

bool closeTcpV6Connections(TcpTablePredicate predicate, socket_tables::SocketTables& tables) {
    return walk(true, predicate, tables);
}

bool close_os_tcp_connections(TcpTablePredicate predicate, socket_tables::SocketTables& tables) {
    const bool v4 = closeTcpV4Connections(predicate, tables);
    const bool v6 = closeTcpV6Connections(predicate, tables);
    return v4 && v6;
}

bool close_os_tcp_connections(TcpTablePredicate predicate) {
    return close_os_tcp_connections(std::move(predicate), *socket_tables::systemSocketTables());
}
