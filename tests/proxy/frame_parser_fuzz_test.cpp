/*
 * Feeds damaged captured frames to run_frame_parsers and fails on the first one it rejects. One
 * test applies random edits to randomly picked frames, the other cuts each frame to every possible
 * length. The generator has a fixed seed, so a reported iteration can be reached again with the
 * same build.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/proxy/captured_frames.h"
#include "tests/proxy/frame_fuzz_body.h"

namespace {

using testing_support::Frame;

// Offsets of the fields that carry lengths, where mutations do the most harm.
constexpr std::size_t LengthFields[] = {14, 16, 17, 18, 19, 20, 38, 39, 46, 54, 55, 58, 59, 66};

// Applies one to four edits to a copy of the seed, each working on the result of the one before.
// It stops early once the frame is empty, as the first case takes a remainder by its size.
Frame mutate(const Frame& seed, std::mt19937& random) {
    Frame frame = seed;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !frame.empty(); ++i) {
        switch (random() % 5) {
            case 0:  // a random byte anywhere
                frame[random() % frame.size()] = static_cast<std::uint8_t>(random());
                break;
            case 1: {  // a random value in a length field
                const std::size_t at = LengthFields[random() % std::size(LengthFields)];
                // Short frames do not reach all the offsets; the edit is then spent without
                // effect.
                if (at < frame.size()) {
                    frame[at] = static_cast<std::uint8_t>(random());
                }
                break;
            }
            case 2:  // cut short
                // The + 1 allows both ends: an empty frame and an unchanged one.
                frame.resize(random() % (frame.size() + 1));
                break;
            case 3:  // bytes inserted inside
                // Inserts up to 15 copies of one byte, possibly none, anywhere including the end;
                // headers behind that point shift away from where the length fields place them.
                frame.insert(frame.begin() + static_cast<std::ptrdiff_t>(random() % (frame.size() + 1)),
                             random() % 16, static_cast<std::uint8_t>(random()));
                break;
            default:  // a whole random frame
                frame.assign(random() % 128, 0);
                for (auto& byte : frame) {
                    byte = static_cast<std::uint8_t>(random());
                }
                break;
        }
    }
    return frame;
}

TEST(FrameParserFuzz, MutatedCapturedFramesNeverEscapeTheirBuffer) {
    std::vector<Frame> seeds;
    for (const auto& [name, frame] : testing_support::captured_frames()) {
        seeds.push_back(frame);
    }
    std::mt19937 random(0x6D6F7276);
    for (int i = 0; i < 30000; ++i) {
        const Frame frame = mutate(seeds[random() % seeds.size()], random);
        ASSERT_TRUE(testing_support::run_frame_parsers(frame.data(), frame.size())) << "iteration " << i;
    }
}

TEST(FrameParserFuzz, EveryLengthOfEveryCapturedFrame) {
    for (const auto& [name, frame] : testing_support::captured_frames()) {
        // Both ends count: a 60-byte frame is run 61 times, from empty to whole.
        for (std::size_t length = 0; length <= frame.size(); ++length) {
            ASSERT_TRUE(testing_support::run_frame_parsers(frame.data(), length))
                << name << " cut to " << length;
        }
    }
}

}  // namespace
