#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What a bridge pool and a bridge say to each other (tools/devservice/README.md
// describes it). Shared by the library and the local service's bridges.
namespace libmorvane::wire {

using KeyId = std::array<std::uint8_t, 16>;
using Secret = std::array<std::uint8_t, 32>;
using Nonce = std::array<std::uint8_t, 16>;
using Mac = std::array<std::uint8_t, 32>;

inline constexpr std::array<std::uint8_t, 4> kMagic{'M', 'V', 'R', '1'};
inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::size_t kGreetingHeaderSize = 80;
inline constexpr std::size_t kAnswerSize = 16;
inline constexpr std::size_t kMapPingSize = 16;
// A UDP session frame starts with its type and the receiver's session id.
inline constexpr std::size_t kFrameHeaderSize = 9;
inline constexpr std::size_t kMaxHops = 2;
// Largest relayed datagram: what fits into one UDP datagram after the frame header.
inline constexpr std::size_t kMaxDatagram = 65507 - kFrameHeaderSize;

enum MessageType : std::uint8_t { greeting = 1, ready = 2, refused = 3, map_ping = 8, map_pong = 9 };
enum FrameType : std::uint8_t { frame_data = 1, frame_ping = 2, frame_pong = 3, frame_close = 4 };
enum Refusal : std::uint8_t {
    not_authorised = 1,
    destination_not_allowed = 2,
    destination_unreachable = 3,
    next_hop_unreachable = 4,
    malformed = 5,
    too_many_sessions = 6,
};
enum Transport : std::uint8_t { transport_tcp = 2, transport_udp = 4 };

// The key with which a signed-in client signs its greetings, derived from the
// session token; the service derives the same from the token it issued.
struct Credential {
    KeyId key_id{};
    Secret secret{};
};
Credential derive_credential(std::string_view session_token);

// The first message of a relayed connection: where it goes, for whom, and one
// signature per bridge of the route over the header as that bridge receives it.
struct Greeting {
    std::uint8_t protocol = 0;  // Transport of the relayed connection
    std::uint8_t hop_count = 0;
    std::uint8_t hop_index = 0;  // the bridge this copy is addressed to
    KeyId key_id{};
    Nonce nonce{};
    std::int64_t issued_at = 0;  // seconds since the Unix epoch
    std::array<std::uint32_t, kMaxHops> route{};
    std::uint8_t destination_family = 0;               // 4 or 6
    std::array<std::uint8_t, 16> destination_bytes{};  // network order; IPv4 in the first four
    std::uint16_t destination_port = 0;
    std::array<Mac, kMaxHops> macs{};

    std::size_t size() const { return kGreetingHeaderSize + hop_count * sizeof(Mac); }
};

// Fresh nonce and one signature per hop.
void sign(Greeting& greeting, const Secret& secret);
// Whether the signature of the hop the greeting is addressed to is right.
bool signature_valid(const Greeting& greeting, const Secret& secret);
std::vector<std::uint8_t> encode(const Greeting& greeting);
// Empty for anything that is not a well-formed greeting.
std::optional<Greeting> decode_greeting(std::span<const std::uint8_t> bytes);
// The number of signature bytes that follow a greeting header; empty when the header is malformed.
std::optional<std::size_t> greeting_tail_size(std::span<const std::uint8_t> header);

// A bridge's answer to a greeting; a ready answer carries the session id for UDP frames.
struct Answer {
    MessageType type = ready;
    Refusal code{};
    std::uint64_t session = 0;
};
std::array<std::uint8_t, kAnswerSize> encode(const Answer& answer);
std::optional<Answer> decode_answer(std::span<const std::uint8_t> bytes);
// English text of a refusal, for logs and the rejection callback.
const char* refusal_text(std::uint8_t code);

// The network map's ping of a bridge and the bridge's reply, both of one size.
std::array<std::uint8_t, kMapPingSize> encode_map_ping(MessageType type, std::uint64_t id);
std::optional<std::uint64_t> decode_map_ping(std::span<const std::uint8_t> bytes, MessageType type);

// Whether a datagram is a bridge-level message (starts with the magic) rather than a session frame.
inline bool is_message(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes[0] == kMagic[0];
}

// A session frame: its type, the receiver's session id and what follows the header.
struct Frame {
    std::uint8_t type = 0;
    std::uint64_t session = 0;
    std::span<const std::uint8_t> payload;
};
// Empty when the bytes are shorter than a frame header; the type is not checked.
std::optional<Frame> decode_frame(std::span<const std::uint8_t> bytes);

void write_frame_header(std::uint8_t* out, FrameType type, std::uint64_t session);
std::uint64_t read_session(const std::uint8_t* frame);
void write_session(std::uint8_t* frame, std::uint64_t session);

// A random 64-bit value that is never 0.
std::uint64_t random_id();

}  // namespace libmorvane::wire
