// Proxified TCP connections of the frame-filter path: the application's
// segments are turned round into the local server, the local server's
// segments back to the application, and a small state machine per connection
// follows the handshake and the close in the shared TCP table.

#include <mutex>

#include "core/log.h"
#include "proxy/frame_rewrites.h"
#include "proxy/packet_batch.h"
#include "proxy/packet_headers.h"
#include "proxy/packet_log.h"
#include "proxy/winpkfilter_thread.h"

namespace {

constexpr std::uint8_t TcpFin = 0x01;
constexpr std::uint8_t TcpSyn = 0x02;
constexpr std::uint8_t TcpRst = 0x04;
constexpr std::uint8_t TcpAck = 0x10;

void log_injected(const char* title, const IpPacketHeaders& headers, const TcpHeader* tcp) {
    if (hasLog()) {
        log_tcp_packet(title, headers, tcp);
    }
}

}  // namespace

bool WinpkFilterThread::redirect_outbound_tcp(App* app, const ConnectionInfo& connection,
                                              const std::shared_ptr<ProxyConnOwner>& owner,
                                              const std::shared_ptr<ProxyRule>& rule, ETH_REQUEST& request,
                                              IpPacketHeaders& headers, TcpHeader* tcp,
                                              PacketBatch& stack_batch) {
    const bool is_ipv4 = headers.ipv4 != nullptr;
    const std::uint8_t flags = tcp->flags();
    const TcpBlockKey key{connection.remote_address.is_v4(), connection.local_port};
    ConnectionInfo target;
    {
        std::unique_lock lock(pcb->tcp_lock);
        auto& block = pcb->tcp_blocks[key];
        bool ended = false;
        if (!(flags & TcpSyn) && (flags & (TcpFin | TcpRst)) && block.info.protocol == 0) {
            // No SYN of this connection was redirected: there is nowhere to redirect its close
            // to, so it goes on to its server as the direct connection it is.
            pcb->tcp_blocks.erase(key);
            return false;
        }
        if (flags & TcpSyn) {
            if (flags & TcpAck) {
                return false;
            }
            if (!is_ipv4 && !final_server_supports_ipv6(app)) {
                logDebug(
                    "[Proxy] Received SYN from app at :{} will not be proxifed, because connection is "
                    "IPv6, but assigned FS cannot proxify IPv6",
                    connection.local_port);
                return false;
            }
            logDebug("[Proxy] Received SYN from proxified application at local port {} to {}",
                     connection.local_port, connection.remote_address.to_string());
            block.info = connection;
            block.owner = owner;
            block.app = app;
            block.rule = rule;
            block.state = syn_sent;
        } else if (flags & TcpFin) {
            logDebug("[Proxy] Received FIN from proxied application at local port {}", connection.local_port);
            block.state = block.state == one_fin ? both_fins : one_fin;
        } else if (flags & TcpRst) {
            logDebug("[Proxy] Received RST from proxied application at local port {}", connection.local_port);
            ended = true;
        } else if (!(flags & TcpAck)) {
            return false;
        } else if (block.state == none) {
            // Established before it was captured: the application is made to connect again, through the
            // relay.
            pcb->tcp_blocks.erase(key);
            lock.unlock();
            if (!is_ipv4 && !final_server_supports_ipv6(app)) {
                logDebug(
                    "[Proxy] Intercepted direct connection will not be interrupted, because connection "
                    "is IPv6, but assigned FS cannot proxify IPv6");
                return false;
            }
            logDebug(
                "[Proxy] Intercepted direct connection will be interrupted because it should be proxied");
            frame_rewrite::reset_tcp_to_application(*request.buffer, headers, tcp);
            stack_batch.push(request.buffer);
            log_injected("Injected frame (TCP RST) to MSTCP", headers, tcp);
            return true;
        } else if (block.state == syn_acked) {
            logDebug("[Proxy] Received ACK from proxied application at local port {}", connection.local_port);
            block.state = established;
        } else if (block.state == both_fins) {
            ended = true;
        } else if (block.state != established && block.state != one_fin) {
            return false;
        }
        target = block.info;
        if (ended) {
            pcb->tcp_blocks.erase(key);
        }
    }
    frame_rewrite::redirect_tcp_to_local_server(*request.buffer, headers, tcp, target,
                                                tcp_local_server_port(is_ipv4));
    stack_batch.push(request.buffer);
    log_injected("Injected frame (TCP) to MSTCP", headers, tcp);
    return true;
}

bool WinpkFilterThread::reflect_ls_tcp_reply(ETH_REQUEST& request, IpPacketHeaders& headers, TcpHeader* tcp,
                                             PacketBatch& stack_batch) {
    const std::uint8_t flags = tcp->flags();
    const TcpBlockKey key{headers.ipv4 != nullptr, tcp->destination_port()};
    ConnectionInfo target;
    {
        std::lock_guard lock(pcb->tcp_lock);
        const auto it = pcb->tcp_blocks.find(key);
        if (it == pcb->tcp_blocks.end()) {
            return false;
        }
        auto& block = it->second;
        if ((flags & TcpSyn) && (flags & TcpAck)) {
            if (block.state != syn_sent) {
                return false;
            }
            block.state = syn_acked;
            logDebug("[Proxy] Received SYN+ACK from LS to application at local port {}", key.local_port);
        } else if (flags & TcpFin) {
            logDebug("[Proxy] Received FIN from LS to application at local port {}", key.local_port);
            block.state = block.state == one_fin ? both_fins : one_fin;
        } else if (flags & TcpRst) {
            logDebug("[Proxy] Received RST from LS to application at local port {}", key.local_port);
            block.state = none;
        } else if (block.state == both_fins) {
            if (!(flags & TcpAck)) {
                return false;
            }
            block.state = none;
        } else if (block.state != established && block.state != one_fin) {
            return false;
        }
        target = block.info;
        // The family is checked before the entry can go, so a mismatch leaves the table as it was.
        frame_rewrite::reflect_tcp_to_application(*request.buffer, headers, tcp, target);
        if (block.state == none) {
            pcb->tcp_blocks.erase(it);
        }
    }
    stack_batch.push(request.buffer);
    log_injected("Injected frame (TCP) to MSTCP", headers, tcp);
    return true;
}
