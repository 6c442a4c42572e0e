#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scanner_helper {

// A Windows path as the games mapping and the scanners key it: "/" reads "\", ASCII capitals read
// small, and a run of separators counts as one, so texts a user or a launcher wrote differently
// still meet.
class NormalizedPath {
public:
    NormalizedPath() = default;
    explicit NormalizedPath(std::string_view text);

    // The normalised text, separator runs kept as written.
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    // The components a path iterator yields: drive ("c:"), root "\", names; a trailing separator
    // gives a last, empty one.
    std::vector<std::string> components() const;
    // Everything but the last component; the root of a rooted path stays.
    NormalizedPath parent() const;
    // The last component ("" after a trailing separator).
    std::string fileName() const;
    // This path with one "\" and the name appended (none after a separator or a bare drive).
    NormalizedPath joined(std::string_view name) const;

    // Equal as paths: separator runs collapsed, characters compared exactly.
    bool operator==(const NormalizedPath& other) const { return key_ == other.key_; }
    // Agrees with ==.
    std::size_t hash() const { return std::hash<std::string>()(key_); }

private:
    std::string text_;
    std::string key_;  // the text with separator runs collapsed
};

// "file:///" and the path's text, nothing escaped.
std::string toFileUri(const NormalizedPath& path);

}  // namespace scanner_helper

template <>
struct std::hash<scanner_helper::NormalizedPath> {
    std::size_t operator()(const scanner_helper::NormalizedPath& path) const { return path.hash(); }
};
