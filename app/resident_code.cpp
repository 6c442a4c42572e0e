/*
 * Finds the mappings of chosen libraries in the text of a process's memory map and asks the kernel
 * to reclaim their pages. For the compiler library, /proc/self/maps is read, readOnlyMappingsOf
 * turns its lines into address ranges and pageOut passes each range to madvise. No ranges are kept
 * between calls, so each call works from the mappings of that moment.
 */
#include "app/resident_code.h"

#include <sys/mman.h>

#include <fstream>
#include <sstream>
#include <string>

#ifndef MADV_PAGEOUT
#define MADV_PAGEOUT 21
#endif

namespace {

std::string_view fileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<CodeRange> readOnlyMappingsOf(std::string_view maps,
                                          const std::vector<std::string_view>& prefixes) {
    std::vector<CodeRange> ranges;
    std::istringstream lines{std::string(maps)};
    std::string line;
    while (std::getline(lines, line)) {
        // begin-end perms offset dev inode path
        std::istringstream fields(line);
        std::string span, perms, offset, device, inode, path;
        // "r-xp" and "r--p" pass, "rw-p" does not; a line without these five fields is skipped.
        if (!(fields >> span >> perms >> offset >> device >> inode) || perms.size() < 4 || perms[0] != 'r' ||
            perms[1] == 'w')
            continue;
        // The rest of the line is the path, spaces included. It is empty for an anonymous mapping,
        // and a name like "[heap]" lacks the leading slash.
        std::getline(fields >> std::ws, path);
        if (path.empty() || path.front() != '/')
            continue;
        const std::string_view name = fileName(path);
        bool wanted = false;
        // An empty prefix would match every file, so it counts for none.
        for (const std::string_view prefix : prefixes)
            wanted = wanted || (!prefix.empty() && name.substr(0, prefix.size()) == prefix);
        const auto dash = span.find('-');
        if (!wanted || dash == std::string::npos)
            continue;
        try {
            CodeRange range{std::stoull(span.substr(0, dash), nullptr, 16),
                            std::stoull(span.substr(dash + 1), nullptr, 16)};
            if (range.end > range.begin)
                ranges.push_back(range);
        } catch (const std::exception&) {
            continue;
        }
    }
    return ranges;
}

std::uint64_t pageOut(const std::vector<CodeRange>& ranges) {
    // A range that madvise refuses adds nothing to the sum and does not stop the others.
    std::uint64_t asked = 0;
    for (const CodeRange& range : ranges) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the kernel's own address of the mapping.
        if (::madvise(reinterpret_cast<void*>(range.begin), range.end - range.begin, MADV_PAGEOUT) == 0)
            asked += range.end - range.begin;
    }
    return asked;
}

std::uint64_t pageOutIdleCompilerCode() {
    std::ifstream file("/proc/self/maps");
    std::stringstream maps;
    maps << file.rdbuf();
    return pageOut(readOnlyMappingsOf(maps.str(), {"libLLVM"}));
}
