#include "platform/win/socket_tables.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/nfapi/proc_sockets.h"
#include "platform/win/sock_diag.h"

namespace socket_tables {

namespace {

bool parseHex(const std::string& text, std::uint32_t& value) {
    if (text.empty() || text.size() > 8) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) {
            return false;
        }
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// The kernel prints each 32-bit word of an address as the number it is in this
// machine's byte order, so the word's bytes in memory are the address bytes.
bool parseEndpoint(const std::string& text, bool ipv6, boost::asio::ip::address& address,
                   std::uint16_t& port) {
    const std::size_t words = ipv6 ? 4 : 1;
    const std::size_t colon = text.find(':');
    if (colon != words * 8) {
        return false;
    }
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < words; ++i) {
        std::uint32_t word = 0;
        if (!parseHex(text.substr(i * 8, 8), word)) {
            return false;
        }
        std::memcpy(bytes.data() + i * 4, &word, 4);
    }
    std::uint32_t number = 0;
    const std::string portText = text.substr(colon + 1);
    if (portText.size() != 4 || !parseHex(portText, number)) {
        return false;
    }
    port = static_cast<std::uint16_t>(number);
    if (ipv6) {
        address = boost::asio::ip::address_v6(bytes);
    } else {
        address = boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]});
    }
    return true;
}

bool parseLine(const std::string& line, bool ipv6, SocketRow& row) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
          inode)) {
        return false;
    }
    std::uint32_t stateNumber = 0;
    if (slot.empty() || slot.back() != ':' || state.size() != 2 || !parseHex(state, stateNumber) ||
        !parseEndpoint(local, ipv6, row.local_address, row.local_port) ||
        !parseEndpoint(remote, ipv6, row.remote_address, row.remote_port)) {
        return false;
    }
    row.state = static_cast<int>(stateNumber);
    if (inode.empty() || inode.find_first_not_of("0123456789") != std::string::npos || inode.size() > 19) {
        return false;
    }
    row.inode = std::stoull(inode);
    return true;
}

bool readText(const std::string& path, std::string& text, int& error) {
    std::ifstream file(path);
    if (!file) {
        error = errno != 0 ? errno : ENOENT;
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

constexpr std::chrono::seconds unseenRetry{1};

class ProcSocketTables final : public SocketTables {
public:
    ProcSocketTables(std::string proc_root, std::string net_dir)
        : proc_root_(std::move(proc_root)),
          net_dir_(net_dir.empty() ? proc_root_ + "/self/net" : std::move(net_dir)) {}

    int read(Protocol protocol, bool ipv6, std::vector<SocketRow>& rows) override {
        const std::string name = std::string(protocol == Protocol::Tcp ? "tcp" : "udp") + (ipv6 ? "6" : "");
        std::string text;
        int error = 0;
        if (!readText(net_dir_ + "/" + name, text, error)) {
            return error;
        }
        rows = parseProcNetTable(text, ipv6);
        return 0;
    }

    std::uint32_t owner_of(std::uint64_t inode) override {
        if (inode == 0) {
            return 0;
        }
        std::lock_guard lock(mutex_);
        if (const auto found = owners_.find(inode); found != owners_.end()) {
            return found->second;
        }
        const auto now = std::chrono::steady_clock::now();
        if (const auto unseen = unseen_.find(inode);
            unseen != unseen_.end() && now - unseen->second < unseenRetry) {
            return 0;
        }
        rescan();
        if (const auto found = owners_.find(inode); found != owners_.end()) {
            return found->second;
        }
        unseen_.emplace(inode, now);
        return 0;
    }

    ModuleAnswer module_name(std::uint32_t process_id, std::wstring& name) override {
        if (process_id == 0) {
            return ModuleAnswer::NotFound;
        }
        int error = 0;
        const std::string path = nfapi::detail::executable_path(proc_root_, process_id, error);
        if (path.empty()) {
            return error == EACCES || error == EPERM ? ModuleAnswer::AccessDenied : ModuleAnswer::NotFound;
        }
        const std::string base = path.substr(path.find_last_of('/') + 1);
        name = QFile::decodeName(QByteArray::fromStdString(base)).toStdWString();
        return name.empty() ? ModuleAnswer::NotFound : ModuleAnswer::Found;
    }

    int destroy_tcp(const SocketRow& row) override { return destroyTcpSocket(row); }

private:
    // Rebuilds the socket-to-process map from every process's descriptors; the
    // map holds only what is open now, so it never outgrows the machine's sockets.
    void rescan() {
        owners_.clear();
        unseen_.clear();
        nfapi::detail::for_each_socket_descriptor(
            proc_root_, [this](std::uint32_t pid, std::uint64_t inode) { owners_.emplace(inode, pid); });
    }

    const std::string proc_root_;
    const std::string net_dir_;
    std::mutex mutex_;  // the map is shared by every user of the tables
    std::unordered_map<std::uint64_t, std::uint32_t> owners_;
    // Not found by the last scan: asked again only after unseenRetry (an accepted
    // connection is in the table before the program holds it).
    std::unordered_map<std::uint64_t, std::chrono::steady_clock::time_point> unseen_;
};

}  // namespace

std::vector<SocketRow> parseProcNetTable(const std::string& text, bool ipv6) {
    std::vector<SocketRow> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        SocketRow row;
        if (parseLine(line, ipv6, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::shared_ptr<SocketTables> makeProcSocketTables(const std::string& proc_root, const std::string& net_dir) {
    return std::make_shared<ProcSocketTables>(proc_root, net_dir);
}

std::shared_ptr<SocketTables> systemSocketTables() {
    static const std::shared_ptr<SocketTables> tables = makeProcSocketTables();
    return tables;
}

}  // namespace socket_tables
