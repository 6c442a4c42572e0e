#include "platform/ndisapi/frame_checksums.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/ndisapi/frame_fields.h"
#include "platform/ndisapi/ndisapi_types.h"

namespace ndisapi {

namespace {

std::size_t frame_length(const INTERMEDIATE_BUFFER* buffer) {
    return std::min<std::size_t>(buffer->length, MaxFrameSize);
}

// Checksums the transport segment at fields.transport_offset, whose checksum
// field lies at checksum_at bytes into it.
bool recalculate_transport(INTERMEDIATE_BUFFER* buffer, std::uint8_t protocol, std::size_t checksum_at) {
    if (!buffer) {
        return false;
    }
    std::uint8_t* frame = buffer->frame;
    const auto fields = read_frame_fields(frame, frame_length(buffer));
    // A fragment's checksum covers the whole datagram, which one frame does not hold.
    if (!fields || fields->protocol != protocol || fields->transport_offset == 0 || fields->fragmented) {
        return false;
    }
    const std::size_t segment_length = fields->ip_end - fields->transport_offset;
    if (segment_length > 0xFFFF) {
        return false;
    }
    const std::size_t address_size = fields->ip_version == 4 ? 4 : 16;
    std::uint32_t sum = ones_complement_add(0, fields->source, address_size);
    sum = ones_complement_add(sum, fields->destination, address_size);
    sum += protocol + static_cast<std::uint32_t>(segment_length);
    std::uint8_t* segment = frame + fields->transport_offset;
    store_be16(segment + checksum_at, 0);
    std::uint16_t checksum = static_cast<std::uint16_t>(~ones_complement_add(sum, segment, segment_length));
    if (protocol == 17 && checksum == 0) {
        checksum = 0xFFFF;
    }
    store_be16(segment + checksum_at, checksum);
    return true;
}

}  // namespace

namespace {

#if defined(__x86_64__)
bool has_wide_vectors() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

// The whole 32-byte blocks' native 32-bit words, summed in 64-bit lanes (as sum_words does four
// at a time, eight here), copied to `out` on the way when asked to; `done` is where it stopped.
template <bool Copy>
__attribute__((target("avx2"))) std::uint64_t sum_blocks(std::uint8_t* out, const std::uint8_t* data,
                                                         std::size_t length, std::size_t& done) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i low = zero;
    __m256i high = zero;
    std::size_t i = 0;
    for (; i + 32 <= length; i += 32) {
        const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
        if constexpr (Copy) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), words);
        }
        low = _mm256_add_epi64(low, _mm256_unpacklo_epi32(words, zero));
        high = _mm256_add_epi64(high, _mm256_unpackhi_epi32(words, zero));
    }
    done = i;
    std::array<std::uint64_t, 4> lanes;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.data()), _mm256_add_epi64(low, high));
    return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}
#endif

// The sum behind ones_complement_add, copying the bytes to `out` on the way when asked to: a frame
// made from a larger packet is summed as it is written, in one pass over its payload.
template <bool Copy>
std::uint32_t sum_words(std::uint32_t sum, std::uint8_t* out, const std::uint8_t* data, std::size_t length) {
    // Native 32-bit words into 64-bit accumulators, folded once at the end: the ones'-complement
    // sum does not depend on the order of its words, and byte order only swaps the two halves.
    // Four accumulators let the additions of a frame's payload run side by side.
    std::array<std::uint64_t, 4> lanes{};
    std::size_t i = 0;
#if defined(__x86_64__)
    // A frame's payload in about half the time where the processor has the wide vectors.
    if (length >= 64 && has_wide_vectors()) {
        lanes[0] = sum_blocks<Copy>(out, data, length, i);
    }
#endif
    for (; i + 16 <= length; i += 16) {
        std::array<std::uint32_t, 4> words;
        std::memcpy(words.data(), data + i, sizeof(words));
        if constexpr (Copy) {
            std::memcpy(out + i, words.data(), sizeof(words));
        }
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            lanes[lane] += words[lane];
        }
    }
    std::uint64_t wide = lanes[0] + lanes[1] + lanes[2] + lanes[3];
    for (; i + 4 <= length; i += 4) {
        std::uint32_t word;
        std::memcpy(&word, data + i, sizeof(word));
        if constexpr (Copy) {
            std::memcpy(out + i, &word, sizeof(word));
        }
        wide += word;
    }
    if (i + 2 <= length) {
        std::uint16_t word;
        std::memcpy(&word, data + i, sizeof(word));
        if constexpr (Copy) {
            std::memcpy(out + i, &word, sizeof(word));
        }
        wide += word;
        i += 2;
    }
    if (i < length) {
        if constexpr (Copy) {
            out[i] = data[i];
        }
        // The odd last byte is the high half of a big-endian word padded with zero.
        wide +=
            std::endian::native == std::endian::little ? data[i] : static_cast<std::uint32_t>(data[i]) << 8;
    }
    while (wide >> 16) {
        wide = (wide & 0xFFFF) + (wide >> 16);
    }
    auto folded = static_cast<std::uint16_t>(wide);
    if constexpr (std::endian::native == std::endian::little) {
        folded = static_cast<std::uint16_t>((folded >> 8) | (folded << 8));
    }
    return fold_sum(sum + folded);
}

}  // namespace

std::uint32_t fold_sum(std::uint32_t sum) {
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return sum;
}

std::uint32_t ones_complement_add(std::uint32_t sum, const std::uint8_t* data, std::size_t length) {
    return sum_words<false>(sum, nullptr, data, length);
}

std::uint32_t copy_and_sum(std::uint32_t sum, std::uint8_t* out, const std::uint8_t* data,
                           std::size_t length) {
    return sum_words<true>(sum, out, data, length);
}

bool recalculate_ip_checksum(INTERMEDIATE_BUFFER* buffer) {
    if (!buffer) {
        return false;
    }
    const auto fields = read_frame_fields(buffer->frame, frame_length(buffer));
    if (!fields || fields->ip_version != 4) {
        return false;
    }
    std::uint8_t* header = buffer->frame + fields->ip_offset;
    store_be16(header + 10, 0);
    store_be16(header + 10,
               static_cast<std::uint16_t>(~ones_complement_add(0, header, fields->ip_header_length)));
    return true;
}

bool recalculate_tcp_checksum(INTERMEDIATE_BUFFER* buffer) {
    return recalculate_transport(buffer, 6, 16);
}

bool recalculate_udp_checksum(INTERMEDIATE_BUFFER* buffer) {
    return recalculate_transport(buffer, 17, 6);
}

}  // namespace ndisapi
