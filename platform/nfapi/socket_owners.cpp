#include "platform/nfapi/socket_owners.h"

#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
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

// A request for the one socket of `protocol` whose ends are these; nothing when they are of two
// families.
std::optional<inet_diag_req_v2> exact_request(std::uint8_t protocol, const SocketAddress& source,
                                              const SocketAddress& destination) {
    const Ip source_ip = ip_of(source);
    const Ip destination_ip = ip_of(destination);
    if (source_ip.v4 != destination_ip.v4) {
        return std::nullopt;
    }
    const std::uint8_t family = source_ip.v4 ? AF_INET : AF_INET6;
    inet_diag_req_v2 request = sock_diag_request_for(family, protocol);
    request.id.idiag_sport = source.port();
    request.id.idiag_dport = destination.port();
    write_ip(source_ip, family, request.id.idiag_src);
    write_ip(destination_ip, family, request.id.idiag_dst);
    return request;
}

std::optional<DiagSocket> tcp_socket(const SocketAddress& local, const SocketAddress& remote) {
    const auto request = exact_request(IPPROTO_TCP, local, remote);
    if (!request) {
        return std::nullopt;
    }
    const Ip local_ip = ip_of(local);
    const Ip remote_ip = ip_of(remote);
    std::optional<DiagSocket> answer;
    sock_diag_request(SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST, *request, [&](const DiagSocket& socket) {
        // With no such connection the kernel answers with a listener on the port.
        const inet_diag_msg& found = socket.message;
        if (found.id.idiag_sport == local.port() && found.id.idiag_dport == remote.port() &&
            ip_of(found.id.idiag_src, found.idiag_family) == local_ip &&
            ip_of(found.id.idiag_dst, found.idiag_family) == remote_ip) {
            answer = socket;
        }
    });
    return answer;
}

std::uint64_t tcp_inode(const SocketAddress& local, const SocketAddress& remote) {
    const auto socket = tcp_socket(local, remote);
    return socket ? socket->message.idiag_inode : 0;
}

// The kernel's own choice of the socket that gets what remote sends to local: one lookup,
// however many sockets the namespace has.
std::uint64_t udp_lookup(const SocketAddress& local, const SocketAddress& remote) {
    // A UDP lookup reads the request as the datagram that arrives: its source is the remote end.
    const auto request = exact_request(IPPROTO_UDP, remote, local);
    if (!request) {
        return 0;
    }
    std::uint64_t inode = 0;
    sock_diag_request(SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST, *request, [&](const DiagSocket& socket) {
        if (socket.message.id.idiag_sport == local.port()) {
            inode = socket.message.idiag_inode;
        }
    });
    return inode;
}

// The socket that gets what remote sends to local: a connected one before one
// bound to local's address, before a wildcard one.
std::uint64_t udp_inode(const SocketAddress& local, const SocketAddress& remote) {
    if (const std::uint64_t inode = udp_lookup(local, remote); inode != 0) {
        return inode;
    }
    // A socket the lookup cannot reach (bound to a device, say): from a dump of them all.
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

SocketOwners::SocketOwners(std::string proc_root) : proc_root_(std::move(proc_root)) {}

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

std::optional<std::unordered_set<std::uint64_t>> SocketOwners::open_udp_sockets() {
    std::unordered_set<std::uint64_t> open;
    for (const std::uint8_t family : {AF_INET, AF_INET6}) {
        const int failure = sock_diag_request(
            SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST | NLM_F_DUMP, sock_diag_request_for(family, IPPROTO_UDP),
            [&](const DiagSocket& socket) { open.insert(socket.message.idiag_inode); });
        // Without IPv6 there are no IPv6 sockets to tell of.
        if (failure != 0 && !(family == AF_INET6 && failure == EAFNOSUPPORT)) {
            return std::nullopt;
        }
    }
    return open;
}

std::optional<int> SocketOwners::tcp_state(const SocketAddress& local, const SocketAddress& remote) {
    if (const auto socket = tcp_socket(local, remote)) {
        return socket->message.idiag_state;
    }
    return std::nullopt;
}

std::wstring SocketOwners::process_path(std::uint32_t pid) {
    int error = 0;
    return pid == 0 ? std::wstring{} : from_utf8(executable_path(proc_root, pid, error));
}

void SocketOwners::prime() {
    std::lock_guard lock(mutex_);
    for (const std::uint32_t pid : running_processes()) {
        read_process(pid);
    }
}

std::uint32_t SocketOwners::owner_of(std::uint64_t inode) {
    std::lock_guard lock(mutex_);
    if (const std::uint32_t pid = known_owner(inode); pid != 0) {
        touch(pid);
        return pid;
    }
    const auto found = [&]() -> std::uint32_t {
        const auto it = owners_.find(inode);
        return it == owners_.end() ? 0 : it->second;
    };
    // A process that opened a flow lately is the likeliest to open the next one, often as it
    // closed the last one (so its count of descriptors tells nothing): read again, all of them.
    for (const std::uint32_t pid : std::vector(recent_.begin(), recent_.end())) {
        if (!read_process(pid)) {
            forget_process(pid);
        }
        if (const std::uint32_t owner = found(); owner != 0) {
            touch(owner);
            return owner;
        }
    }
    // Then the processes started since the index last looked; those that ended leave it.
    const std::vector<std::uint32_t> running = running_processes();
    const std::unordered_set<std::uint32_t> alive(running.begin(), running.end());
    for (auto it = processes_.begin(); it != processes_.end();) {
        if (alive.count(it->first) == 0) {
            const std::uint32_t pid = (it++)->first;
            forget_process(pid);
        } else {
            ++it;
        }
    }
    std::vector<std::uint32_t> known;
    for (const std::uint32_t pid : running) {
        if (processes_.count(pid) == 0) {
            read_process(pid);
        } else {
            known.push_back(pid);
        }
    }
    // Then those whose number of descriptors changed, and only then all the others (one
    // descriptor closed as another opened).
    std::vector<bool> read(known.size(), false);
    for (const bool changed_only : {true, false}) {
        if (const std::uint32_t owner = found(); owner != 0) {
            touch(owner);
            return owner;
        }
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (read[i] || processes_.count(known[i]) == 0 ||
                (changed_only && !descriptors_changed(known[i]))) {
                continue;
            }
            read[i] = true;
            if (!read_process(known[i])) {
                forget_process(known[i]);
            }
        }
    }
    const std::uint32_t owner = found();
    if (owner != 0) {
        touch(owner);
    }
    return owner;
}

std::uint32_t SocketOwners::known_owner(std::uint64_t inode) {
    const auto it = owners_.find(inode);
    if (it == owners_.end()) {
        return 0;
    }
    const std::uint32_t pid = it->second;
    if (process_holds_socket(proc_root_, pid, inode)) {
        return pid;
    }
    owners_.erase(it);
    return 0;
}

bool SocketOwners::read_process(std::uint32_t pid) {
    Process& process = processes_[pid];
    for (const std::uint64_t socket : process.sockets) {
        if (const auto it = owners_.find(socket); it != owners_.end() && it->second == pid) {
            owners_.erase(it);
        }
    }
    process.sockets.clear();
    process.descriptors = descriptor_count(pid);
    if (!process_sockets(proc_root_, pid, process.sockets)) {
        return false;
    }
    for (const std::uint64_t socket : process.sockets) {
        owners_[socket] = pid;
    }
    return true;
}

void SocketOwners::forget_process(std::uint32_t pid) {
    const auto process = processes_.find(pid);
    if (process != processes_.end()) {
        for (const std::uint64_t socket : process->second.sockets) {
            if (const auto it = owners_.find(socket); it != owners_.end() && it->second == pid) {
                owners_.erase(it);
            }
        }
        processes_.erase(process);
    }
    std::erase(recent_, pid);
}

std::vector<std::uint32_t> SocketOwners::running_processes() const {
    std::vector<std::uint32_t> pids;
    for_each_process(proc_root_, [&](std::uint32_t pid) { pids.push_back(pid); });
    return pids;
}

std::int64_t SocketOwners::descriptor_count(std::uint32_t pid) const {
    // The kernel gives an fd folder's size as its number of entries.
    struct stat folder {};
    const std::string path = proc_root_ + "/" + std::to_string(pid) + "/fd";
    return ::stat(path.c_str(), &folder) == 0 ? static_cast<std::int64_t>(folder.st_size) : -1;
}

bool SocketOwners::descriptors_changed(std::uint32_t pid) const {
    const auto process = processes_.find(pid);
    const std::int64_t now = descriptor_count(pid);
    // Kernels before 6.2 give no count (0): any process may have changed then.
    return process == processes_.end() || now <= 0 || now != process->second.descriptors;
}

void SocketOwners::touch(std::uint32_t pid) {
    constexpr std::size_t Recent = 8;
    std::erase(recent_, pid);
    recent_.push_front(pid);
    if (recent_.size() > Recent) {
        recent_.pop_back();
    }
}

}  // namespace nfapi::detail
