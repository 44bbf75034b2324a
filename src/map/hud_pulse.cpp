/*
 * Scales a node along half a sine wave, on a clock that Play rewinds.
 */
#include "map/hud_pulse.h"

#include <cmath>

#include "engine/core/node.h"

void HudPulse::Play() {
    time_ = 0;
    playing_ = true;
    enabled(true);
}

void HudPulse::Update(float dt) {
    if (!playing_) return;
    time_ += dt;
    float t = duration > 0 ? time_ / duration : 1.f;
    float s = 1;
    // Here s stays 1, so the last tick restores the scale exactly, even after a long frame.
    if (t >= 1)
        playing_ = false;
    else
        s = 1 + (peak - 1) * std::sin(t * engine::kPi);
    node()->localScale = {s, s, 1};
}
