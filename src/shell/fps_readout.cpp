/*
 * Counts frames and their time while the setting is on, and starts from zero whenever it is
 * switched.
 */
#include "shell/fps_readout.h"

#include <cmath>
#include <string>

#include "data/player_settings.h"
#include "engine/core/scene.h"
#include "engine/text/text.h"

void FpsReadout::Update(float dt) {
    if (!label) return;
    const bool on = PlayerSettings::Of(*node()->scene()).bShowFps;
    if (label->node()->activeSelf() != on) {
        label->node()->SetActive(on);
        seconds_ = 0;
        frames_ = 0;
    }
    if (!on) return;
    seconds_ += dt;
    ++frames_;
    if (seconds_ < kWindowSeconds) return;
    // Divides by the time really measured: 31 frames in 0.52 s give 59.6, shown as 60.
    shownRate_ = static_cast<float>(frames_) / seconds_;
    label->text = "帧率 " + std::to_string(std::lround(shownRate_));
    seconds_ = 0;
    frames_ = 0;
}
