#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The benchmarks give the file's path on their command line; the tests take it from the build's header.
#ifndef MORVANE_CAPTURED_FRAMES
#include "morvane_test_paths.h"
#endif

namespace testing_support {

using Frame = std::vector<std::uint8_t>;

// The Ethernet frames of tests/proxy/data/frames.txt by name.
inline const std::map<std::string, Frame>& captured_frames() {
    static const std::map<std::string, Frame> frames = [] {
        std::map<std::string, Frame> table;
        std::ifstream in(MORVANE_CAPTURED_FRAMES);
        if (!in) {
            throw std::runtime_error("cannot read " MORVANE_CAPTURED_FRAMES);
        }
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::istringstream fields(line);
            std::string name;
            std::string hex;
            fields >> name >> hex;
            Frame frame;
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
                frame.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
            }
            table[name] = frame;
        }
        return table;
    }();
    return frames;
}

inline const Frame& captured_frame(const std::string& name) {
    return captured_frames().at(name);
}

}  // namespace testing_support
