#pragma once
// A scene to step effects in; the speed groups are the scene's, so each test starts at 1.
#include <functional>

#include <gtest/gtest.h>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "kit/anim/base_animation.h"

class AnimTest : public ::testing::Test {
  protected:
    static constexpr float kDt120 = 1.f / 120;
    static constexpr float kDt60 = 1.f / 60;

    static void ResetSpeeds() {
        BaseAnimation::animGroupSpeeds().clear();
        BaseAnimation::ResetUniversalSpeed();
    }

    engine::Node* NewNode(const char* name = "n") { return scene.root()->CreateChild(name); }
    void Frames(int n, float dt = kDt120) {
        for (int i = 0; i < n; ++i)
            scene.Tick(dt);
    }
    // Ticks until `done` holds; returns the frame time spent (-1 if it never held).
    float TickUntil(const std::function<bool()>& done, float dt = kDt120, int maxFrames = 2000) {
        for (int i = 1; i <= maxFrames; ++i) {
            scene.Tick(dt);
            if (done()) return static_cast<float>(i) * dt;
        }
        return -1;
    }

    LogCapture log;
    engine::Scene scene;
};
