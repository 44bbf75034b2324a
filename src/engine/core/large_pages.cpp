#include "engine/core/large_pages.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace engine {

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
LargePagesResult UseLargeHeapPages(size_t reserve) {
    LargePagesResult out;
    // The heap grows by the pad at a time, so the advised region is rarely outgrown (a battle's
    // heap is about 40 MB); growth past it comes on small pages, which is only slower.
    if (reserve == 0 || reserve > (size_t{1} << 30)) return out;
    if (mallopt(M_TOP_PAD, static_cast<int>(reserve)) != 1) return out;
    // Small blocks come from the heap's top; taking them until it grows (by the pad) makes the
    // padded region exist to be advised, whatever start-up left free at the top. An allocator that
    // does not grow the heap this way (a sanitizer's) leaves the break where it was, and nothing is
    // advised.
    auto* const before = static_cast<char*>(sbrk(0));
    void* blocks[64] = {};
    char* lowest = nullptr;
    for (void*& b : blocks) {
        b = std::malloc(size_t{64} << 10);
        if (b && (!lowest || static_cast<char*>(b) < lowest)) lowest = static_cast<char*>(b);
        if (static_cast<char*>(sbrk(0)) != before) break;
    }
    // Freeing trims the top back to the pad: the region's end is read after.
    for (void* b : blocks)
        std::free(b);
    const auto start = reinterpret_cast<uintptr_t>(before);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    const auto first = reinterpret_cast<uintptr_t>(lowest);
    // The blocks came from the heap below its break (the main thread's heap is one region up
    // to it), or this is not the heap this function knows.
    if (end == start || !lowest || first >= end || end - first > 2 * reserve + (size_t{8} << 20))
        return out;
    // From the first whole page of the heap's blocks to its end: the pages before were
    // touched by start-up already and stay small.
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t lo = (first + page - 1) & ~(page - 1);
    const uintptr_t hi = end & ~(page - 1);
    if (hi <= lo) return out;
    if (madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_HUGEPAGE) != 0) return out;
    out.applied = true;
    out.bytes = hi - lo;
    return out;
}
#else
LargePagesResult UseLargeHeapPages(size_t) {
    return {};
}
#endif

}  // namespace engine
