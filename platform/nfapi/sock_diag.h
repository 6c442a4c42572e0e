#pragma once

#include <linux/inet_diag.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace nfapi::detail {

// One socket as the kernel's socket diagnostics describe it.
struct DiagSocket {
    inet_diag_msg message{};     // family, state, endpoints (network order) and inode
    std::optional<bool> v6only;  // given for unconnected IPv6 sockets only
};

// Sends one request of the caller's network namespace's sock_diag (a lookup or
// a dump with SOCK_DIAG_BY_FAMILY, or SOCK_DESTROY with NLM_F_ACK) and calls
// on_socket for every socket answered; 0, or an errno value (the kernel's own
// answer, such as ENOENT for a lookup that found nothing).
int sock_diag_request(std::uint16_t type, std::uint16_t flags, const inet_diag_req_v2& request,
                      const std::function<void(const DiagSocket&)>& on_socket = {});

// A request for one family and protocol in every state, naming no socket by cookie.
inet_diag_req_v2 sock_diag_request_for(std::uint8_t family, std::uint8_t protocol);

}  // namespace nfapi::detail
