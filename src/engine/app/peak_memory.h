#pragma once
// The process's peak resident memory, for --stats and the memory benchmarks.
#include <cstdint>

namespace engine {

// Bytes at the high-water mark of resident memory so far; 0 where the system does not say.
int64_t PeakResidentBytes();

}  // namespace engine
