#include "platform/libmorvane/relay_wire.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace libmorvane::wire {

namespace {

constexpr std::string_view kSecretLabel = "morvane relay secret v1";
constexpr std::string_view kKeyIdLabel = "morvane relay key id v1";

Mac hmac(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    Mac out{};
    std::size_t length = 0;
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(), data.data(),
                  data.size(), out.data(), out.size(), &length) == nullptr ||
        length != out.size()) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return out;
}

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void put_u16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 8);
    out[1] = static_cast<std::uint8_t>(value);
}

void put_u32(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
}

void put_u64(std::uint8_t* out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
    }
}

std::uint16_t get_u16(const std::uint8_t* in) {
    return static_cast<std::uint16_t>(in[0] << 8 | in[1]);
}

std::uint32_t get_u32(const std::uint8_t* in) {
    return std::uint32_t{in[0]} << 24 | std::uint32_t{in[1]} << 16 | std::uint32_t{in[2]} << 8 | in[3];
}

std::uint64_t get_u64(const std::uint8_t* in) {
    return std::uint64_t{get_u32(in)} << 32 | get_u32(in + 4);
}

bool has_magic(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), bytes.begin());
}

std::array<std::uint8_t, kGreetingHeaderSize> encode_header(const Greeting& greeting) {
    std::array<std::uint8_t, kGreetingHeaderSize> out{};
    std::copy(kMagic.begin(), kMagic.end(), out.begin());
    out[4] = MessageType::greeting;
    out[5] = kVersion;
    out[6] = greeting.protocol;
    out[7] = greeting.hop_count;
    out[8] = greeting.hop_index;
    std::copy(greeting.key_id.begin(), greeting.key_id.end(), out.begin() + 12);
    std::copy(greeting.nonce.begin(), greeting.nonce.end(), out.begin() + 28);
    put_u64(out.data() + 44, static_cast<std::uint64_t>(greeting.issued_at));
    put_u32(out.data() + 52, greeting.route[0]);
    put_u32(out.data() + 56, greeting.route[1]);
    out[60] = greeting.destination_family;
    std::copy(greeting.destination_bytes.begin(), greeting.destination_bytes.end(), out.begin() + 61);
    put_u16(out.data() + 77, greeting.destination_port);
    return out;
}

Mac hop_signature(Greeting copy, std::uint8_t hop, const Secret& secret) {
    copy.hop_index = hop;
    return hmac(secret, encode_header(copy));
}

}  // namespace

Credential derive_credential(std::string_view session_token) {
    Credential credential;
    credential.secret = hmac(bytes_of(session_token), bytes_of(kSecretLabel));
    const auto id = hmac(bytes_of(session_token), bytes_of(kKeyIdLabel));
    std::copy_n(id.begin(), credential.key_id.size(), credential.key_id.begin());
    return credential;
}

void sign(Greeting& greeting, const Secret& secret) {
    if (RAND_bytes(greeting.nonce.data(), static_cast<int>(greeting.nonce.size())) != 1) {
        throw std::runtime_error("No random bytes for a greeting");
    }
    for (std::uint8_t hop = 0; hop < greeting.hop_count && hop < kMaxHops; ++hop) {
        greeting.macs[hop] = hop_signature(greeting, hop, secret);
    }
}

bool signature_valid(const Greeting& greeting, const Secret& secret) {
    if (greeting.hop_index >= greeting.hop_count || greeting.hop_index >= kMaxHops) {
        return false;
    }
    const auto expected = hop_signature(greeting, greeting.hop_index, secret);
    return CRYPTO_memcmp(expected.data(), greeting.macs[greeting.hop_index].data(), expected.size()) == 0;
}

std::vector<std::uint8_t> encode(const Greeting& greeting) {
    const auto header = encode_header(greeting);
    std::vector<std::uint8_t> out(header.begin(), header.end());
    for (std::size_t hop = 0; hop < greeting.hop_count && hop < kMaxHops; ++hop) {
        out.insert(out.end(), greeting.macs[hop].begin(), greeting.macs[hop].end());
    }
    return out;
}

std::optional<std::size_t> greeting_tail_size(std::span<const std::uint8_t> header) {
    if (header.size() < kGreetingHeaderSize || !has_magic(header) || header[4] != MessageType::greeting ||
        header[5] != kVersion || header[7] < 1 || header[7] > kMaxHops) {
        return std::nullopt;
    }
    return header[7] * sizeof(Mac);
}

std::optional<Greeting> decode_greeting(std::span<const std::uint8_t> bytes) {
    const auto tail = greeting_tail_size(bytes);
    if (!tail || bytes.size() != kGreetingHeaderSize + *tail) {
        return std::nullopt;
    }
    const auto* in = bytes.data();
    Greeting greeting;
    greeting.protocol = in[6];
    greeting.hop_count = in[7];
    greeting.hop_index = in[8];
    std::copy_n(in + 12, greeting.key_id.size(), greeting.key_id.begin());
    std::copy_n(in + 28, greeting.nonce.size(), greeting.nonce.begin());
    greeting.issued_at = static_cast<std::int64_t>(get_u64(in + 44));
    greeting.route = {get_u32(in + 52), get_u32(in + 56)};
    greeting.destination_family = in[60];
    std::copy_n(in + 61, greeting.destination_bytes.size(), greeting.destination_bytes.begin());
    greeting.destination_port = get_u16(in + 77);
    for (std::size_t hop = 0; hop < greeting.hop_count; ++hop) {
        std::copy_n(in + kGreetingHeaderSize + hop * sizeof(Mac), sizeof(Mac), greeting.macs[hop].begin());
    }
    const bool reserved_clear = in[9] == 0 && in[10] == 0 && in[11] == 0 && in[79] == 0;
    const bool known_protocol = greeting.protocol == transport_tcp || greeting.protocol == transport_udp;
    const bool known_family = greeting.destination_family == 4 || greeting.destination_family == 6;
    const bool route_matches_hops =
        greeting.route[0] != 0 && (greeting.hop_count == 2) == (greeting.route[1] != 0);
    if (!reserved_clear || !known_protocol || !known_family || !route_matches_hops ||
        greeting.hop_index >= greeting.hop_count) {
        return std::nullopt;
    }
    return greeting;
}

std::array<std::uint8_t, kAnswerSize> encode(const Answer& answer) {
    std::array<std::uint8_t, kAnswerSize> out{};
    std::copy(kMagic.begin(), kMagic.end(), out.begin());
    out[4] = answer.type;
    out[5] = answer.code;
    put_u64(out.data() + 8, answer.session);
    return out;
}

std::optional<Answer> decode_answer(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kAnswerSize || !has_magic(bytes) || (bytes[4] != ready && bytes[4] != refused)) {
        return std::nullopt;
    }
    Answer answer;
    answer.type = static_cast<MessageType>(bytes[4]);
    answer.code = static_cast<Refusal>(bytes[5]);
    answer.session = get_u64(bytes.data() + 8);
    if (answer.type == ready && answer.session == 0) {
        return std::nullopt;
    }
    return answer;
}

const char* refusal_text(std::uint8_t code) {
    switch (code) {
        case not_authorised:
            return "The bridge did not accept the session's credentials";
        case destination_not_allowed:
            return "The destination may not be reached through the bridge";
        case destination_unreachable:
            return "The destination cannot be reached";
        case next_hop_unreachable:
            return "The next bridge of the route cannot be reached";
        case malformed:
            return "The bridge could not read the greeting";
        case too_many_sessions:
            return "The bridge has no room for another session";
        default:
            return "The bridge refused the connection";
    }
}

std::array<std::uint8_t, kMapPingSize> encode_map_ping(MessageType type, std::uint64_t id) {
    std::array<std::uint8_t, kMapPingSize> out{};
    std::copy(kMagic.begin(), kMagic.end(), out.begin());
    out[4] = type;
    put_u64(out.data() + 8, id);
    return out;
}

std::optional<std::uint64_t> decode_map_ping(std::span<const std::uint8_t> bytes, MessageType type) {
    if (bytes.size() != kMapPingSize || !has_magic(bytes) || bytes[4] != type) {
        return std::nullopt;
    }
    return get_u64(bytes.data() + 8);
}

void write_frame_header(std::uint8_t* out, FrameType type, std::uint64_t session) {
    out[0] = type;
    put_u64(out + 1, session);
}

std::optional<Frame> decode_frame(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFrameHeaderSize) {
        return std::nullopt;
    }
    return Frame{bytes[0], read_session(bytes.data()), bytes.subspan(kFrameHeaderSize)};
}

std::uint64_t read_session(const std::uint8_t* frame) {
    return get_u64(frame + 1);
}

void write_session(std::uint8_t* frame, std::uint64_t session) {
    put_u64(frame + 1, session);
}

std::uint64_t random_id() {
    std::uint64_t id = 0;
    while (id == 0) {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&id), sizeof id) != 1) {
            throw std::runtime_error("No random bytes for an id");
        }
    }
    return id;
}

}  // namespace libmorvane::wire
