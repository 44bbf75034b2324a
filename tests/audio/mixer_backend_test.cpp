// The SDL_mixer backend on SDL's disk audio driver writing to /dev/null with no delay between
// buffers (no sound card needed), skipped cleanly where even that cannot open. The device then
// mixes as fast as it can, so the tests measure time by the mixer's own clock, the sound it has
// mixed, never by the wall clock.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using engine::AudioClip;
namespace audio = engine::audio;

namespace {

// Bytes the mixer has handed to the device: the audio clock.
std::atomic<int64_t> mixedBytes{0};

void CountMixed(void*, Uint8*, int len) {
    mixedBytes += len;
}

class MixerBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        engine::Log::SetStderrEnabled(false);
        if (!audio::Init(false)) GTEST_SKIP() << "no audio device, not even SDL's disk one";
        ASSERT_TRUE(audio::Current().audible());
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
        bytesPerSecond_ = int64_t(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        // SDL_mixer does not say which device it opened; it is the one open device.
        for (SDL_AudioDeviceID id = 1; id < 64 && device_ == 0; ++id)
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
        ASSERT_NE(device_, 0u);
        Mix_SetPostMix(CountMixed, nullptr);
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        audio::Shutdown();
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(name);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
        engine::Log::SetStderrEnabled(true);
    }
    // Whether the voice ends before the mixer has mixed `seconds` more of sound.
    bool EndsWithin(audio::VoiceId v, double seconds) const {
        const int64_t until = mixedBytes + int64_t(seconds * double(bytesPerSecond_));
        while (mixedBytes < until) {
            if (!audio::Current().IsPlaying(v)) return true;
            std::this_thread::yield();
        }
        return !audio::Current().IsPlaying(v);
    }
    // Holds the mixer still, so what is checked meanwhile cannot run out on the audio thread.
    struct Frozen {
        explicit Frozen(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
        ~Frozen() { SDL_UnlockAudioDevice(device); }
        SDL_AudioDeviceID device;
    };
    SDL_AudioDeviceID device_ = 0;

  private:
    int64_t bytesPerSecond_ = 0;
    std::vector<std::pair<std::string, std::string>> saved_;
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
        audio::VoiceId v = 0;
        {
            Frozen frozen(device_);
            v = audio::Current().Start(clip, 1, false, engine::Scene::Current());
            ASSERT_NE(v, 0u) << c.channels << " channels at " << c.rate;
            EXPECT_TRUE(audio::Current().IsPlaying(v));
        }
        EXPECT_TRUE(EndsWithin(v, 3)) << "a 0.1 s sound still plays after 3 s of sound";
    }
}

TEST_F(MixerBackendTest, LoopsUntilStoppedAndOverlapsBeyondTheFirstChannels) {
    auto clip = Tone(0.05f, AudioClip::Format::Float32, 1);
    audio::VoiceId loop = audio::Current().Start(clip, 0.5f, true, engine::Scene::Current());
    EXPECT_FALSE(EndsWithin(loop, 0.3)) << "a 0.05 s looping sound ended within 0.3 s of sound";
    audio::Current().Stop(loop);
    EXPECT_FALSE(audio::Current().IsPlaying(loop));

    auto longer = Tone(2.f, AudioClip::Format::Int16, 2);
    Frozen frozen(device_);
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
    Frozen frozen(device_);
    audio::VoiceId v = audio::Current().Start(clip, 1, false, engine::Scene::Current());
    ASSERT_TRUE(audio::Current().IsPlaying(v));
    clip.reset();
    EXPECT_FALSE(audio::Current().IsPlaying(v));
    audio::VoiceId next = audio::Current().Start(Tone(0.5f, AudioClip::Format::Float32, 1), 1,
                                                 false, engine::Scene::Current());
    EXPECT_NE(next, v) << "voice ids are never reused";
}

// A clip still rendering ahead when its sound is started: the sound counts as playing at once
// (no frame waits for the render), goes to the device once the render is done, and one stopped
// meanwhile never sounds.
TEST_F(MixerBackendTest, ASoundWaitingForItsRenderPlaysOnceReady) {
    auto gate = std::make_shared<std::atomic<bool>>(false);
    auto gated = [&gate] {
        return AudioClip::Sliced("gated", 44100, 1, AudioClip::Format::Int16, 4410,
                                 [gate](double) -> std::optional<AudioClip::Pcm> {
                                     if (!*gate) {
                                         std::this_thread::yield();
                                         return std::nullopt;
                                     }
                                     AudioClip::Pcm pcm;
                                     pcm.int16.assign(4410, 1000);
                                     return pcm;
                                 });
    };
    std::shared_ptr<const AudioClip> clip = gated(), stopped = gated();
    audio::VoiceId v = audio::Current().Start(clip, 1, false, engine::Scene::Current());
    audio::VoiceId w = audio::Current().Start(stopped, 1, false, engine::Scene::Current());
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(audio::Current().IsPlaying(v));
    audio::Current().Stop(w);
    EXPECT_FALSE(audio::Current().IsPlaying(w));
    for (int i = 0; i < 3; ++i)
        audio::Update(0.001);
    EXPECT_EQ(Mix_Playing(-1), 0) << "nothing reaches the device before the render is done";
    EXPECT_TRUE(audio::Current().IsPlaying(v));

    *gate = true;
    int playing = 0;
    for (int i = 0; i < 2000 && playing == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frozen frozen(device_);  // so that the sound cannot run out before it is counted
        audio::Update(0.001);
        playing = Mix_Playing(-1);
    }
    EXPECT_EQ(playing, 1) << "the waiting sound plays, the stopped one does not";
    EXPECT_TRUE(EndsWithin(v, 3)) << "a 0.1 s sound still plays after 3 s of sound";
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
