#pragma once

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/win/socket_tables.h"

namespace testing_support {

// Socket tables that tests fill: rows per protocol and family, owners per
// inode, executable names per process, and what each reset answers.
class FakeSocketTables final : public socket_tables::SocketTables {
public:
    using Protocol = socket_tables::Protocol;
    using SocketRow = socket_tables::SocketRow;

    void set_rows(Protocol protocol, bool ipv6, std::vector<SocketRow> rows) {
        std::lock_guard lock(mutex_);
        tables_[{protocol, ipv6}] = {0, std::move(rows)};
    }
    void fail(Protocol protocol, bool ipv6, int error) {
        std::lock_guard lock(mutex_);
        tables_[{protocol, ipv6}].first = error;
    }
    void set_owner(std::uint64_t inode, std::uint32_t process_id) {
        std::lock_guard lock(mutex_);
        owners_[inode] = process_id;
    }
    void set_module(std::uint32_t process_id, socket_tables::ModuleAnswer answer, std::wstring name = {}) {
        std::lock_guard lock(mutex_);
        modules_[process_id] = {answer, std::move(name)};
    }
    void set_destroy_error(int error) { destroy_error_ = error; }

    int reads(Protocol protocol, bool ipv6) {
        std::lock_guard lock(mutex_);
        return reads_[{protocol, ipv6}];
    }
    std::vector<SocketRow> destroyed() {
        std::lock_guard lock(mutex_);
        return destroyed_;
    }

    int read(Protocol protocol, bool ipv6, std::vector<SocketRow>& rows) override {
        std::lock_guard lock(mutex_);
        ++reads_[{protocol, ipv6}];
        const auto& table = tables_[{protocol, ipv6}];
        if (table.first != 0) {
            return table.first;
        }
        rows = table.second;
        return 0;
    }
    std::uint32_t owner_of(std::uint64_t inode) override {
        std::lock_guard lock(mutex_);
        const auto found = owners_.find(inode);
        return found == owners_.end() ? 0 : found->second;
    }
    socket_tables::ModuleAnswer module_name(std::uint32_t process_id, std::wstring& name) override {
        std::lock_guard lock(mutex_);
        const auto found = modules_.find(process_id);
        if (found == modules_.end()) {
            return socket_tables::ModuleAnswer::NotFound;
        }
        name = found->second.second;
        return found->second.first;
    }
    int destroy_tcp(const SocketRow& row) override {
        std::lock_guard lock(mutex_);
        destroyed_.push_back(row);
        return destroy_error_;
    }

private:
    std::mutex mutex_;
    std::map<std::pair<Protocol, bool>, std::pair<int, std::vector<SocketRow>>> tables_;
    std::map<std::pair<Protocol, bool>, int> reads_;
    std::map<std::uint64_t, std::uint32_t> owners_;
    std::map<std::uint32_t, std::pair<socket_tables::ModuleAnswer, std::wstring>> modules_;
    std::vector<SocketRow> destroyed_;
    int destroy_error_ = 0;
};

inline socket_tables::SocketRow row(const char* local, std::uint16_t local_port, const char* remote,
                                    std::uint16_t remote_port, std::uint64_t inode, int state = 1) {
    socket_tables::SocketRow result;
    result.local_address = boost::asio::ip::make_address(local);
    result.local_port = local_port;
    result.remote_address = boost::asio::ip::make_address(remote);
    result.remote_port = remote_port;
    result.inode = inode;
    result.state = state;
    return result;
}

}  // namespace testing_support
