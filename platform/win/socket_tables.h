#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The machine's TCP and UDP socket tables with the processes that own them,
// and the reset of one TCP connection.
namespace socket_tables {

enum class Protocol { Tcp, Udp };

// One socket of a table, in the kernel's order. Ports in host order.
struct SocketRow {
    boost::asio::ip::address local_address;
    boost::asio::ip::address remote_address;
    std::uint16_t local_port = 0;
    std::uint16_t remote_port = 0;
    int state = 0;            // the kernel's TCP state (1 established ... 10 listen, 12 new SYN)
    std::uint64_t inode = 0;  // 0 for sockets no process holds any more (time-wait)
};

// Answers of module_name.
enum class ModuleAnswer { Found, AccessDenied, NotFound };

class SocketTables {
public:
    virtual ~SocketTables() = default;
    // Reads the IPv4 or IPv6 table of the protocol into rows; 0, or an errno value when it cannot be read.
    virtual int read(Protocol protocol, bool ipv6, std::vector<SocketRow>& rows) = 0;
    // The process that holds the socket with this inode; 0 when no process can be seen holding it.
    virtual std::uint32_t owner_of(std::uint64_t inode) = 0;
    // The file name of the process's executable, as the system gives it.
    virtual ModuleAnswer module_name(std::uint32_t process_id, std::wstring& name) = 0;
    // Resets one TCP connection named by its endpoints; 0, or an errno value.
    virtual int destroy_tcp(const SocketRow& row) = 0;
};

// The process-wide tables of this machine: /proc/net for the rows, /proc/<pid>/fd
// for the owners (cached), sock_diag for the reset. net_dir names another
// namespace's table directory (such as /proc/<pid>/net); empty: this process's.
std::shared_ptr<SocketTables> systemSocketTables();
std::shared_ptr<SocketTables> makeProcSocketTables(const std::string& proc_root = "/proc",
                                                   const std::string& net_dir = {});

// Parses the text of /proc/net/{tcp,tcp6,udp,udp6}; malformed lines are skipped.
std::vector<SocketRow> parseProcNetTable(const std::string& text, bool ipv6);

}  // namespace socket_tables
