#pragma once

#include <QObject>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>

class ClientBase;
class Connection;
namespace socket_tables {
class SocketTables;
}

// Closes the bridge pools of relayed TCP connections whose application socket
// has gone: every few seconds, per address family, the registered connections
// are compared with the system TCP table. Lives on the GUI thread.
class ZombieConnCloser : public QObject {
    Q_OBJECT

public:
    using ConnectionTable = std::unordered_multimap<std::uint32_t, std::weak_ptr<Connection>>;

    static constexpr std::chrono::milliseconds DefaultSweepInterval{5000};

    // Takes the relay client from the application object.
    explicit ZombieConnCloser(QObject* parent = nullptr);
    // Tests hand in the I/O context that closes pools, the tables and the interval.
    ZombieConnCloser(QObject* parent, std::shared_ptr<boost::asio::io_context> io_context,
                     std::shared_ptr<socket_tables::SocketTables> tables,
                     std::chrono::milliseconds sweep_interval = DefaultSweepInterval);

    // Starts the two sweeps (IPv4 and IPv6). Once.
    void start();
    // Registers a new relayed connection; only those of captured TCP connections are kept.
    void add_connection(const std::shared_ptr<Connection>& connection);

    std::size_t connection_count() const { return connections_.size(); }
    // One sweep of a family, as the timers run it.
    void sweep(bool ipv6);

private:
    bool collect_live_ports(bool ipv6, std::unordered_map<std::uint16_t, bool>& live);

    std::shared_ptr<ClientBase> client_;
    std::shared_ptr<boost::asio::io_context> io_context_;
    std::shared_ptr<socket_tables::SocketTables> tables_;
    std::chrono::milliseconds sweep_interval_;
    std::uint32_t own_process_id_ = 0;
    ConnectionTable connections_;
};
