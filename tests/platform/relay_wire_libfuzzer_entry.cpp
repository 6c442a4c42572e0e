// What a bridge sends a client, as one libFuzzer target: the first byte picks the reader.
//   0: the answer to a TCP greeting (a TCP pool reads exactly one answer's size);
//   1: the datagrams of a UDP pool, each after its 16-bit little-endian length, read as the pool
//      reads them: bridge messages until a ready answer opens the session, then session frames;
//   2: a network-map ping reply.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/libmorvane/relay_wire.h"

namespace {

namespace wire = libmorvane::wire;

std::size_t touched = 0;

void touch(std::span<const std::uint8_t> bytes) {
    for (const auto byte : bytes) {
        touched += byte;
    }
}

void read_answer(std::span<const std::uint8_t> bytes, bool& open, std::uint64_t& session) {
    const auto answer = wire::decode_answer(bytes);
    if (!answer || open) {
        return;
    }
    if (answer->type != wire::ready) {
        touched += std::string_view(wire::refusal_text(answer->code)).size();
        return;
    }
    if (answer->session == 0) {
        std::abort();  // a ready answer always names its session
    }
    session = answer->session;
    open = true;
}

void read_datagrams(std::span<const std::uint8_t> rest) {
    bool open = false;
    std::uint64_t session = 0;
    while (rest.size() >= 2) {
        const std::size_t length = std::min<std::size_t>(rest[0] | rest[1] << 8, rest.size() - 2);
        const auto datagram = rest.subspan(2, length);
        rest = rest.subspan(2 + length);
        if (wire::is_message(datagram)) {
            read_answer(datagram, open, session);
            continue;
        }
        const auto frame = wire::decode_frame(datagram);
        if (!frame) {
            continue;
        }
        if (frame->payload.data() != datagram.data() + wire::kFrameHeaderSize ||
            frame->payload.size() != datagram.size() - wire::kFrameHeaderSize) {
            std::abort();
        }
        if (!open || frame->session != session) {
            continue;
        }
        touch(frame->payload);
        if (frame->type == wire::frame_pong && frame->payload.size() == sizeof(std::uint64_t)) {
            std::uint64_t sequence = 0;
            std::memcpy(&sequence, frame->payload.data(), sizeof sequence);
            touched += sequence;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            if (rest.size() >= wire::kAnswerSize) {
                bool open = false;
                std::uint64_t session = 0;
                read_answer(rest.first(wire::kAnswerSize), open, session);
            }
            break;
        case 1:
            read_datagrams(rest);
            break;
        default:
            (void)wire::decode_map_ping(rest, wire::map_pong);
            break;
    }
    return 0;
}
