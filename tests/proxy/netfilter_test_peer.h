#pragma once

#include <memory>
#include <mutex>

#include "model/udp_packet_filter.h"
#include "proxy/nf_udp_socket.h"
#include "proxy/winpkfilter_thread.h"

// Reaches the socket-filter members of the worker for the tests.
struct NetFilterTestPeer {
    static void set_tcp_tables(WinpkFilterThread& worker,
                               std::shared_ptr<socket_tables::SocketTables> tables) {
        worker.os_tcp_tables = std::move(tables);
    }
    static void set_special_ranges(WinpkFilterThread& worker, const IpPrefixSet& ranges) {
        worker.special_purpose_ranges = ranges;
    }
    // Loopback addresses play far ends the worker handles: only the local servers' own stay direct.
    static void relay_loopback(WinpkFilterThread& worker) {
        IpPrefixSet ranges;
        (void)ranges.addPrefix("127.0.0.1/32", 0, false);
        (void)ranges.addPrefix("::1/128", 0, false);
        set_special_ranges(worker, ranges);
    }
    static void add_udp_filter(WinpkFilterThread& worker, std::shared_ptr<UdpPacketFilter> filter) {
        worker.udp_packet_filters.push_back(std::move(filter));
    }
    static std::size_t udp_socket_count(WinpkFilterThread& worker) {
        std::lock_guard lock(worker.udp_sockets_mutex);
        return worker.udp_sockets.size();
    }
    static std::size_t destination_count(WinpkFilterThread& worker, nfapi::ENDPOINT_ID id) {
        std::lock_guard lock(worker.udp_sockets_mutex);
        const auto found = worker.udp_sockets.find(id);
        return found == worker.udp_sockets.end() ? 0 : found->second->destinations.size();
    }
    // As the DNS override's change notice does, with the address in network order.
    static void change_dns_override(WinpkFilterThread& worker, std::uint32_t address) {
        worker.dns_override_address = address;
        worker.dns_override_changed = true;
    }
    static std::shared_ptr<DnsOverrideTable> dns_tcp_table(const WinpkFilterThread& worker) {
        return worker.dns_override_tcp_table.get();
    }
    static std::size_t detached_count(WinpkFilterThread& worker) {
        std::lock_guard lock(worker.detached_mutex);
        return worker.detached_connections.size();
    }
    static std::uint64_t dropped_upstream(const WinpkFilterThread& worker) {
        return worker.dropped_upstream_datagrams.load();
    }
    // As the worker's re-cache does from the applications' DNS redirections.
    static void set_dns_redirector(WinpkFilterThread& worker, std::shared_ptr<DnsRedirector> redirector) {
        worker.dns_redirector = std::move(redirector);
    }
    static std::shared_ptr<DnsOverrideTable> dns_table(const WinpkFilterThread& worker) {
        return worker.dns_override_table.get();
    }
};
