/*
 * Follows voice calls through the UDP packets of a connection and gives verdicts on them. An
 * outbound SIP INVITE opens an entry in sessions_ under its Call-ID, the peer's 200 answer stores
 * the media endpoint read from the SDP body, and an outbound BYE followed by a 200 removes the
 * entry. Both packet filters first compare the remote endpoint with the stored media endpoints and
 * parse SIP only when none matches. An empty result means that no verdict is given here.
 */
#include <boost/asio/ip/address_v4.hpp>
#include <charconv>
#include <mutex>

#include "core/log.h"
#include "model/connection_info.h"
#include "model/overwatch.h"
#include "model/sip_message.h"

namespace {

constexpr std::uint16_t sip_port = 6250;

std::string dotted(std::uint32_t address) {
    return boost::asio::ip::address_v4(address).to_string();
}

std::string_view payload_text(std::span<std::uint8_t> payload) {
    return {reinterpret_cast<const char*>(payload.data()), payload.size()};
}

void log_call(int level, const std::string& call_id, const std::string& text) {
    if (hasLog()) {
        Log::write(level, "[Overwatch] [Call #" + call_id + "] " + text, false);
    }
}

void log_overwatch(int level, const std::string& text) {
    if (hasLog()) {
        Log::write(level, "[Overwatch] " + text, false);
    }
}

// The media port of "49170" or "49170/2" (port and count); nothing for any other text.
std::optional<std::uint16_t> media_port(std::string_view token) {
    token = token.substr(0, token.find('/'));
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), port);
    // from_chars stops at the first non-digit and reports a value above 65535 as an error;
    // comparing end with the token's end is what refuses "49170x".
    if (token.empty() || error != std::errc() || end != token.data() + token.size()) {
        return std::nullopt;
    }
    return port;
}

}  // namespace

bool Overwatch::must_drop_connection(const boost::asio::ip::address& remote, std::uint8_t protocol) {
    return protocol == 17 && is_excluded_server(remote);
}

// Null for an unknown call. The pointer leads into sessions_ and is dead once a 200 to a BYE or a
// failure response erases the entry.
const Overwatch::VoiceChatSession* Overwatch::voice_chat_session(const std::string& call_id) const {
    const auto found = sessions_.find(call_id);
    return found == sessions_.end() ? nullptr : &found->second;
}

bool Overwatch::is_media_peer(std::uint32_t address, std::uint16_t port) const {
    for (const auto& [id, call] : sessions_) {
        // rtp_port is an optional, and while it is empty it equals no port, so a call without a
        // registered endpoint matches nothing.
        if (call.rtp_address == address && call.rtp_port == port) {
            return true;
        }
    }
    return false;
}

// Gives the remote IPv4 address in host byte order, or nothing when use_specific_ds() is false or
// the peer is IPv6. The media match only writes a log line here; the callers repeat it to choose
// their verdict.
std::optional<std::uint32_t> Overwatch::followed_peer(const ConnectionInfo& connection,
                                                      const char* direction) const {
    if (!use_specific_ds() || !connection.remote_address.is_v4()) {
        return std::nullopt;
    }
    const std::uint32_t remote = connection.remote_address.to_v4().to_uint();
    if (is_media_peer(remote, connection.remote_port)) {
        log_overwatch(Log::Debug, std::string(direction) + " UDP-packet to " + dotted(remote) + ":" +
                                      std::to_string(connection.remote_port) + " belongs to RTP-session");
    }
    return remote;
}

std::optional<UdpPacketFilter::Verdict> Overwatch::filter_outbound_packet(const ConnectionInfo& connection,
                                                                          std::span<std::uint8_t> payload) {
    const std::optional<std::uint32_t> remote = followed_peer(connection, "Outbound");
    if (!remote) {
        return std::nullopt;
    }
    // Media is let through before the port and SIP checks, since RTP runs on the port named in the
    // SDP and is not SIP text.
    if (is_media_peer(*remote, connection.remote_port)) {
        return pass;
    }
    if (connection.remote_port != sip_port) {
        return std::nullopt;
    }
    const SipMessage message(payload_text(payload));
    if (!message.is_sip()) {
        return std::nullopt;
    }
    log_overwatch(Log::Debug, "Outbound SIP-message: " + std::string(message.first_line()));
    if (!message.is_request()) {
        log_overwatch(Log::Debug, "Not a SIP-request, ignore");
        return pass;
    }
    const std::string call_id = message.call_id();
    if (call_id.empty()) {
        log_overwatch(Log::Warning, "No Call-ID found in the SIP-message");
        return pass;
    }
    if (message.method() == SipMethod::INVITE) {
        // try_emplace leaves an existing entry alone, so a repeated INVITE changes neither the
        // state nor signalling_address, and answers still count only from the first INVITE's peer.
        // The packet itself passes either way.
        VoiceChatSession& call = sessions_.try_emplace(call_id).first->second;
        if (call.state == VoiceChatSession::Idle) {
            log_call(Log::Debug, call_id, "INVITE: Connection setup initiated");
            call.state = VoiceChatSession::InviteSent;
            call.signalling_address = *remote;
        } else {
            log_call(Log::Notice, call_id, "INVITE: Duplicate, ignore");
        }
    } else if (message.method() == SipMethod::BYE) {
        const auto found = sessions_.find(call_id);
        if (found == sessions_.end()) {
            log_call(Log::Notice, call_id, "BYE: No associated session found");
        } else {
            // The entry stays until the 200 arrives, so the call's media keeps passing in the
            // meantime.
            found->second.state = VoiceChatSession::ByeSent;
            log_call(Log::Debug, call_id, "BYE: connection terminate initiated");
        }
    }
    return pass;
}

std::optional<UdpPacketFilter::Verdict> Overwatch::filter_inbound_packet(const ConnectionInfo& connection,
                                                                         std::span<std::uint8_t> payload) {
    const std::optional<std::uint32_t> remote = followed_peer(connection, "Inbound");
    if (!remote) {
        return std::nullopt;
    }
    if (is_media_peer(*remote, connection.remote_port)) {
        return pass;
    }
    const SipMessage message(payload_text(payload));
    if (!message.is_sip()) {
        return std::nullopt;
    }
    log_overwatch(Log::Debug, "Inbound SIP-message: " + std::string(message.first_line()));
    if (!message.is_response()) {
        log_overwatch(Log::Debug, "Not a SIP-response, ignore");
        return pass;
    }
    const std::string call_id = message.call_id();
    if (call_id.empty()) {
        log_overwatch(Log::Warning, "No Call-ID found in the SIP-message");
        return pass;
    }
    const auto found = sessions_.find(call_id);
    if (found == sessions_.end()) {
        log_call(Log::Notice, call_id, "No associated voice chat session found for inbound message");
        return std::nullopt;
    }
    VoiceChatSession& call = found->second;
    // Anyone may send a datagram naming the call; only the peer the INVITE went to answers it.
    if (call.signalling_address != *remote) {
        log_call(Log::Notice, call_id,
                 "Response from " + dotted(*remote) + " is not from the INVITE's peer, ignore");
        return std::nullopt;
    }
    const std::uint16_t code = message.status_code();
    // The state tells which request a 200 answers. A 200 repeated once the call is Established
    // matches no branch, nor does a provisional code such as 180: the packet passes and the
    // session is unchanged.
    if (code == 200 && call.state == VoiceChatSession::InviteSent) {
        log_call(Log::Debug, call_id, "200 OK: INVITE is accepted by the remote peer");
        call.state = VoiceChatSession::Established;
        register_media_endpoint(call_id, call, message.body());
    } else if (code == 200 && call.state == VoiceChatSession::ByeSent) {
        log_call(Log::Debug, call_id, "200 OK: BYE is accepted by the remote peer");
        // This ends the lifetime of call, so nothing after it may use that reference.
        sessions_.erase(found);
    } else if (code == 403) {
        log_call(Log::Debug, call_id, "Ignore error 403 (access token already used)");
    } else if (code >= 400 && code <= 699) {
        log_call(Log::Notice, call_id, "Close due to bad response code (" + std::to_string(code) + ")");
        sessions_.erase(found);
    }
    return pass;
}

// Takes the media endpoint from the SDP body of the accepted INVITE. Both fields are written only
// after every check has passed, so on a failure the call stays Established without a new endpoint
// for is_media_peer to match.
void Overwatch::register_media_endpoint(const std::string& call_id, VoiceChatSession& call,
                                        std::string_view body) {
    SdpConnection connection;
    if (!sdp_connection(body, connection)) {
        return;
    }
    if (connection.net_type != "IN") {
        log_overwatch(Log::Error, "Unsupported network type: " + std::string(connection.net_type));
        return;
    }
    if (connection.address_type != "IP4") {
        log_overwatch(Log::Error, "Unsupported address type: " + std::string(connection.address_type));
        return;
    }
    boost::system::error_code invalid;
    const auto address = boost::asio::ip::make_address_v4(std::string(connection.address), invalid);
    if (invalid) {
        log_call(Log::Error, call_id, "No IPv4 connection address: " + std::string(connection.address));
        return;
    }
    std::string_view token;
    if (!sdp_media_port(body, token)) {
        return;
    }
    const std::optional<std::uint16_t> port = media_port(token);
    if (!port) {
        log_call(Log::Error, call_id, "Cannot convert the media port: " + std::string(token));
        return;
    }
    call.rtp_address = address.to_uint();
    call.rtp_port = port;
    log_overwatch(Log::Debug,
                  "Registered RTP-session with " + address.to_string() + ":" + std::to_string(*port));
}
