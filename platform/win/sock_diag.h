#pragma once

#include "platform/win/socket_tables.h"

namespace socket_tables {

// Resets the TCP connection with the row's endpoints through sock_diag (the
// kernel's SOCK_DESTROY, which needs CAP_NET_ADMIN in the caller's network
// namespace); 0, or an errno value: EPERM without the privilege, EOPNOTSUPP on
// a kernel built without it, ENOENT when no such connection exists.
int destroyTcpSocket(const SocketRow& row);

}  // namespace socket_tables
