// Random bytes as the preference file: reading it must not crash, hang or leak, whatever it
// holds, and what was read must write back and read again.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace {
std::string g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    char pattern[] = "/tmp/inkblade-fuzz-prefs-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    g_folder = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = g_folder + "/prefs.json";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    engine::Prefs::Open(g_folder);
    engine::Prefs::SetInt("fuzz", 1);
    engine::Prefs::Flush();
    engine::Prefs::Open(g_folder);
    if (engine::Prefs::GetInt("fuzz") != 1) __builtin_trap();
    engine::Prefs::Reset();
    ::unlink(path.c_str());
    ::unlink((path + ".corrupt").c_str());
    return 0;
}
