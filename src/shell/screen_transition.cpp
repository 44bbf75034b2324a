/*
 * Fades two images on a single clock, timeCount: negative means idle, otherwise it is the time
 * since Play. Play resets it and activates the node, Update advances it and Show turns the elapsed
 * share into opacity and scale.
 */
#include "shell/screen_transition.h"

#include <algorithm>

#include "data/player_settings.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"

namespace {
float EaseOut(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return 1 - (1 - t) * (1 - t);
}
}  // namespace

void ScreenTransition::Awake() {
    // If Play has already started the clock, the node must stay active.
    if (timeCount < 0) node()->SetActive(false);
}

void ScreenTransition::Play() {
    engine::Scene* scene = node()->scene();
    const bool still = scene && PlayerSettings::Of(*scene).bReduceMotion;
    // Also keeps Update from dividing by a zero duration.
    if (still || !(duration > 0)) {
        timeCount = -1;
        node()->SetActive(false);
        return;
    }
    timeCount = 0;
    node()->SetActive(true);
    Show(0);
}

void ScreenTransition::Update(float dt) {
    if (timeCount < 0) return;
    timeCount += dt;
    const float t = timeCount / duration;
    if (t >= 1) {
        timeCount = -1;
        node()->SetActive(false);
        return;
    }
    Show(t);
}

void ScreenTransition::Show(float t) {
    // The paper lifts first, the wash lingers a little and spreads as it thins.
    if (paper) paper->color.a = 1 - EaseOut(t / 0.6f);
    if (wash) {
        // At t = 0.5 EaseOut gives 0.75, so alpha is about 0.21 and the scale 1.425.
        wash->color.a = 0.85f * (1 - EaseOut(t));
        const float s = 0.6f + 1.1f * EaseOut(t);
        wash->node()->localScale = {s, s, 1};
    }
}
