// Proxified UDP flows of the frame-filter path: each datagram of the
// application is turned round into the local UDP server, each datagram of the
// local server back to the application; fragmented IPv4 datagrams are held
// until their last fragment and then turned round as a whole.

#include <arpa/inet.h>

#include <QCoreApplication>
#include <QString>
#include <cstring>
#include <mutex>

#include "core/log.h"
#include "model/connection.h"
#include "model/model_host.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/frame_rewrites.h"
#include "proxy/packet_headers.h"
#include "proxy/packet_log.h"
#include "proxy/winpkfilter_thread.h"

namespace {

// Tells the user that the frame path failed and stops it.
void report_failure(WinpkFilterThread& worker, const char* failure) {
    logError(failure);
    show_worker_error(QStringLiteral("[winpkf_thread] %1").arg(QString::fromUtf8(failure)));
    worker.request_stop(false);
}

void store_raw16(std::uint8_t* bytes, std::uint16_t value) {
    std::memcpy(bytes, &value, sizeof(value));
}

// Turns a whole datagram round in place with the given source and destination ports (network order).
void turn_round(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, UdpHeader* udp,
                std::uint16_t source_port, std::uint16_t destination_port) {
    const RewriteChecksums checksums(headers, udp->bytes);
    frame_rewrite::swap_mac_addresses(buffer);
    headers.swap_addresses();
    store_raw16(udp->bytes, source_port);
    store_raw16(udp->bytes + 2, destination_port);
    checksums.update_udp(headers, udp);
}

}  // namespace

bool WinpkFilterThread::hold_udp_fragment(const INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers,
                                          UdpHeader* udp, const ConnectionInfo* first_connection) {
    const FragmentKey key = FragmentKey::of(*headers.ipv4);
    auto& group = (*udp_fragment_groups)[key];
    if (headers.ipv4->is_first_fragment()) {
        if (!udp) {
            udp_fragment_groups->erase(key);
            return true;
        }
        group.reset(*udp, first_connection ? std::optional(*first_connection) : std::nullopt);
    }
    if (!group.add(buffer, *headers.ipv4, headers.length)) {
        // Larger than any datagram: what is held cannot be sent whole.
        udp_fragment_groups->erase(key);
        return true;
    }
    return headers.ipv4->more_fragments();
}

void WinpkFilterThread::send_udp_fragments(const CNdisApi& api, ndisapi::AdapterHandle adapter,
                                           const FragmentKey& key, std::uint16_t source_port,
                                           std::uint16_t destination_port, const char* failure) {
    const auto it = udp_fragment_groups->find(key);
    if (it == udp_fragment_groups->end()) {
        return;
    }
    try {
        UdpFragmentGroup& group = it->second;
        const std::size_t length = group.udp_length();
        if (length != 0 && !group.frames.empty()) {
            store_raw16(group.datagram.data(), source_port ? source_port : group.source_port);
            store_raw16(group.datagram.data() + 2,
                        destination_port ? destination_port : group.destination_port);
            auto* first_ip = reinterpret_cast<Ipv4Header*>(group.frames.front()->frame + 14);
            auto* datagram = reinterpret_cast<UdpHeader*>(group.datagram.data());
            UdpHeader::update_checksum(first_ip->pseudo_header_sum(static_cast<std::uint16_t>(length)),
                                       datagram, length);
            for (std::size_t i = 0; i < group.frames.size(); ++i) {
                INTERMEDIATE_BUFFER& frame = *group.frames[i];
                IpPacketHeaders headers;
                headers.ipv4 = reinterpret_cast<Ipv4Header*>(frame.frame + 14);
                headers.length = frame_rewrite::ip_bytes(frame);
                frame_rewrite::swap_mac_addresses(frame);
                headers.swap_addresses();
                UdpHeader* udp = nullptr;
                if (i == 0) {
                    udp = reinterpret_cast<UdpHeader*>(frame.frame + 14 + headers.ipv4->header_length());
                    std::memcpy(udp->bytes, datagram->bytes, 4);
                    std::memcpy(udp->bytes + 6, datagram->bytes + 6, 2);
                }
                const ETH_REQUEST request{adapter, &frame};
                if (!api.SendPacketToMstcp(&request)) {
                    report_failure(*this, failure);
                } else if (hasLog()) {
                    log_udp_packet("Injected restored frame (fragmented UDP) to MSTCP", headers, udp);
                }
            }
        }
    } catch (...) {
        udp_fragment_groups->erase(it);
        throw;
    }
    udp_fragment_groups->erase(it);
}

bool WinpkFilterThread::redirect_outbound_udp(App* app, const ConnectionInfo& connection,
                                              const std::shared_ptr<ProxyConnOwner>& owner,
                                              const std::shared_ptr<ProxyRule>& rule, const CNdisApi& api,
                                              ETH_REQUEST& request, IpPacketHeaders& headers, UdpHeader* udp,
                                              BatchTime batch_time) {
    const bool fragment = headers.ipv4 && headers.ipv4->is_fragment();
    FragmentKey key;
    if (fragment) {
        key = FragmentKey::of(*headers.ipv4);
        if (hold_udp_fragment(*request.buffer, headers, udp, &connection)) {
            return true;
        }
    } else if (!udp) {
        return false;
    }

    bool first_packet = false;
    {
        std::unique_lock lock(pcb->udp_mutex);
        auto& block = pcb->udp_blocks[UdpBlockKey{connection.local_port, connection.remote_address}];
        const auto relay = block.connection.lock();
        if (!relay || relay->closed.load()) {
            if (connection.remote_address.is_v6() && !final_server_supports_ipv6(app)) {
                lock.unlock();
                logDebug(
                    "[Proxy] Received UDP-frame of connection :{}->[{}]:{} will not be proxified, "
                    "because selected FS cannot proxify IPv6",
                    connection.local_port, connection.remote_address.to_string(), connection.remote_port);
                return false;
            }
            const auto& creating = block.is_connection_being_created;
            if (creating && !creating->try_lock()) {
                lock.unlock();
                logWarning(
                    "[Proxy] New connection creation will not be initiated, because already there is a "
                    "connection with the same endpoints under construction");
                if (fragment) {
                    udp_fragment_groups->erase(key);
                }
                return true;
            }
            if (creating) {
                creating->unlock();
            }
            block.info = connection;
            block.owner = owner;
            block.app = app;
            block.rule = rule;
            block.intercepted_at = batch_time;
            first_packet = true;
        }
    }
    if (first_packet) {
        logDebug(
            "[Proxy] Received first UDP-packet from a proxified UDP-app from local port {} to "
            "[{}]:{}",
            connection.local_port, connection.remote_address.to_string(), connection.remote_port);
    }

    if (fragment) {
        send_udp_fragments(api, request.adapter_handle, key, 0, local_udp_port,
                           "Cannot send fragmented restored UDP packet to MSTCP");
        return true;
    }
    turn_round(*request.buffer, headers, udp, udp->source_port_network(), local_udp_port);
    if (!api.SendPacketToMstcp(&request)) {
        logError("[Proxy] Cannot inject packet to MSTCP (redirect UDP frame to LS)");
    } else if (hasLog()) {
        log_udp_packet("Injected frame (UDP) to MSTCP", headers, udp);
    }
    return true;
}

void WinpkFilterThread::reflect_ls_udp_reply(const CNdisApi& api, ETH_REQUEST& request,
                                             IpPacketHeaders& headers, UdpHeader* udp) {
    const bool fragment = headers.ipv4 && headers.ipv4->is_fragment();
    FragmentKey key;
    std::uint16_t application_port = 0;
    if (fragment) {
        key = FragmentKey::of(*headers.ipv4);
        if (hold_udp_fragment(*request.buffer, headers, udp, nullptr)) {
            return;
        }
        const auto it = udp_fragment_groups->find(key);
        if (it == udp_fragment_groups->end()) {
            return;
        }
        application_port = it->second.destination_port;
    } else if (udp) {
        application_port = udp->destination_port_network();
    } else {
        return;
    }

    std::optional<std::uint16_t> server_port;
    {
        std::lock_guard lock(pcb->udp_mutex);
        const auto it =
            pcb->udp_blocks.find(UdpBlockKey{ntohs(application_port), packet_ip_address(headers, false)});
        if (it != pcb->udp_blocks.end()) {
            server_port = it->second.info.remote_port_network;
        }
    }
    if (!server_port) {
        if (fragment) {
            udp_fragment_groups->erase(key);
        }
        return;
    }

    if (fragment) {
        send_udp_fragments(api, request.adapter_handle, key, *server_port, application_port,
                           "Cannot send restored fragmented UDP-packet to MSTCP");
        return;
    }
    turn_round(*request.buffer, headers, udp, *server_port, application_port);
    if (!api.SendPacketToMstcp(&request)) {
        report_failure(*this, "Cannot send UDP-packet to MSTCP");
    } else if (hasLog()) {
        log_udp_packet("Injected frame (UDP) to MSTCP", headers, udp);
    }
}
