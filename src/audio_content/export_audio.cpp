/*
 * Synthesizes the clips that ClipLibrary lists one by one and writes them as WAV files into one
 * folder. The first failure ends the run with 1, and files written before it stay.
 */
#include "audio_content/export_audio.h"

#include <cstdio>
#include <filesystem>

#include "audio_content/clip_library.h"
#include "audio_content/wav_writer.h"

namespace audio_content {

int ExportAudio(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        std::fprintf(stderr, "inkblade: --export-audio: cannot make the folder %s: %s\n",
                     dir.c_str(), ec ? ec.message().c_str() : "a file of that name is in the way");
        return 1;
    }
    for (const std::string& name : ClipLibrary::Names()) {
        const std::string path = (fs::path(dir) / (name + ".wav")).string();
        auto clip = ClipLibrary::Synthesize(name);
        std::string error;
        // The empty clip is tested first, so WriteWav16 never gets a dereferenced empty one; the
        // message below picks its reason by the same test.
        if (!clip || !WriteWav16(path, *clip, error)) {
            std::fprintf(stderr, "inkblade: --export-audio: cannot write %s: %s\n", path.c_str(),
                         clip ? error.c_str() : "no such sound");
            return 1;
        }
        std::printf("%s  %.2f s\n", path.c_str(), static_cast<double>(clip->length()));
    }
    return 0;
}

}  // namespace audio_content
