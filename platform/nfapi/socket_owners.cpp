#include "platform/nfapi/socket_owners.h"

#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "platform/nfapi/proc_sockets.h"
#include "platform/nfapi/sock_diag.h"

namespace nfapi::detail {

namespace {

const std::string proc_root = "/proc";

// An address as sockets are matched: a v4-mapped IPv6 address is the IPv4 one.
struct Ip {
    bool v4 = true;
    std::array<unsigned char, 16> bytes{};

    bool wildcard() const {
        return std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; });
    }
    bool operator==(const Ip&) const = default;
};

constexpr unsigned char mapped_prefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

Ip make_ip(const unsigned char* bytes, bool v4) {
    Ip ip;
    if (!v4 && std::memcmp(bytes, mapped_prefix, sizeof(mapped_prefix)) == 0) {
        bytes += sizeof(mapped_prefix);
        v4 = true;
    }
    ip.v4 = v4;
    std::memcpy(ip.bytes.data(), bytes, v4 ? 4 : 16);
    return ip;
}

Ip ip_of(const SocketAddress& address) {
    return make_ip(address.address_bytes().data(), address.is_v4());
}

Ip ip_of(const __be32 (&words)[4], std::uint8_t family) {
    return make_ip(reinterpret_cast<const unsigned char*>(words), family == AF_INET);
}

void write_ip(const Ip& ip, std::uint8_t family, __be32 (&words)[4]) {
    auto* bytes = reinterpret_cast<unsigned char*>(words);
    if (family == AF_INET6 && ip.v4) {
        std::memcpy(bytes, mapped_prefix, sizeof(mapped_prefix));
        std::memcpy(bytes + sizeof(mapped_prefix), ip.bytes.data(), 4);
    } else {
        std::memcpy(bytes, ip.bytes.data(), ip.v4 ? 4 : 16);
    }
}

// Whether a UDP socket bound as the kernel says receives what is sent to local.
bool bound_to(const DiagSocket& socket, const Ip& local, std::uint16_t local_port) {
    const inet_diag_msg& message = socket.message;
    if (message.id.idiag_sport != local_port) {
        return false;
    }
    const Ip bound = ip_of(message.id.idiag_src, message.idiag_family);
    if (bound.wildcard()) {
        // An IPv6 wildcard takes IPv4 too unless the socket is IPv6-only.
        return message.idiag_family == AF_INET ? local.v4 : !local.v4 || !socket.v6only.value_or(false);
    }
    return bound == local;
}

// Calls on_socket for every UDP socket that could receive what is sent to local.
void for_each_udp_socket(const SocketAddress& local,
                         const std::function<void(const DiagSocket&)>& on_socket) {
    const Ip ip = ip_of(local);
    for (const std::uint8_t family : {AF_INET, AF_INET6}) {
        if (family == AF_INET && !ip.v4) {
            continue;
        }
        const inet_diag_req_v2 request = sock_diag_request_for(family, IPPROTO_UDP);
        sock_diag_request(SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST | NLM_F_DUMP, request,
                          [&](const DiagSocket& socket) {
                              if (bound_to(socket, ip, local.port())) {
                                  on_socket(socket);
                              }
                          });
    }
}

std::uint64_t tcp_inode(const SocketAddress& local, const SocketAddress& remote) {
    const Ip local_ip = ip_of(local);
    const Ip remote_ip = ip_of(remote);
    if (local_ip.v4 != remote_ip.v4) {
        return 0;
    }
    const std::uint8_t family = local_ip.v4 ? AF_INET : AF_INET6;
    inet_diag_req_v2 request = sock_diag_request_for(family, IPPROTO_TCP);
    request.id.idiag_sport = local.port();
    request.id.idiag_dport = remote.port();
    write_ip(local_ip, family, request.id.idiag_src);
    write_ip(remote_ip, family, request.id.idiag_dst);
    std::uint64_t inode = 0;
    sock_diag_request(SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST, request, [&](const DiagSocket& socket) {
        // With no such connection the kernel answers with a listener on the port.
        const inet_diag_msg& found = socket.message;
        if (found.id.idiag_sport == local.port() && found.id.idiag_dport == remote.port() &&
            ip_of(found.id.idiag_src, found.idiag_family) == local_ip &&
            ip_of(found.id.idiag_dst, found.idiag_family) == remote_ip) {
            inode = found.idiag_inode;
        }
    });
    return inode;
}

// The socket that gets what remote sends to local: a connected one before one
// bound to local's address, before a wildcard one.
std::uint64_t udp_inode(const SocketAddress& local, const SocketAddress& remote) {
    const Ip remote_ip = ip_of(remote);
    std::uint64_t inode = 0;
    int best = -1;
    for_each_udp_socket(local, [&](const DiagSocket& socket) {
        const inet_diag_msg& message = socket.message;
        const bool connected = message.id.idiag_dport != 0;
        if (connected && (message.id.idiag_dport != remote.port() ||
                          ip_of(message.id.idiag_dst, message.idiag_family) != remote_ip)) {
            return;
        }
        const bool exact = !ip_of(message.id.idiag_src, message.idiag_family).wildcard();
        const int score = (connected ? 2 : 0) + (exact ? 1 : 0);
        if (message.idiag_inode != 0 && score > best) {
            best = score;
            inode = message.idiag_inode;
        }
    });
    return inode;
}

// Decodes the UTF-8 the system's paths are in; a byte that is not UTF-8 stands as U+FFFD.
std::wstring from_utf8(const std::string& text) {
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1f
                        : length == 3 ? lead & 0x0f
                                      : lead & 0x07;
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            code = code << 6 | (next & 0x3f);
        }
        wide.push_back(valid ? static_cast<wchar_t>(code) : L'\uFFFD');
        i += valid ? length : 1;
    }
    return wide;
}

}  // namespace

std::optional<SocketOwner> SocketOwners::find(int protocol, const SocketAddress& local,
                                              const SocketAddress& remote) {
    const std::uint64_t inode = protocol == IPPROTO_TCP   ? tcp_inode(local, remote)
                                : protocol == IPPROTO_UDP ? udp_inode(local, remote)
                                                          : 0;
    if (inode == 0) {
        return std::nullopt;
    }
    const std::uint32_t pid = owner_of(inode);
    if (pid == 0) {
        return std::nullopt;
    }
    return SocketOwner{pid, process_path(pid), inode};
}

bool SocketOwners::udp_socket_open(const SocketAddress& local, std::uint64_t inode) {
    bool open = false;
    for_each_udp_socket(
        local, [&](const DiagSocket& socket) { open = open || socket.message.idiag_inode == inode; });
    return open;
}

std::wstring SocketOwners::process_path(std::uint32_t pid) {
    int error = 0;
    return pid == 0 ? std::wstring{} : from_utf8(executable_path(proc_root, pid, error));
}

std::uint32_t SocketOwners::owner_of(std::uint64_t inode) {
    std::lock_guard lock(mutex_);
    if (const auto found = owners_.find(inode); found != owners_.end()) {
        if (process_holds_socket(proc_root, found->second, inode)) {
            return found->second;
        }
        owners_.erase(found);
    }
    // Only what is open now is kept, so the map never outgrows the machine's sockets.
    owners_.clear();
    for_each_socket_descriptor(proc_root,
                               [this](std::uint32_t pid, std::uint64_t held) { owners_.emplace(held, pid); });
    const auto found = owners_.find(inode);
    return found == owners_.end() ? 0 : found->second;
}

}  // namespace nfapi::detail
