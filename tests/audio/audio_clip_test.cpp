// Clips: lengths, and deferred rendering that always ends up at the promised size.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

using engine::AudioClip;

namespace {

// Collects log lines in logs and keeps them off stderr, so a test can check whether a clip
// complained.
class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::SetCapture(
            [this](engine::Log::Level, std::string_view m) { logs.emplace_back(m); });
    }
    void TearDown() override {
        // The capture callback holds this fixture's address, so it must be removed before the
        // fixture is destroyed; a later log line would otherwise write into a dead vector.
        engine::Log::SetCapture(nullptr);
        engine::Log::SetStderrEnabled(true);
    }
    std::vector<std::string> logs;
};

TEST_F(AudioClipTest, LengthFromFramesAndRate) {
    // 44101 values in two channels make 22050 whole frames and one value left over. samples()
    // counts frames, not single values, and the leftover accounts for the one log line.
    auto stereo = AudioClip::FromInt16("s", 22050, 2, std::vector<int16_t>(22050 * 2 + 1));
    EXPECT_EQ(stereo->samples(), 22050);
    EXPECT_FLOAT_EQ(stereo->length(), 1.f);
    EXPECT_EQ(stereo->byteSize(), 22050u * 2 * 2) << "the partial frame is dropped";
    EXPECT_EQ(logs.size(), 1u);
    // A rate and channel count of zero must not lead to a division by zero: the channels become 1
    // and the length is 0.
    auto broken = AudioClip::FromFloat("b", 0, 0, std::vector<float>(10));
    EXPECT_EQ(broken->channels(), 1);
    EXPECT_EQ(broken->length(), 0.f);
}

TEST_F(AudioClipTest, DeferredRenderIsFittedToItsLength) {
    struct Case {
        size_t rendered;
        bool warns;
    };
    // 100 frames of two channels need 200 values. A render of 150, 260 or 0 is brought to 200 with
    // a warning, and only an exact one stays quiet.
    for (Case c : {Case{200, false}, Case{150, true}, Case{260, true}, Case{0, true}}) {
        logs.clear();
        auto clip = AudioClip::Deferred("d", 100, 2, AudioClip::Format::Float32, 100, [c] {
            AudioClip::Pcm p;
            p.float32.assign(c.rendered, 0.5f);
            return p;
        });
        // Creating the clip renders nothing, and its length comes from the frame count and rate it
        // was given. Reading floatData is what makes it loaded.
        EXPECT_FALSE(clip->loaded());
        EXPECT_FLOAT_EQ(clip->length(), 1.f);
        ASSERT_EQ(clip->floatData().size(), 200u) << c.rendered;
        EXPECT_TRUE(clip->loaded());
        EXPECT_EQ(!logs.empty(), c.warns) << c.rendered;
    }
}

TEST_F(AudioClipTest, PrefetchedClipRendersOnceAndWaitsForIt) {
    int renders = 0;
    auto clip = AudioClip::Deferred("p", 100, 1, AudioClip::Format::Int16, 100, [&renders] {
        ++renders;
        AudioClip::Pcm p;
        p.int16.assign(100, 7);
        return p;
    });
    // The second request must not start a second render. Reading the data then waits for the
    // first, so renders is checked only after the callback has finished.
    clip->Prefetch();
    clip->Prefetch();
    ASSERT_EQ(clip->int16Data().size(), 100u);
    EXPECT_EQ(clip->int16Data()[99], 7);
    EXPECT_EQ(renders, 1);
}

// Where there is no thread, queued clips render a slice per audio::Update, first asked first,
// and a clip freed while queued is simply dropped.
TEST_F(AudioClipTest, QueuedClipsRenderInSlicesInOrder) {
    std::vector<std::string> order;
    auto sliced = [&order](const std::string& name, int slices) {
        // The countdown is shared, so copies of the callback count down together, and it outlives
        // this helper's call.
        auto left = std::make_shared<int>(slices);
        return AudioClip::Sliced(name, 100, 1, AudioClip::Format::Int16, 10,
                                 [&order, name, left](double) -> std::optional<AudioClip::Pcm> {
                                     order.push_back(name);
                                     // With 3 slices the counter goes 2, 1, 0: two calls return
                                     // nothing and the third delivers the samples, so the name is
                                     // recorded three times.
                                     if (--*left > 0) return std::nullopt;
                                     AudioClip::Pcm p;
                                     p.int16.assign(10, 3);
                                     return p;
                                 });
    };
    std::shared_ptr<const AudioClip> first = sliced("a", 3), second = sliced("b", 2);
    std::shared_ptr<const AudioClip> freed = sliced("gone", 5);
    // The copies in this list die with the loop, leaving the variables as the test's only owners.
    // That lets the reset below really free the clip, provided the queue does not keep it alive.
    for (const auto& c : {first, freed, second})
        engine::audio::detail::RenderAhead(c);
    engine::audio::detail::RenderAhead(first);  // asked twice, queued once
    freed.reset();
    // A budget of nothing still renders one slice a call.
    int updates = 0;
    // Update returns true while work remains. The limit of 20 turns a queue that never drains into
    // a failure instead of a hang.
    while (engine::audio::Update(0))
        ASSERT_LT(++updates, 20);
    // The first clip finishes before the second begins, and the freed one between them never runs
    // a slice.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a", "a", "b", "b"}));
    ASSERT_TRUE(first->loaded() && second->loaded());
    EXPECT_EQ(second->int16Data()[9], 3);
}

}  // namespace
