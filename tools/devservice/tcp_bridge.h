#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>
#include <optional>
#include <span>

#include "tools/devservice/accept_retry.h"
#include "tools/devservice/bridge_context.h"

namespace devservice {

// A greeting as a TCP bridge reads it, the header and then the signatures it announces; empty when it is
// malformed or not for a TCP connection.
std::optional<libmorvane::wire::Greeting> read_tcp_greeting(std::span<const std::uint8_t> bytes);

// One TCP address of a bridge: reads each connection's greeting, opens the
// next hop (the next bridge or, at the last bridge, the destination), answers,
// then copies the bytes both ways until both sides have finished. A reset on
// one side resets the other.
class TcpBridge : public std::enable_shared_from_this<TcpBridge> {
public:
    // Binds and listens; throws boost::system::system_error when the address or port is taken.
    TcpBridge(BridgeContext& context, const boost::asio::ip::tcp::endpoint& endpoint);

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
    void start();
    void close();

private:
    void accept();

    BridgeContext& context_;
    boost::asio::ip::tcp::acceptor acceptor_;
    AcceptRetry retry_;
    boost::asio::steady_timer retry_timer_;
};

}  // namespace devservice
