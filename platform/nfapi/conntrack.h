#pragma once

#include <cstdint>

#include "platform/nfapi/socket_address.h"

namespace nfapi::detail {

// Drops the kernel's connection-tracking entry of the UDP flow whose first packet went from
// local to remote, in the caller's network namespace, so that the next packet between them
// starts a new flow. 0, or the errno the kernel answered (ENOENT when there was none).
int forget_udp_flow(const SocketAddress& local, const SocketAddress& remote);
// Drops every tracking entry of the caller's network namespace that carries exactly this mark;
// 0, or the errno the kernel answered.
int forget_marked_flows(std::uint32_t mark);

}  // namespace nfapi::detail
