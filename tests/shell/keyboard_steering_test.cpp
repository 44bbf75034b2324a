// W, A, S and D steering: which direction the battle layer sends in each frame, if any.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "shell/game_layer.h"
#include "shell/main_controller.h"

using engine::Input;
using engine::KeyCode;
using engine::Vec2;

namespace {

// Runs a table of key scenarios against the battle layer's keyboard steering. Each scenario builds
// its own scene with a main controller whose keyboard switch is set, then plays its frames in
// order: open the input frame, inject the key events, ask for the direction, compare. Held keys
// carry over between frames of one scenario, so a frame without events still checks steering,
// while each scenario's expected values count on starting with no key held.
struct Key {
    KeyCode key;
    bool down;
};
struct Frame {
    std::vector<Key> events;
    // Empty means nothing is sent in that frame, which differs from Vec2{0, 0}: a zero vector is a
    // sent stop.
    std::optional<Vec2> sent;
};
struct Scenario {
    const char* what;
    bool keyboardOn;
    std::vector<Frame> frames;
};

// One over the square root of two: 0.7071 squared, twice, gives 1, so a diagonal is no longer than
// a straight direction.
constexpr float kDiag = 0.70710678f;
const KeyCode W = KeyCode::W, A = KeyCode::A, S = KeyCode::S, D = KeyCode::D;
const KeyCode Up = KeyCode::UpArrow, Left = KeyCode::LeftArrow, Down = KeyCode::DownArrow,
              Right = KeyCode::RightArrow;

TEST(KeyboardSteering, SendsTheHeldDirectionAndStopsOnceOnRelease) {
    const std::vector<Scenario> scenarios = {
        {"S beats W", true, {{{{W, true}, {S, true}}, Vec2{0, -1}}}},
        {"D beats A", true, {{{{A, true}, {D, true}}, Vec2{1, 0}}}},
        {"a diagonal has unit length", true, {{{{W, true}, {D, true}}, Vec2{kDiag, kDiag}}}},
        {"holding steers every frame",
         true,
         {{{{A, true}}, Vec2{-1, 0}}, {{}, Vec2{-1, 0}}, {{}, Vec2{-1, 0}}}},
        {"releasing W keeps D, the last release stops once",
         true,
         {{{{W, true}, {D, true}}, Vec2{kDiag, kDiag}},
          {{{W, false}}, Vec2{1, 0}},
          {{{D, false}}, Vec2{0, 0}},
          {{}, std::nullopt}}},
        {"a tap between two frames stops once", true, {{{{S, true}, {S, false}}, Vec2{0, 0}}}},
        {"no key involved sends nothing", true, {{{}, std::nullopt}, {{}, std::nullopt}}},
        {"the arrows steer as the letters do",
         true,
         {{{{Up, true}, {Right, true}}, Vec2{kDiag, kDiag}},
          {{{Up, false}}, Vec2{1, 0}},
          {{{Right, false}}, Vec2{0, 0}}}},
        {"down beats up and right beats left with arrows too",
         true,
         {{{{Up, true}, {Down, true}, {Left, true}, {Right, true}}, Vec2{kDiag, -kDiag}}}},
        {"a letter and an arrow of one way: releasing one keeps the other",
         true,
         {{{{A, true}, {Left, true}}, Vec2{-1, 0}},
          {{{A, false}}, Vec2{-1, 0}},
          {{{Left, false}}, Vec2{0, 0}}}},
        {"keyboard input off ignores every key",
         false,
         {{{{W, true}}, std::nullopt}, {{{W, false}}, std::nullopt}}},
    };
    for (const auto& sc : scenarios) {
        engine::Scene scene;
        scene.root()->AddComponentWith<MainController>(
            [&](MainController& m) { m.bEnableKeyBoardInput = sc.keyboardOn; });
        for (size_t f = 0; f < sc.frames.size(); ++f) {
            // The frame opens before its events go in, so the tap scenario's press and release
            // both fall inside one frame.
            Input::BeginFrame();
            for (const Key& k : sc.frames[f].events)
                Input::InjectKey(k.key, k.down);
            std::optional<Vec2> sent = GameLayer_KeyboardListener::KeyboardDirection();
            const std::string where = std::string(sc.what) + ", frame " + std::to_string(f);
            // Fatal on purpose: past this line both optionals are full or both are empty, so the
            // check of sent alone also covers reading the expected vector.
            ASSERT_EQ(sent.has_value(), sc.frames[f].sent.has_value()) << where;
            if (!sent) continue;
            EXPECT_NEAR(sent->x, sc.frames[f].sent->x, 1e-6f) << where;
            EXPECT_NEAR(sent->y, sc.frames[f].sent->y, 1e-6f) << where;
        }
    }
}

}  // namespace
