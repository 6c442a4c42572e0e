// Splitting offloaded TCP packets into frames and joining runs of frames back, as the TAP
// adapter does between the kernel's stack and the driver, and the checksum sums they rest on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "platform/ndisapi/frame_checksums.h"
#include "platform/ndisapi/frame_fields.h"
#include "platform/ndisapi/ndisapi_types.h"
#include "platform/ndisapi/offload_frames.h"

namespace {

using Frame = std::vector<std::uint8_t>;
using ndisapi::load_be16;

std::uint32_t load_be32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(load_be16(bytes)) << 16 | load_be16(bytes + 2);
}

void store_be32(std::uint8_t* bytes, std::uint32_t value) {
    ndisapi::store_be16(bytes, static_cast<std::uint16_t>(value >> 16));
    ndisapi::store_be16(bytes + 2, static_cast<std::uint16_t>(value));
}

// The sum the slow way: one big-endian word at a time, folded at every step.
std::uint32_t reference_sum(std::uint32_t sum, const std::uint8_t* data, std::size_t length) {
    for (std::size_t i = 0; i < length; i += 2) {
        sum += static_cast<std::uint32_t>(data[i] << 8) + (i + 1 < length ? data[i + 1] : 0);
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return (sum & 0xFFFF) + (sum >> 16);
}

// An Ethernet frame with IPv4 or IPv6 and a TCP header with 12 bytes of options; correct checksums.
Frame tcp_frame(int version, std::uint32_t sequence, std::uint8_t flags, const Frame& payload) {
    const std::size_t ip_size = version == 4 ? 20 : 40;
    const std::size_t tcp_size = 32;
    Frame frame(14 + ip_size + tcp_size, 0);
    for (int i = 0; i < 6; ++i) {
        frame[i] = static_cast<std::uint8_t>(0x02 + i);
        frame[6 + i] = static_cast<std::uint8_t>(0x12 + i);
    }
    frame[12] = version == 4 ? 0x08 : 0x86;
    frame[13] = version == 4 ? 0x00 : 0xDD;
    std::uint8_t* ip = frame.data() + 14;
    if (version == 4) {
        ip[0] = 0x45;
        ip[6] = 0x40;  // DF
        ip[8] = 64;
        ip[9] = 6;
        ndisapi::store_be16(ip + 4, 0x1234);
        const std::uint8_t addresses[8] = {11, 77, 0, 2, 11, 77, 0, 1};
        std::memcpy(ip + 12, addresses, 8);
    } else {
        ip[0] = 0x60;
        ip[6] = 6;
        ip[7] = 64;
        ip[8] = 0xfd;
        ip[23] = 2;
        ip[24] = 0xfd;
        ip[39] = 1;
    }
    std::uint8_t* tcp = ip + ip_size;
    ndisapi::store_be16(tcp, 40000);
    ndisapi::store_be16(tcp + 2, 7000);
    store_be32(tcp + 4, sequence);
    store_be32(tcp + 8, 0xABCDEF01);
    tcp[12] = static_cast<std::uint8_t>((tcp_size / 4) << 4);
    tcp[13] = flags;
    ndisapi::store_be16(tcp + 14, 502);
    const std::uint8_t options[12] = {1, 1, 8, 10, 0, 0, 0, 7, 0, 0, 0, 9};  // NOP NOP timestamps
    std::memcpy(tcp + 20, options, sizeof(options));
    frame.insert(frame.end(), payload.begin(), payload.end());
    ip = frame.data() + 14;
    if (version == 4) {
        ndisapi::store_be16(ip + 2, static_cast<std::uint16_t>(frame.size() - 14));
    } else {
        ndisapi::store_be16(ip + 4, static_cast<std::uint16_t>(frame.size() - 14 - 40));
    }
    INTERMEDIATE_BUFFER buffer{};
    if (frame.size() <= ndisapi::MaxFrameSize) {
        buffer.length = static_cast<std::uint32_t>(frame.size());
        std::memcpy(buffer.frame, frame.data(), frame.size());
        ndisapi::recalculate_tcp_checksum(&buffer);
        ndisapi::recalculate_ip_checksum(&buffer);
        std::memcpy(frame.data(), buffer.frame, frame.size());
    }
    return frame;
}

Frame payload_of(std::size_t size, std::uint8_t seed) {
    Frame payload(size);
    for (std::size_t i = 0; i < size; ++i) {
        payload[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return payload;
}

// Whether the frame's IP and TCP checksums are right, by recomputing them.
bool checksums_hold(const Frame& frame) {
    INTERMEDIATE_BUFFER buffer{};
    buffer.length = static_cast<std::uint32_t>(frame.size());
    std::memcpy(buffer.frame, frame.data(), frame.size());
    ndisapi::recalculate_tcp_checksum(&buffer);
    ndisapi::recalculate_ip_checksum(&buffer);
    return std::memcmp(buffer.frame, frame.data(), frame.size()) == 0;
}

std::vector<std::span<const std::uint8_t>> spans(const std::vector<Frame>& frames) {
    return {frames.begin(), frames.end()};
}

// The joined packet as the receiver gets it: the joined headers, then every frame's payload.
Frame join(std::span<const std::span<const std::uint8_t>> run, ndisapi::OffloadHeader& header) {
    Frame joined(ndisapi::MaxJoinedHeaders);
    joined.resize(ndisapi::join_headers(run, joined.data(), header));
    for (const auto& frame : run) {
        joined.insert(joined.end(), frame.begin() + header.header_length, frame.end());
    }
    return joined;
}

TEST(OffloadChecksum, SumMatchesWordByWordAtAnyAlignmentAndLength) {
    std::mt19937 random(7);
    Frame data(4096);
    for (auto& byte : data) {
        byte = static_cast<std::uint8_t>(random());
    }
    for (int round = 0; round < 2000; ++round) {
        const std::size_t start = random() % 64;
        const std::size_t length = random() % (data.size() - start);
        const std::uint32_t seed = random() % 0x20000;
        const auto expected = reference_sum(seed, data.data() + start, length);
        const auto actual = ndisapi::ones_complement_add(seed, data.data() + start, length);
        // 0 and 0xFFFF are the same number in ones' complement.
        EXPECT_EQ(expected % 0xFFFF, actual % 0xFFFF) << "start " << start << " length " << length;
        Frame copy(length + 2, 0xA5);
        const auto copied = ndisapi::copy_and_sum(seed, copy.data() + 1, data.data() + start, length);
        EXPECT_EQ(copied, actual) << "start " << start << " length " << length;
        EXPECT_TRUE(std::equal(copy.begin() + 1, copy.end() - 1, data.begin() + start))
            << "length " << length;
        EXPECT_EQ(copy.front(), 0xA5);
        EXPECT_EQ(copy.back(), 0xA5);
    }
    // Every word all ones: the largest sums there are, for a frame and for a whole offloaded packet.
    for (const std::size_t size : {std::size_t{100}, std::size_t{65536}}) {
        const Frame ones(size, 0xFF);
        EXPECT_EQ(ndisapi::ones_complement_add(0, ones.data(), ones.size()), 0xFFFFu) << size;
    }
}

TEST(OffloadChecksum, PartialChecksumCompletedAsAFullComputation) {
    for (int version : {4, 6}) {
        Frame frame = tcp_frame(version, 1000, 0x18, payload_of(333, 5));
        const Frame expected = frame;
        // The stack leaves the pseudo-header's sum in the field.
        const std::size_t tcp = version == 4 ? 34 : 54;
        const std::size_t tcp_length = frame.size() - tcp;
        std::uint32_t pseudo =
            ndisapi::ones_complement_add(0, frame.data() + (version == 4 ? 26 : 22), version == 4 ? 8 : 32);
        pseudo = reference_sum(pseudo + 6 + static_cast<std::uint32_t>(tcp_length), nullptr, 0);
        ndisapi::store_be16(frame.data() + tcp + 16, static_cast<std::uint16_t>(pseudo));
        ASSERT_TRUE(ndisapi::complete_partial_checksum(frame, tcp, 16));
        EXPECT_EQ(frame, expected) << "IPv" << version;
        EXPECT_FALSE(ndisapi::complete_partial_checksum(frame, frame.size() - 1, 16));
    }
}

TEST(OffloadChecksum, UdpZeroSentAsAllOnes) {
    // Bytes that sum to 0xFFFF give a computed checksum of 0, which UDP must not send.
    Frame datagram = {0x12, 0x34, 0, 0, 0xED, 0xCB};
    ASSERT_TRUE(ndisapi::complete_partial_checksum(datagram, 0, 2));
    EXPECT_EQ(load_be16(datagram.data() + 2), 0u);
    datagram = {0x12, 0x34, 0, 0, 0, 0, 0, 0, 0xED, 0xCB};
    ASSERT_TRUE(ndisapi::complete_partial_checksum(datagram, 0, 6));
    EXPECT_EQ(load_be16(datagram.data() + 6), 0xFFFFu);
}

class OffloadSplitJoin : public testing::TestWithParam<int> {};

TEST_P(OffloadSplitJoin, WholePacketSplitsIntoFramesThatJoinBack) {
    const int version = GetParam();
    const Frame payload = payload_of(5001, 3);                               // the last frame odd
    const std::uint32_t sequence = 0xFFFFF000;                               // wraps inside the packet
    const Frame whole = tcp_frame(version, sequence, 0x80 | 0x18, payload);  // CWR PSH ACK
    ndisapi::OffloadHeader header;
    header.gso_type = version == 4 ? ndisapi::OffloadTcpV4 : ndisapi::OffloadTcpV6;
    header.segment_size = 1400;

    ndisapi::TcpSegmenter segmenter;
    ASSERT_TRUE(segmenter.begin(whole, header, ndisapi::MaxFrameSize));
    ASSERT_EQ(segmenter.segments(), 4u);
    std::vector<Frame> frames;
    Frame rejoined;
    const std::size_t headers = whole.size() - payload.size();
    for (std::size_t i = 0; i < segmenter.segments(); ++i) {
        Frame frame(ndisapi::MaxFrameSize);
        frame.resize(segmenter.write(i, frame.data()));
        const auto fields = ndisapi::read_frame_fields(frame.data(), frame.size());
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->ip_end, frame.size()) << "the IP length covers the frame";
        EXPECT_TRUE(checksums_hold(frame)) << "frame " << i;
        const std::uint8_t* tcp = frame.data() + fields->transport_offset;
        EXPECT_EQ(load_be32(tcp + 4), static_cast<std::uint32_t>(sequence + 1400 * i));
        const bool last = i + 1 == segmenter.segments();
        EXPECT_EQ(tcp[13], (i == 0 ? 0x80 : 0) | 0x10 | (last ? 0x08 : 0)) << "frame " << i;
        if (version == 4) {
            EXPECT_EQ(load_be16(frame.data() + 18), 0x1234 + i);
        }
        rejoined.insert(rejoined.end(), frame.begin() + static_cast<long>(headers), frame.end());
        frames.push_back(std::move(frame));
    }
    EXPECT_EQ(rejoined, payload);
    EXPECT_EQ(frames.back().size(), headers + 801);

    // The first frame carries CWR, which ends coalescing at once; from the second on they join.
    const auto all = spans(frames);
    EXPECT_EQ(ndisapi::joinable_run(all, 65535), 1u);
    const auto rest = std::span(all).subspan(1);
    ASSERT_EQ(ndisapi::joinable_run(rest, 65535), 3u);
    ndisapi::OffloadHeader joined_header;
    Frame joined = join(rest, joined_header);
    EXPECT_EQ(joined.size(), headers + 3601);
    EXPECT_EQ(joined_header.gso_type, header.gso_type);
    EXPECT_EQ(joined_header.segment_size, 1400);
    EXPECT_EQ(joined_header.header_length, headers);
    EXPECT_EQ(joined_header.flags, ndisapi::OffloadNeedsChecksum);
    EXPECT_EQ(joined_header.checksum_start, version == 4 ? 34 : 54);
    EXPECT_EQ(joined_header.checksum_offset, 16);
    EXPECT_TRUE(
        std::equal(joined.begin() + static_cast<long>(headers), joined.end(), payload.begin() + 1400));
    EXPECT_EQ(joined[joined_header.checksum_start + 13], 0x18) << "the last frame's PSH";
    // What the stack does with the joined packet: completes the checksum and finds it right.
    ASSERT_TRUE(ndisapi::complete_partial_checksum(joined, joined_header.checksum_start, 16));
    const auto fields = ndisapi::read_frame_fields(joined.data(), joined.size());
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->ip_end, joined.size());
    if (version == 4) {
        EXPECT_EQ(ndisapi::ones_complement_add(0, joined.data() + 14, 20), 0xFFFFu) << "IP header checksum";
    }
}

INSTANTIATE_TEST_SUITE_P(IpVersions, OffloadSplitJoin, testing::Values(4, 6));

TEST(OffloadSplit, RefusesWhatIsNotASplittableTcpPacket) {
    ndisapi::OffloadHeader header;
    header.gso_type = ndisapi::OffloadTcpV4;
    header.segment_size = 1400;
    ndisapi::TcpSegmenter segmenter;
    Frame udp = tcp_frame(4, 1, 0x10, payload_of(3000, 1));
    udp[23] = 17;
    EXPECT_FALSE(segmenter.begin(udp, header, ndisapi::MaxFrameSize));
    Frame truncated = tcp_frame(4, 1, 0x10, payload_of(3000, 1));
    truncated.pop_back();  // shorter than its IP length says
    EXPECT_FALSE(segmenter.begin(truncated, header, ndisapi::MaxFrameSize));
    header.segment_size = 1500;  // frames would exceed the largest the driver carries
    EXPECT_FALSE(segmenter.begin(tcp_frame(4, 1, 0x10, payload_of(3000, 1)), header, ndisapi::MaxFrameSize));
    header.segment_size = 0;
    EXPECT_FALSE(segmenter.begin(tcp_frame(4, 1, 0x10, payload_of(3000, 1)), header, ndisapi::MaxFrameSize));
}

TEST(OffloadJoin, RunsEndWhereAReceiverCouldNotTakeThemAsOne) {
    const Frame payload = payload_of(1000, 9);
    auto run_of = [&](auto change_third) {
        std::vector<Frame> frames;
        for (std::uint32_t i = 0; i < 4; ++i) {
            frames.push_back(tcp_frame(4, 5000 + 1000 * i, 0x10, payload));
        }
        change_third(frames[2]);
        return ndisapi::joinable_run(spans(frames), 65535);
    };
    // Changes a header field and puts the checksums right again.
    auto fixed = [](std::function<void(Frame&)> change) {
        return [change](Frame& frame) {
            change(frame);
            INTERMEDIATE_BUFFER buffer{};
            buffer.length = static_cast<std::uint32_t>(frame.size());
            std::memcpy(buffer.frame, frame.data(), frame.size());
            ndisapi::recalculate_tcp_checksum(&buffer);
            ndisapi::recalculate_ip_checksum(&buffer);
            std::memcpy(frame.data(), buffer.frame, frame.size());
        };
    };
    struct Case {
        const char* what;
        std::function<void(Frame&)> change;
        std::size_t run;
    };
    const std::vector<Case> cases{
        {"nothing", [](Frame&) {}, 4},
        {"a gap in the sequence", fixed([](Frame& f) { store_be32(f.data() + 38, 9000); }), 2},
        {"a wrong checksum", [](Frame& f) { f.back() ^= 1; }, 2},
        {"another port", fixed([](Frame& f) { f[36] ^= 1; }), 2},
        {"another acknowledgement", fixed([](Frame& f) { f[45] ^= 1; }), 2},
        {"other options", fixed([](Frame& f) { f[61] ^= 1; }), 2},
        {"another window", fixed([](Frame& f) { f[49] ^= 1; }), 2},
        {"another TTL", fixed([](Frame& f) { f[22] ^= 1; }), 2},
        {"another hardware address", [](Frame& f) { f[0] ^= 1; }, 2},
        {"SYN", fixed([](Frame& f) { f[47] |= 0x02; }), 2},
        {"FIN", fixed([](Frame& f) { f[47] |= 0x01; }), 2},
        {"PSH ends the run with it", fixed([](Frame& f) { f[47] |= 0x08; }), 3},
        {"a shorter frame ends the run with it", fixed([](Frame& f) {
             f.resize(f.size() - 10);
             f[17] -= 10;
         }),
         3},
        {"a larger frame", fixed([](Frame& f) {
             f.push_back(1);
             f[17] += 1;
         }),
         2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run_of(c.change), c.run) << c.what;
    }
    // The size limit counts the joined packet.
    std::vector<Frame> frames;
    for (std::uint32_t i = 0; i < 4; ++i) {
        frames.push_back(tcp_frame(4, 5000 + 1000 * i, 0x10, payload));
    }
    EXPECT_EQ(ndisapi::joinable_run(spans(frames), frames[0].size() + 2000), 3u);
    EXPECT_EQ(ndisapi::joinable_run(spans(frames), frames[0].size() + 1999), 2u);
    // Frames without data (acknowledgements) are never joined.
    std::vector<Frame> acks{tcp_frame(4, 1, 0x10, {}), tcp_frame(4, 1, 0x10, {})};
    EXPECT_EQ(ndisapi::joinable_run(spans(acks), 65535), 1u);
}

}  // namespace
