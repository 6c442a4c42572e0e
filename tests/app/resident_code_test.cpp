#include "app/resident_code.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A few lines as /proc/self/maps gives them: the compiler's code, constants, data and guard, a
// library of another name, a folder of that name, the heap and an anonymous mapping.
constexpr const char* Maps =
    "7f8f30e00000-7f8f3757c000 r-xp 00000000 fe:00 332525                     "
    "/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f8f3757c000-7f8f3757d000 ---p 0677c000 fe:00 332525                     "
    "/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f8f3757d000-7f8f37d9b000 r--p 0677c000 fe:00 332525                     "
    "/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f8f37d9b000-7f8f37de1000 rw-p 06f9a000 fe:00 332525                     "
    "/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f8f40000000-7f8f40100000 r-xp 00000000 fe:00 332600                     "
    "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2\n"
    "7f8f41000000-7f8f41100000 r-xp 00000000 fe:00 332601                     /opt/libLLVM/libother.so\n"
    "7f8f42000000-7f8f42001000 r-xp 00000000 fe:00 332602                     "
    "/tmp/copy/libLLVM-15.so.1 (deleted)\n"
    "55d0c0000000-55d0c0100000 rw-p 00000000 00:00 0                          [heap]\n"
    "7f8f43000000-7f8f43100000 r--p 00000000 00:00 0 \n"
    "garbage line\n";

TEST(ResidentCode, TakesOnlyTheNamedLibrarysUnwritableMappings) {
    const auto ranges = readOnlyMappingsOf(Maps, {"libLLVM"});
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].begin, 0x7f8f30e00000u);
    EXPECT_EQ(ranges[0].end, 0x7f8f3757c000u);
    EXPECT_EQ(ranges[1].begin, 0x7f8f3757d000u);
    EXPECT_EQ(ranges[1].end, 0x7f8f37d9b000u);
    EXPECT_EQ(ranges[2].begin, 0x7f8f42000000u);
}

TEST(ResidentCode, NamesNothingWithoutAMatchingLibrary) {
    const struct {
        const char* maps;
        std::vector<std::string_view> prefixes;
    } cases[] = {
        {Maps, {}},
        {Maps, {""}},
        {Maps, {"libz"}},
        {"", {"libLLVM"}},
        {"zzzz-7f8f3757c000 r-xp 00000000 fe:00 1 /usr/lib/libLLVM-15.so.1\n", {"libLLVM"}},
        {"7f8f3757c000-7f8f30e00000 r-xp 00000000 fe:00 1 /usr/lib/libLLVM-15.so.1\n", {"libLLVM"}},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(readOnlyMappingsOf(each.maps, each.prefixes).empty()) << each.maps;
}

TEST(ResidentCode, CodePagedOutRunsOnWhenCalled) {
    // The C++ library's code, which this test runs right after: every byte asked about, or none
    // on a kernel without the request, and the code faulted back in when run.
    std::ifstream file("/proc/self/maps");
    std::stringstream maps;
    maps << file.rdbuf();
    const auto ranges = readOnlyMappingsOf(maps.str(), {"libstdc++"});
    ASSERT_FALSE(ranges.empty());
    std::uint64_t size = 0;
    for (const CodeRange& range : ranges)
        size += range.end - range.begin;
    const std::uint64_t asked = pageOut(ranges);
    EXPECT_TRUE(asked == size || asked == 0) << asked << " of " << size;
    std::ostringstream text;
    text << std::hex << 48879;
    EXPECT_EQ(text.str(), "beef");
}

}  // namespace
