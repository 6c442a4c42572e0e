#pragma once

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/libmorvane/relay_wire.h"
#include "tools/devservice/session_budget.h"

namespace devservice {

class UdpBridge;

// One relayed UDP flow at one bridge: the previous hop's endpoint, the id this
// bridge gave it, and a socket of its own towards the next hop.
class UdpSession : public std::enable_shared_from_this<UdpSession> {
public:
    UdpSession(const std::shared_ptr<UdpBridge>& bridge, const boost::asio::ip::udp::endpoint& upstream,
               const libmorvane::wire::Nonce& nonce);

    // Opens the socket towards the destination (last hop) or the next bridge
    // (then the greeting goes on, and this bridge answers once the next did).
    [[nodiscard]] bool open_destination(const boost::asio::ip::udp::endpoint& destination);
    [[nodiscard]] bool open_next_bridge(const boost::asio::ip::udp::endpoint& next,
                                        std::vector<std::uint8_t> greeting);
    // Handles a frame from the previous hop that carries this session's id; the frame may be rewritten.
    void from_upstream(std::uint8_t* frame, std::size_t size);
    // Answers a repeated greeting the way the first one was answered.
    void answer_again();
    void close();
    // Keeps the session's share of its bridge until the session is gone.
    void hold(SessionSlot slot) { slot_ = std::move(slot); }

    const libmorvane::wire::Nonce& nonce() const { return nonce_; }
    std::uint64_t id() const { return id_; }
    // Asked by the bridge's periodic sweep: whether nothing has passed for the timeout. Traffic only
    // marks the session, so the relayed path reads no clock.
    bool idle_for(std::chrono::steady_clock::time_point now, std::chrono::milliseconds timeout);

private:
    bool open_socket(const boost::asio::ip::udp::endpoint& peer);
    void receive();
    void from_downstream(std::size_t size);
    void greet_next(std::chrono::steady_clock::time_point deadline);
    void answer_upstream(const libmorvane::wire::Answer& answer);

    std::weak_ptr<UdpBridge> bridge_;
    const boost::asio::ip::udp::endpoint upstream_;
    const libmorvane::wire::Nonce nonce_;
    const std::uint64_t id_;
    boost::asio::ip::udp::socket downstream_;
    boost::asio::steady_timer greeting_timer_;
    std::vector<std::uint8_t> greeting_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t downstream_id_ = 0;
    bool last_hop_ = false;
    bool open_ = false;
    bool active_ = false;  // something passed since the last sweep
    std::chrono::steady_clock::time_point quiet_since_;
    SessionSlot slot_;
};

}  // namespace devservice
