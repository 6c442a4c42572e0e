#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>
#include <vector>

#include "platform/nfapi/nfapi_types.h"
#include "platform/nfapi/socket_address.h"

namespace nfapi::capture {

class Engine;

// One process's TCP connection taken by a transparent listener: offered to the
// handler, connected onward to what the record then holds, and relayed both
// ways under the endpoint's flow control. All of it runs on the engine's I/O
// thread; the handler is reached through the kit's handler threads.
class CapturedTcp : public std::enable_shared_from_this<CapturedTcp> {
public:
    // Takes the accepted socket of the process's side; null when it is gone already.
    static std::shared_ptr<CapturedTcp> start(Engine& engine, boost::asio::ip::tcp::socket process);
    // Ends both sides with a reset.
    void abort();

private:
    struct Direction {
        explicit Direction(boost::asio::io_context& io) : wait(io) {}
        std::vector<char> buffer = std::vector<char>(65536);
        boost::asio::steady_timer wait;
        bool ended = false;
    };

    CapturedTcp(Engine& engine, boost::asio::ip::tcp::socket process);
    void offer();
    void connect_onward();
    // Opens the onward socket bound as the target needs; false when it cannot be.
    bool open_onward(const detail::SocketAddress& target, bool share_process_port);
    void connected(const boost::system::error_code& error);
    void pump(bool inbound);
    void received(bool inbound, const boost::system::error_code& error, std::size_t length);
    void pass_on(bool inbound, std::size_t offset, std::size_t length);
    void finish(bool reset);

    Engine& engine_;
    std::shared_ptr<boost::asio::io_context> io_;  // outlives the sockets below
    boost::asio::ip::tcp::socket process_;
    boost::asio::ip::tcp::socket onward_;
    boost::asio::steady_timer connect_timer_;
    Direction out_;  // from the process
    Direction in_;   // to the process
    ENDPOINT_ID id_ = 0;
    NF_TCP_CONN_INFO info_{};
    detail::SocketAddress process_address_;
    detail::SocketAddress original_;
    bool shared_port_ = false;  // the onward connect takes the process's own address and port
    bool added_ = false;        // in the kit's table of TCP endpoints
    bool offered_ = false;      // the handler saw the connect request
    bool finished_ = false;
};

}  // namespace nfapi::capture
