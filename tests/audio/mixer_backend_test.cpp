// The SDL_mixer backend on SDL's dummy audio driver (no sound card needed); skipped cleanly
// where even that cannot open.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using engine::AudioClip;
namespace audio = engine::audio;

namespace {

class MixerBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::SetStderrEnabled(false);
        if (!audio::Init(false)) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
        ASSERT_TRUE(audio::Current().audible());
    }
    void TearDown() override {
        audio::Shutdown();
        engine::Log::SetStderrEnabled(true);
    }
    // Polls until the voice ends; the dummy device consumes samples in real time.
    static bool EndsWithin(audio::VoiceId v, int ms) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (!audio::Current().IsPlaying(v)) return true;
            SDL_Delay(10);
        }
        return false;
    }
};

std::shared_ptr<const AudioClip> Tone(float seconds, AudioClip::Format format, int channels,
                                      int rate = 44100) {
    const size_t n =
        static_cast<size_t>(seconds * static_cast<float>(rate)) * static_cast<size_t>(channels);
    if (format == AudioClip::Format::Int16)
        return AudioClip::FromInt16("tone16", rate, channels, std::vector<int16_t>(n, 1000));
    return AudioClip::FromFloat("tonef", rate, channels, std::vector<float>(n, 0.03f));
}

TEST_F(MixerBackendTest, PlaysEachFormatToItsEnd) {
    struct Case {
        AudioClip::Format format;
        int channels, rate;
    };
    for (Case c :
         {Case{AudioClip::Format::Int16, 2, 44100}, Case{AudioClip::Format::Float32, 1, 44100},
          Case{AudioClip::Format::Float32, 2, 22050}}) {
        auto clip = Tone(0.1f, c.format, c.channels, c.rate);
        audio::VoiceId v = audio::Current().Start(clip, 1, false, engine::Scene::Current());
        ASSERT_NE(v, 0u) << c.channels << " channels at " << c.rate;
        EXPECT_TRUE(audio::Current().IsPlaying(v));
        EXPECT_TRUE(EndsWithin(v, 3000)) << "a 0.1 s sound still plays after 3 s";
    }
}

TEST_F(MixerBackendTest, LoopsUntilStoppedAndOverlapsBeyondTheFirstChannels) {
    auto clip = Tone(0.05f, AudioClip::Format::Float32, 1);
    audio::VoiceId loop = audio::Current().Start(clip, 0.5f, true, engine::Scene::Current());
    EXPECT_FALSE(EndsWithin(loop, 300)) << "a looping sound ended";
    audio::Current().Stop(loop);
    EXPECT_FALSE(audio::Current().IsPlaying(loop));

    auto longer = Tone(2.f, AudioClip::Format::Int16, 2);
    std::vector<audio::VoiceId> many;
    for (int i = 0; i < 100; ++i)
        many.push_back(audio::Current().Start(longer, 0.1f, false, engine::Scene::Current()));
    int playing = 0;
    for (auto v : many)
        playing += audio::Current().IsPlaying(v) ? 1 : 0;
    EXPECT_EQ(playing, 100);
    audio::masterVolume(0.5f);  // re-applied to every channel without disturbing them
    EXPECT_TRUE(audio::Current().IsPlaying(many.front()));
    audio::masterVolume(1.f);
}

TEST_F(MixerBackendTest, AFreedClipStopsItsSounds) {
    auto clip = Tone(2.f, AudioClip::Format::Float32, 1);
    audio::VoiceId v = audio::Current().Start(clip, 1, false, engine::Scene::Current());
    ASSERT_TRUE(audio::Current().IsPlaying(v));
    clip.reset();
    EXPECT_FALSE(audio::Current().IsPlaying(v));
    audio::VoiceId next = audio::Current().Start(Tone(0.5f, AudioClip::Format::Float32, 1), 1,
                                                 false, engine::Scene::Current());
    EXPECT_NE(next, v) << "voice ids are never reused";
}

TEST(AudioInit, FallsBackToSilentWhenTheDeviceCannotOpen) {
    engine::Log::SetStderrEnabled(false);
    std::vector<std::string> logs;
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view m) { logs.emplace_back(m); });
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio::Init(false));
    EXPECT_FALSE(audio::Current().audible());
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_FALSE(audio::Init(true)) << "headless never opens a device";
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    engine::Log::SetCapture(nullptr);
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
