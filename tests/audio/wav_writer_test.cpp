// The WAV writer, read back by a small independent parser, and the export of every clip.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <vector>

#include "audio_content/clip_library.h"
#include "audio_content/export_audio.h"
#include "audio_content/wav_writer.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using engine::AudioClip;

namespace {

// What Parse found. `ok` stays false until a data chunk has been read after a format chunk; the
// other fields mean little before that.
struct Wav {
    bool ok = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0, riffSize = 0;
    std::vector<int16_t> samples;
};

// Little-endian, as WAV files are. The top byte is widened first because shifting a value of 0x80
// or more by 24 does not fit in an int.
uint32_t U32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Walks the chunks in turn, skipping unknown ones, and does not rely on the data starting at a
// fixed offset.
Wav Parse(const std::vector<uint8_t>& b) {
    Wav w;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        return w;
    w.riffSize = U32(b.data() + 4);
    bool fmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t len = U32(b.data() + at + 4);
        const uint8_t* body = b.data() + at + 8;
        // A chunk that claims more bytes than the file holds ends the parse before its body is
        // read.
        if (at + 8 + len > b.size()) return w;
        // The fields read here take 16 bytes, so a shorter format chunk is passed over and any
        // data after it is not accepted.
        if (!std::memcmp(b.data() + at, "fmt ", 4) && len >= 16) {
            w.format = U16(body), w.channels = U16(body + 2), w.rate = U32(body + 4);
            w.byteRate = U32(body + 8), w.blockAlign = U16(body + 12), w.bits = U16(body + 14);
            fmt = true;
        } else if (!std::memcmp(b.data() + at, "data", 4) && fmt) {
            for (uint32_t i = 0; i + 1 < len; i += 2)
                w.samples.push_back(static_cast<int16_t>(U16(body + i)));
            w.ok = true;
        }
        // RIFF pads chunks to an even size without counting the pad byte in the length: a chunk of
        // 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    return w;
}

// A file that cannot be opened comes back empty, which Parse then reports as not ok.
std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(WavWriter, HeaderAndSamplesReadBack) {
    struct Case {
        std::shared_ptr<AudioClip> clip;
        std::vector<int16_t> expect;
    };
    // Integer samples must come back untouched, -32768 included. Floats are scaled by 32767, so
    // 0.5 gives 16383.5 and rounds to 16384, and -1 gives -32767. An empty clip must still yield a
    // valid file with a data chunk of no length.
    const Case cases[] = {
        {AudioClip::FromInt16("s", 22050, 2, {1, -2, 32767, -32768}), {1, -2, 32767, -32768}},
        // Float is rounded and clamped; a non-number becomes silence rather than noise.
        {AudioClip::FromFloat("f", 44100, 1, {0.f, 0.5f, -1.f, 1.5f, -1.5f, std::nanf("")}),
         {0, 16384, -32767, 32767, -32767, 0}},
        {AudioClip::FromFloat("empty", 44100, 1, {}), {}},
    };
    for (const Case& c : cases) {
        const Wav w = Parse(audio_content::EncodeWav16(*c.clip));
        ASSERT_TRUE(w.ok) << c.clip->name();
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.channels, c.clip->channels());
        EXPECT_EQ(w.rate, static_cast<uint32_t>(c.clip->frequency()));
        EXPECT_EQ(w.blockAlign, 2 * w.channels);
        EXPECT_EQ(w.byteRate, w.rate * w.blockAlign);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, plus two bytes a sample. Four samples give 44.
        EXPECT_EQ(w.riffSize, 36 + 2 * c.expect.size());
        EXPECT_EQ(w.samples, c.expect) << c.clip->name();
    }
}

TEST(WavWriter, WritesTheFileOrSaysWhyNot) {
    const test_support::TempDir temp;
    const fs::path dir = temp / "write";
    fs::create_directories(dir);
    auto clip = AudioClip::FromInt16("s", 8000, 1, {5, 6, 7});
    std::string error;
    ASSERT_TRUE(audio_content::WriteWav16((dir / "a.wav").string(), *clip, error)) << error;
    EXPECT_EQ(ReadFile(dir / "a.wav"), audio_content::EncodeWav16(*clip));
    // The writer does not create missing folders; it returns false and fills in the error.
    EXPECT_FALSE(audio_content::WriteWav16((dir / "missing" / "a.wav").string(), *clip, error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

TEST(ExportAudio, WritesEveryClipAsWav) {
    const test_support::TempDir temp;
    // Neither folder exists yet, so the export has to create both levels.
    const fs::path dir = temp / "export" / "nested";
    testing::internal::CaptureStdout();
    ASSERT_EQ(audio_content::ExportAudio(dir.string()), 0);
    testing::internal::GetCapturedStdout();
    for (const std::string& name : audio_content::ClipLibrary::Names()) {
        const Wav w = Parse(ReadFile(dir / (name + ".wav")));
        ASSERT_TRUE(w.ok) << name;
        EXPECT_EQ(w.rate, 44100u) << name;
        // A low bar that the shortest clip clears: 0.05 s at 44100 Hz is 2205 samples.
        EXPECT_GT(w.samples.size(), 1000u) << name;
    }
}

TEST(ExportAudio, FailsClearlyWhenTheFolderCannotBeMade) {
    const test_support::TempDir temp;
    const fs::path dir = temp / "blocked";
    fs::create_directories(dir);
    // An ordinary file stands where a parent folder is needed, so creating the folder fails
    // whatever rights the user has. The unnamed stream closes at the end of the statement, leaving
    // the file in place.
    std::ofstream(dir / "file") << "x";
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio_content::ExportAudio((dir / "file" / "sub").string()), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find((dir / "file" / "sub").string()), std::string::npos) << err;
    fs::remove_all(dir);
}

}  // namespace
