#pragma once

#include "platform/nfapi/socket_address.h"

namespace nfapi::detail {

// Drops the kernel's connection-tracking entry of the UDP flow whose first packet went from
// local to remote, in the caller's network namespace, so that the next packet between them
// starts a new flow. 0, or the errno the kernel answered (ENOENT when there was none).
int forget_udp_flow(const SocketAddress& local, const SocketAddress& remote);

}  // namespace nfapi::detail
