#pragma once
// Backs the heap with large pages where the system allows it. A crowd's roles are thousands of
// small objects spread over the whole heap; with 4 KB pages nearly every role a pass touches
// costs the processor a page-table walk, which a virtual machine makes several times dearer.
#include <cstddef>

namespace engine {

struct LargePagesResult {
    bool applied = false;  // the heap's reserve is advised for large pages
    size_t bytes = 0;      // how much of it
};

// Call once, early in main. Pads the heap's growth to `reserve` bytes so that the heap stays
// one region, and asks the kernel to back that region with large pages as it is touched. A
// no-op (applied false) where the C library or the system has no such thing: the game then
// runs on small pages as before, only slower in a large crowd.
LargePagesResult UseLargeHeapPages(size_t reserve = size_t{64} << 20);

}  // namespace engine
