// A player's own hand replays too: keys held and released (heard in the walk, before the map's
// step) and joystick drags (heard between frames, from the platform's events) are recorded in
// a shell battle and played back into a fresh one, which must keep the recorded hash at every
// second.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game_tables.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "replay/input_player.h"
#include "replay/input_recorder.h"
#include "scene/shell_scene.h"

using engine::Input;
using engine::KeyCode;

namespace {

constexpr uint64_t kSeed = 21;
constexpr int kFrames = 8 * 120;
constexpr float kDt = 1.f / 120.f;

// The shell started at the battle, with `attach` hooked in where the bot would join.
std::unique_ptr<engine::Scene> Battle(
    const std::function<void(engine::Scene&, engine::Node*, MapController*)>& attach) {
    engine::Prefs::Reset();
    auto scene = std::make_unique<engine::Scene>();
    scene->random().InitState(kSeed);
    engine::Node* root = CreateShellRoot(*scene);
    std::vector<std::string> faults;
    if (!LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, root)) return nullptr;
    ShellOptions options;
    options.startScene = "battle";
    engine::Scene* s = scene.get();
    options.attachInput = [&attach, s](engine::Node* r, MapController* m) { attach(*s, r, m); };
    BuildShellScene(root, options);
    return scene;
}

// What the player's hand does before frame `f`.
void Hand(int f) {
    struct Key {
        int frame;
        KeyCode key;
        bool down;
    };
    static const Key keys[] = {{90, KeyCode::W, true},   {240, KeyCode::D, true},
                               {400, KeyCode::W, false}, {520, KeyCode::D, false},
                               {700, KeyCode::A, true},  {820, KeyCode::A, false}};
    for (const Key& k : keys)
        if (k.frame == f) Input::InjectKey(k.key, k.down);
    // Two thumbs on the joystick: a drag down-left, and a short one up.
    if (f == 560) Input::InjectDrag(0, {540, 500}, {400, 300}, 6);
    if (f == 640) Input::InjectDrag(0, {600, 500}, {610, 700}, 3);
}

TEST(ReplayPlayerInput, KeysAndJoystickDragsPlayBackToTheSameHashEverySecond) {
    engine::Log::SetStderrEnabled(false);
    replay::Recording recording;
    {
        // Made before the shell is built, as the game makes it (it reads the settings then).
        replay::InputRecorder recorder(kSeed, "battle");
        auto scene = Battle(
            [&](engine::Scene& s, engine::Node*, MapController* map) { recorder.Attach(s, *map); });
        ASSERT_TRUE(scene);
        for (int f = 1; f <= kFrames; ++f) {
            Input::BeginFrame(*scene);
            Hand(f);
            scene->Tick(kDt);
        }
        recording = recorder.recording();
    }
    bool sawKeys = false, sawDrags = false;
    for (const replay::Input& in : recording.inputs) {
        sawKeys |= in.slot == 1;
        sawDrags |= in.slot == 0;
    }
    EXPECT_TRUE(sawKeys) << "no steer by the keys was heard";
    EXPECT_TRUE(sawDrags) << "no steer by the joystick was heard";
    ASSERT_EQ(recording.hashes.size(), 8u);

    // Through the file, as a replay reads it.
    replay::Recording read;
    std::string error;
    ASSERT_TRUE(replay::Parse(replay::Serialise(recording), read, error)) << error;
    replay::InputPlayer player(std::move(read));
    auto scene = Battle([&](engine::Scene& s, engine::Node* root, MapController* map) {
        player.Attach(s, *root, *map);
    });
    ASSERT_TRUE(scene);
    for (int f = 1; f <= kFrames; ++f) {
        Input::BeginFrame(*scene);
        player.BeforeTick(*scene);
        scene->Tick(kDt);
    }
    engine::Log::SetStderrEnabled(true);
    EXPECT_TRUE(player.Matched()) << player.Verdict();
}

}  // namespace
