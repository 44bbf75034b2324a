// Sound sources on the silent backend: sounds last their clip's length in scene time.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clone.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Node;

namespace {

constexpr float kDt = 1.f / 120.f;

// One channel at 44100 frames a second, so the clip lasts the time asked, and 0 seconds gives a
// clip with no frames.
std::shared_ptr<const AudioClip> Silence(float seconds) {
    return AudioClip::FromFloat("test", 44100, 1,
                                std::vector<float>(static_cast<size_t>(seconds * 44100)));
}

// Each test gets its own scene and log. Time moves only when the scene is ticked, so results do
// not depend on how fast the machine is.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::audio::Init(true); }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole tick, so a quotient just below 48 still runs 48
        // ticks for 0.4 s.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i)
            scene.Tick(kDt);
    }
    AudioSource* Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        // Each call makes a new node, so sources do not replace each other. The warning test below
        // looks for the name given here.
        auto* s = scene.root()->CreateChild("sound")->AddComponent<AudioSource>();
        s->clip(std::move(clip));
        s->loop(loop);
        return s;
    }
    LogCapture log;  // before the scene, so its teardown is captured too
    engine::Scene scene;
    std::vector<std::string>& logs = log.lines;
};

TEST_F(AudioSourceTest, PlaysForItsClipLengthInSceneTime) {
    struct Case {
        float clip, startAfter, elapsed;
        bool loop, playing;
    };
    // All cases share one scene, so its clock is already running when later sounds start. An
    // ending measured from the scene's beginning instead of from Play would fail here.
    const Case cases[] = {
        {0.5f, 0, 0.4f, false, true}, {0.5f, 0, 0.55f, false, false},
        {0.5f, 3, 0.4f, false, true}, {0.5f, 3, 0.55f, false, false},  // started late in the run
        {0.5f, 0, 5.f, true, true},   {0.05f, 0, 0.1f, false, false},
        {0.f, 0, 0.f, false, false},  {0.f, 0, 0.f, true, false},  // nothing to play, even looped
    };
    for (const Case& c : cases) {
        Run(c.startAfter);
        AudioSource* s = Source(Silence(c.clip), c.loop);
        s->Play();
        Run(c.elapsed);
        EXPECT_EQ(s->isPlaying(), c.playing)
            << c.clip << " s clip, loop " << c.loop << ", after " << c.elapsed << " s";
    }
}

TEST_F(AudioSourceTest, ASoundRunsOnTheClockOfItsOwnScene) {
    AudioSource* s = Source(Silence(0.5f));
    s->Play();
    {
        engine::Scene other;  // current from here on; its frames are not this sound's time
        // 90 ticks are 0.75 s, longer than the 0.5 s clip, so the sound would have ended had it
        // followed the newer scene's clock.
        for (int i = 0; i < 90; ++i)
            other.Tick(kDt);
        EXPECT_TRUE(s->isPlaying());
    }
    Run(0.55f);
    EXPECT_FALSE(s->isPlaying());
    // A sound whose scene is gone has ended.
    auto gone = std::make_unique<engine::Scene>();
    const auto clip = Silence(0.5f);
    // The voice is started on the backend directly, tied to a scene that can be destroyed while
    // the voice handle stays. No frame runs between the two checks, so only the scene's end can
    // stop it.
    const auto voice = engine::audio::Current().Start(clip, 1, true, *gone);
    EXPECT_TRUE(engine::audio::Current().IsPlaying(voice));
    gone.reset();
    EXPECT_FALSE(engine::audio::Current().IsPlaying(voice));
}

TEST_F(AudioSourceTest, StopPlayAgainAndDeactivation) {
    AudioSource* s = Source(Silence(0.5f), true);
    // The source loops here, so Stop is the only thing that can end it.
    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    s->loop(false);
    s->Play();
    Run(0.4f);
    s->Play();  // restarts from the beginning
    // The two runs add up to 0.8 s, past the end of the 0.5 s clip. It still plays only because
    // the second Play started it over.
    Run(0.4f);
    EXPECT_TRUE(s->isPlaying());

    // Deactivating the node ends the sound at once, with no tick in between.
    s->node()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->node()->SetActive(true);
    EXPECT_FALSE(s->isPlaying()) << "reactivating does not resume";

    s->Play();
    s->clip(Silence(1.f));
    EXPECT_FALSE(s->isPlaying()) << "a new clip stops the old one";
}

TEST_F(AudioSourceTest, ManyClonedEffectsOverlapAndEachEndsOnItsOwn) {
    Node* tpl = scene.root()->CreateChild("click");
    tpl->AddComponent<AudioSource>()->clip(Silence(0.25f));
    std::vector<AudioSource*> clones;
    for (int i = 0; i < 10; ++i) {  // ten quick clicks, one a frame
        Node* n = engine::Clone::Instantiate(*tpl, scene.root());
        clones.push_back(n->GetComponent<AudioSource>());
        clones.back()->Play();
        scene.Tick(kDt);
    }
    for (auto* c : clones)
        EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(engine::audio::Current().playingCount(), 10);
    // The clip lasts 30 ticks and clone i started at tick i. The loop ended at tick 10, and 25
    // more make 35, so clone 5 is exactly 30 ticks old and has ended, while clones 6 to 9 still
    // play.
    Run(0.25f - 5 * kDt);
    int playing = 0;
    for (auto* c : clones)
        playing += c->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 4) << "the clicks started in the last four frames are still sounding";
    // The last clone is among the four still sounding, so destroying it must bring the count to 3
    // right away, without waiting for a tick.
    Node::DestroyImmediate(clones.back()->node());
    EXPECT_EQ(engine::audio::Current().playingCount(), 3) << "a destroyed source stops its sound";
}

TEST_F(AudioSourceTest, ACloneLeavesThePlayingSoundBehind) {
    AudioSource* s = Source(Silence(1.f));
    s->volume(0.4f);
    s->Play();
    // The clip and volume are copied but the running sound is not. If the copy shared it, the Stop
    // below would silence the original.
    Node* copy = engine::Clone::Instantiate(*s->node(), scene.root());
    auto* c = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->clip(), s->clip());
    EXPECT_FLOAT_EQ(c->volume(), 0.4f);
    c->Stop();
    EXPECT_TRUE(s->isPlaying()) << "stopping the copy leaves the original alone";
}

TEST_F(AudioSourceTest, RefusesToPlayWithoutAClipOrWhileInactive) {
    AudioSource* none = Source(nullptr);
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    AudioSource* off = Source(Silence(1.f));
    off->node()->SetActive(false);
    off->Play();
    EXPECT_FALSE(off->isPlaying());
    // Each refusal logs one line, and the first must name the node so that the faulty source can
    // be found.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("'sound'"), std::string::npos) << logs[0];
}

TEST_F(AudioSourceTest, SilentRunsNeverRenderDeferredClips) {
    bool rendered = false;
    // 44100 * 60 frames at 44100 a second make 60 s. The source can time its end from these
    // numbers alone, so it still plays after 59 s and has stopped after 60.1 s without the
    // callback ever running.
    auto clip = AudioClip::Deferred("long", 44100, 2, AudioClip::Format::Int16, 44100 * 60, [&] {
        rendered = true;
        return AudioClip::Pcm{};
    });
    AudioSource* s = Source(clip);
    s->Play();
    Run(59.f);
    EXPECT_TRUE(s->isPlaying());
    Run(1.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(rendered);
}

}  // namespace
