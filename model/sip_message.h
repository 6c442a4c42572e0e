#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The SIP methods the reader knows, in this order.
enum class SipMethod : std::uint8_t {
    INVITE,
    ACK,
    BYE,
    CANCEL,
    REGISTER,
    OPTIONS,
    PRACK,
    SUBSCRIBE,
    NOTIFY,
    PUBLISH,
    INFO,
    REFER,
    MESSAGE,
    UPDATE
};

// One UDP payload read as SIP, strictly: names compared byte for byte, lines ending in CR LF, no
// folded or compact headers. Results are views into the payload, valid while it is.
class SipMessage {
public:
    // Never fails: a payload that is neither request nor response is simply not SIP.
    explicit SipMessage(std::string_view text);

    bool is_request() const { return method_.has_value(); }
    bool is_response() const { return status_code_.has_value(); }
    bool is_sip() const { return is_request() || is_response(); }
    // Throws std::bad_optional_access when the message is no request.
    SipMethod method() const { return method_.value(); }
    // Throws std::bad_optional_access when the message is no response.
    std::uint16_t status_code() const { return status_code_.value(); }
    // Up to the first CR LF, or all of it.
    std::string_view first_line() const;
    // The trimmed value of the first header line of that name; empty when there is none.
    std::string_view header(const char* name) const;
    // The "Call-ID" header, copied.
    std::string call_id() const { return std::string(header("Call-ID")); }
    // After the first empty line; empty when there is none.
    std::string_view body() const;

private:
    std::string_view text_;
    std::optional<SipMethod> method_;
    std::optional<std::uint16_t> status_code_;
};

// The SDP connection line's three fields.
struct SdpConnection {
    std::string_view net_type;      // "IN"
    std::string_view address_type;  // "IP4", "IP6"
    std::string_view address;       // as written
};

// The value of the body's first line of that type ("c", "m"), trailing blanks removed; empty when
// there is none. Throws std::out_of_range for a line of one byte.
std::string_view sdp_line(std::string_view body, char type);
// Reads the connection line; false after an "Error: " log line when it is missing or short.
bool sdp_connection(std::string_view body, SdpConnection& connection);
// Reads the first media line's port token ("49170" of "audio 49170 RTP/AVP 0"); false after an
// "Error: " log line when there is none.
bool sdp_media_port(std::string_view body, std::string_view& port);
