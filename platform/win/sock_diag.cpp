#include "platform/win/sock_diag.h"

#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>

#include "platform/nfapi/sock_diag.h"

namespace socket_tables {

namespace {

void copyAddress(const boost::asio::ip::address& address, __be32 (&out)[4]) {
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        std::memcpy(out, bytes.data(), bytes.size());
    } else {
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(out, bytes.data(), bytes.size());
    }
}

}  // namespace

int destroyTcpSocket(const SocketRow& row) {
    if (row.local_address.is_v4() != row.remote_address.is_v4()) {
        return EINVAL;
    }
    inet_diag_req_v2 request =
        nfapi::detail::sock_diag_request_for(row.local_address.is_v4() ? AF_INET : AF_INET6, IPPROTO_TCP);
    request.id.idiag_sport = htons(row.local_port);
    request.id.idiag_dport = htons(row.remote_port);
    copyAddress(row.local_address, request.id.idiag_src);
    copyAddress(row.remote_address, request.id.idiag_dst);
    return nfapi::detail::sock_diag_request(SOCK_DESTROY, NLM_F_REQUEST | NLM_F_ACK, request);
}

}  // namespace socket_tables
