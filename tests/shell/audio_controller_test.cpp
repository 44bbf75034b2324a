// The music's delayed first start and its random pause between plays, and overlapping effects
// that remove themselves, on the silent backend (sounds last their length in scene time).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "shell/audio_controller.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Node;

namespace {

constexpr float kDt = 1.f / 120.f;

// One channel of zeros at 1000 samples a second, so 0.3 s is 300 samples. The tests need only a
// clip's length.
std::shared_ptr<const AudioClip> Silence(float seconds) {
    return AudioClip::FromFloat("test", 1000, 1,
                                std::vector<float>(static_cast<size_t>(seconds * 1000)));
}

// Sets up an AudioController by hand with two-second tracks and 0.3 s effects, without the rest of
// the shell.
class AudioControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::audio::Init(true);
        Node* n = scene.root()->CreateChild("Audio");
        audio = n->AddComponent<AudioController>();
        audio->bgMusic_common = Track(n, "Common", 2.f);
        audio->bgMusic_battle = Track(n, "Battle", 2.f);
        Node* templates = n->CreateChild("Templates");
        // The effects under this node are patterns to copy, kept inactive so they do not sound
        // themselves.
        templates->SetActive(false);
        Node* click = templates->CreateChild("Click");
        click->AddComponent<AudioSource>()->clip(Silence(0.3f));
        // Switched off on the pattern so that it does not remove itself. The copies must still run
        // it, as the quick-clicks test shows when all ten disappear.
        click->AddComponent<AudioAutoDestroy>()->enabled(false);
        audio->effect_clickButton = click->GetComponent<AudioSource>();
        // Left without an AudioAutoDestroy on purpose, for the test of an effect that cannot
        // remove itself.
        Node* bare = templates->CreateChild("Bare");
        bare->AddComponent<AudioSource>()->clip(Silence(0.3f));
        audio->effect_cure = bare->GetComponent<AudioSource>();
        audio->tempEffectContainer = n->CreateChild("Effects");
        // Comes last, once the tracks, effects and container are assigned.
        audio->Init();
    }
    void TearDown() override { engine::audio::Shutdown(); }
    static AudioSource* Track(Node* parent, const char* name, float seconds) {
        auto* s = parent->CreateChild(name)->AddComponent<AudioSource>();
        s->clip(Silence(seconds));
        return s;
    }
    // Frames until `done` holds (at most `limit` seconds); the seconds it took.
    template <class F>
    float RunUntil(F done, float limit) {
        // The condition is tested before the first tick, so one that already holds returns 0.
        // Reaching the limit is not a failure in itself: the caller has to check the time or the
        // state afterwards. A condition that is always false simply runs the scene for that long.
        float t = 0;
        while (!done() && t < limit) {
            scene.Tick(kDt);
            t += kDt;
        }
        return t;
    }
    engine::Scene scene;
    LogCapture log;
    AudioController* audio = nullptr;
};

TEST_F(AudioControllerTest, FirstTrackWaitsItsDelayThenChangesStartAtOnce) {
    audio->PlayBgMusic_Common();
    EXPECT_FALSE(audio->bgMusic_common->isPlaying());
    float waited = RunUntil([&] { return audio->bgMusic_common->isPlaying(); }, 3);
    EXPECT_NEAR(waited, 1.f, 2 * kDt);
    EXPECT_FALSE(audio->bBgMusicDelayPlaying);

    audio->PlayBgMusic_Battle();
    // No tick lies between the call and this check, so the change of track must be immediate.
    EXPECT_TRUE(audio->bgMusic_battle->isPlaying());
    EXPECT_FALSE(audio->bgMusic_common->isPlaying());
}

TEST_F(AudioControllerTest, EndedTrackReturnsAfterARandomPauseInItsRange) {
    // Clears the first-track delay, so each call below starts the battle music at once.
    audio->bBgMusicDelayPlaying = false;
    std::vector<float> pauses;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::InitState(seed);
        audio->PlayBgMusic_Battle();
        ASSERT_TRUE(audio->bgMusic_battle->isPlaying());
        RunUntil([&] { return !audio->bgMusic_battle->isPlaying(); }, 3);
        // The limit of 8 s lies well above the longest pause of 5 s, so a pause that is too long
        // shows up as such in the check below.
        float pause = RunUntil([&] { return audio->bgMusic_battle->isPlaying(); }, 8);
        EXPECT_GE(pause, 2.f - kDt) << seed;
        EXPECT_LE(pause, 5.f + 2 * kDt) << seed;
        pauses.push_back(pause);
    }
    // Drawn afresh each time, not one fixed pause.
    EXPECT_NE(*std::min_element(pauses.begin(), pauses.end()),
              *std::max_element(pauses.begin(), pauses.end()));
}

TEST_F(AudioControllerTest, TrackThatLoopsByItselfIsNeverRestartedByTheStep) {
    audio->bBgMusicDelayPlaying = false;
    audio->bBgMusicLoop = true;
    audio->PlayBgMusic_Common();
    // Five seconds pass the end of the two-second track twice, and the pause counter must still be
    // zero afterwards.
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(audio->bgMusic_common->isPlaying());
    EXPECT_EQ(audio->bgMusicTimeCount, 0.f);
}

TEST_F(AudioControllerTest, QuickClicksOverlapAndEachCopyGoesWhenItEnds) {
    Node* effects = audio->tempEffectContainer.get();
    // Ten ticks take about 0.08 s, less than the 0.3 s a click lasts, so the first copy is still
    // sounding when the last one starts.
    for (int i = 0; i < 10; ++i) {
        audio->PlayEffect_ClickButton();
        scene.Tick(kDt);
    }
    ASSERT_EQ(effects->childCount(), 10);
    int playing = 0;
    for (int i = 0; i < effects->childCount(); ++i)
        playing += effects->GetChild(i)->GetComponent<AudioSource>()->isPlaying();
    EXPECT_EQ(playing, 10);
    RunUntil([&] { return effects->childCount() == 0; }, 1);
    EXPECT_EQ(effects->childCount(), 0);
}

TEST_F(AudioControllerTest, EffectWithoutAutoDestroyIsReportedAndStays) {
    audio->PlayEffect_Cure();
    EXPECT_TRUE(log.Contains("Bare音效未添加AudioAutoDestroy脚本"));
    // The clip ends after 0.3 s, so after a full second the copy is silent but still in the
    // container.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(audio->tempEffectContainer->childCount(), 1);
}

}  // namespace
