#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Code the process mapped from a library that it runs only now and then, handed back to the
// system between uses. A software GL compiles each new pipeline with a compiler library of tens of
// megabytes; once a page's pipelines are made, that code waits unused until the next new one,
// yet stays resident. Its pages are clean and read from the file again when next run.

struct CodeRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// The readable, unwritable mappings (code and constants, not data the library writes) of the files whose
// name begins with one of `prefixes`, in the text of /proc/<pid>/maps.
std::vector<CodeRange> readOnlyMappingsOf(std::string_view maps,
                                          const std::vector<std::string_view>& prefixes);

// Asks the kernel to reclaim the pages of `ranges` now; the bytes it was asked about, 0 where the
// kernel cannot (older than 5.4).
std::uint64_t pageOut(const std::vector<CodeRange>& ranges);

// The software GL's shader compiler's code in this process, paged out.
std::uint64_t pageOutIdleCompilerCode();
