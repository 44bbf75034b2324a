#pragma once
// The battle benchmarks' heap on large pages, as a headless run of the game has it, with a line
// in the run's header (heap_large_pages) saying whether it took.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/large_pages.h"

namespace bench_support {

inline bool UseLargeHeapPagesAndSay() {
    const engine::LargePagesResult r = engine::UseLargeHeapPages();
    benchmark::AddCustomContext("heap_large_pages",
                                r.applied ? std::to_string(r.bytes >> 20) + " MB" : "off");
    return r.applied;
}

}  // namespace bench_support
