/*
 * Moves or scales a node directly in Update, without a state machine; SimpleScale uses bRun and a
 * clock that also counts the delay.
 */
#include "kit/anim/simple_move_scale.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

void SimpleMove::Update(float) {
    // Normalizing makes `speed` units per second whatever the length of `direction`.
    node()->anchoredPosition += direction.Normalized() * (speed * DeltaTime());
}

void SimpleScale::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    timeCount = 0;
    bRun = true;
    // Applied at once, so the node shows `start` throughout the delay.
    node()->localScale = start;
}

void SimpleScale::Start() {
    if (bPlayAwake) Play();
}

void SimpleScale::Update(float) {
    if (!bRun) return;
    timeCount += DeltaTime();
    float t = timeCount - delayTime;
    if (t < 0) return;
    node()->localScale = AnimParams::LinearTransform(start, end, kit::anim::Progress(t, duration));
    if (t >= duration) {
        // Cleared before the callback, so that it may call Play() again.
        bRun = false;
        kit::anim::InvokeOnce(callback);
    }
}
