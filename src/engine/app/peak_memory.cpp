/*
 * Asks getrusage for the process's own peak resident memory and scales it to bytes, since the unit
 * differs by system; elsewhere it reports 0.
 */
#include "engine/app/peak_memory.h"

#if defined(__linux__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace engine {

int64_t PeakResidentBytes() {
#if defined(__linux__) || defined(__APPLE__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
#if defined(__APPLE__)
    return static_cast<int64_t>(usage.ru_maxrss);  // bytes there
#else
    return static_cast<int64_t>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
#endif
#else
    return 0;
#endif
}

}  // namespace engine
