// The heap's large pages: where the system has them the padded heap is really advised (the
// kernel's own map of the process says so), and the heap works as before.
#include "engine/core/large_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kForeignAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kForeignAllocator = true;
#else
constexpr bool kForeignAllocator = false;
#endif
#else
constexpr bool kForeignAllocator = false;
#endif

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The size in kB of the largest mapping the kernel marks for huge pages ("hg").
long LargestAdvisedKb() {
    std::istringstream maps(ReadAll("/proc/self/smaps"));
    long size = 0, best = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.rfind("Size:", 0) == 0) size = std::strtol(line.c_str() + 5, nullptr, 10);
        if (line.rfind("VmFlags:", 0) == 0 && line.find(" hg") != std::string::npos)
            best = std::max(best, size);
    }
    return best;
}

TEST(LargeHeapPages, TheReportedRegionIsAdvisedAndTheHeapStillWorks) {
#if !(defined(__linux__) && defined(__GLIBC__))
    GTEST_SKIP() << "large heap pages are asked of Linux through glibc only";
#endif
    const std::string thp = ReadAll("/sys/kernel/mm/transparent_hugepage/enabled");
    const engine::LargePagesResult r = engine::UseLargeHeapPages(size_t{32} << 20);
    if (kForeignAllocator) {
        // The sanitizer's allocator never grows the heap's break: nothing is claimed.
        EXPECT_FALSE(r.applied);
        return;
    }
    if (thp.empty() || thp.find("[never]") != std::string::npos)
        GTEST_SKIP() << "this kernel has no transparent huge pages to advise";
    ASSERT_TRUE(r.applied);
    EXPECT_GE(r.bytes, size_t{31} << 20);
    EXPECT_GE(LargestAdvisedKb(), static_cast<long>(r.bytes >> 10));
    // Blocks from the padded heap are ordinary memory.
    for (int i = 0; i < 1000; ++i) {
        auto* p = static_cast<char*>(std::malloc(static_cast<size_t>(100 + 97 * i)));
        ASSERT_NE(p, nullptr);
        std::memset(p, i & 0xff, static_cast<size_t>(100 + 97 * i));
        std::free(p);
    }
}

}  // namespace
