/*
 * Turns an audio clip into a 16-bit PCM WAV image in memory, and can write that image to disk.
 * WriteWav16 encodes the whole clip first, so the file is opened only once the bytes are ready.
 * The small Put helpers append to one growing vector, so the order of the calls is the layout of
 * the file.
 */
#include "audio_content/wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace audio_content {

namespace {
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> EncodeWav16(const engine::AudioClip& clip) {
    const uint32_t channels = static_cast<uint32_t>(clip.channels());
    const uint32_t rate = static_cast<uint32_t>(clip.frequency());
    const uint64_t count = static_cast<uint64_t>(clip.samples()) * channels;
    // Both size fields are 32 bits and the first holds 36 more than this, hence the cap; clearing
    // the low bit keeps whole samples. At the limit 0xFFFFFFDB becomes 0xFFFFFFDA, and adding 36
    // gives 0xFFFFFFFE, which still fits.
    const uint32_t dataBytes =
        static_cast<uint32_t>(std::min<uint64_t>(count * 2, 0xFFFFFFFFull - 36) & ~1ull);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, rate);
    // Bytes per second: 44100 Hz in stereo gives 176400.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    const size_t n = dataBytes / 2;
    if (clip.format() == engine::AudioClip::Format::Int16) {
        auto s = clip.int16Data();
        for (size_t i = 0; i < n; ++i)
            Put16(out, static_cast<uint16_t>(s[i]));
    } else {
        auto s = clip.floatData();
        for (size_t i = 0; i < n; ++i) {
            // NaN and infinities become silence. Full scale maps to 32767 both ways, so -1 gives
            // -32767.
            const float x = std::isfinite(s[i]) ? std::clamp(s[i], -1.f, 1.f) : 0.f;
            Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767.f))));
        }
    }
    return out;
}

bool WriteWav16(const std::string& path, const engine::AudioClip& clip, std::string& error) {
    const std::vector<uint8_t> bytes = EncodeWav16(clip);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check has to come after it to catch a late
    // failure.
    f.close();
    if (!f) {
        error = "write failed (disk full?)";
        return false;
    }
    return true;
}

}  // namespace audio_content
