// Random bytes as a recording: reading must not crash, hang or leak, and whatever reads must
// write back to a text that reads to the same recording.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    replay::Recording r;
    std::string error;
    if (!replay::Parse(std::string_view(reinterpret_cast<const char*>(data), size), r, error))
        return 0;
    const std::string once = replay::Serialise(r);
    replay::Recording again;
    if (!replay::Parse(once, again, error) || replay::Serialise(again) != once) std::abort();
    return 0;
}
