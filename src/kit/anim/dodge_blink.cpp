/*
 * Clones the main body beside itself at random offsets and fades the body and its clones on
 * staggered clocks derived from one phase time. The clones live from the Play step until Stop, a
 * new play or the component's destruction, whichever comes first. Without a body under a parent no
 * clones are made, yet the phases and the callback still run.
 */
#include "kit/anim/dodge_blink.h"

#include <algorithm>

#include "engine/core/random.h"
#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void DodgeBlink::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

void DodgeBlink::MakeShadows() {
    // A replay in mid-blink would otherwise leave the previous copies in the scene.
    ClearShadows();
    engine::Node* body = mainBody.get();
    if (!body || !body->parent()) {
        Log("DodgeBlink: no main body under a parent on '" + node()->name() + "'");
        return;
    }
    // The sign pattern keeps the copies spread to all four sides.
    static constexpr engine::Vec2 kSigns[] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    for (int32_t i = 0; i < blinkTimes; ++i) {
        engine::Node* copy = CloneNode(body, body->parent());
        copy->name(body->name() + "_blink");
        copy->anchorMin = {0, 0};
        copy->anchorMax = {1, 1};
        copy->pivot = {0.5f, 0.5f};
        copy->sizeDelta = {0, 0};
        // The signs repeat after four copies, so a fifth lands on the same side as the first.
        engine::Vec2 sign = kSigns[i % 4];
        copy->anchoredPosition = {
            sign.x * engine::Random::Range(blinkOffsetLowerLimit, blinkOffsetUpperLimit),
            sign.y * engine::Random::Range(blinkOffsetLowerLimit, blinkOffsetUpperLimit)};
        // A copy must not blink on its own.
        for (auto* own : copy->GetComponentsInChildren<DodgeBlink>(true))
            Component::DestroyImmediate(own);
        // Copies stay invisible until their own start time in ApplyAlphas.
        SetNodeAlphaRecursive(copy, 0);
        shadows.emplace_back(copy);
    }
}

void DodgeBlink::ClearShadows() {
    for (auto& s : shadows)
        kit::anim::DestroyNow(s.get());
    shadows.clear();
}

void DodgeBlink::ApplyAlphas() {
    // With a duration of 0.2 and two copies, d is about 0.067: the body fades over 0 to 0.133, and
    // the copies start at 0.067 and 0.133. The last copy is about half way through its fade when
    // the phase ends. Counting a negative blinkTimes as 0 keeps the divisor at 1 or more.
    float d = duration / static_cast<float>(std::max(blinkTimes, 0) + 1);
    float t = timeCount;
    if (mainBody)
        SetNodeAlphaRecursive(mainBody.get(),
                              kit::anim::SmoothLerp(1.f, 0.f, kit::anim::Progress(t, 2 * d)));
    for (size_t i = 0; i < shadows.size(); ++i) {
        if (!shadows[i]) continue;
        float at = d * static_cast<float>(i + 1);
        float a =
            t < at ? 0.f : kit::anim::SmoothLerp(1.f, 0.f, kit::anim::Progress(t - at, 2 * d));
        SetNodeAlphaRecursive(shadows[i].get(), a);
    }
}

float DodgeBlink::StepPhase(float dt) {
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            MakeShadows();
            EnterPhase(State::Blink);
            return dt;
        case State::Blink:
            // The copies run staggered clocks of their own off the phase clock.
            return TimedPhase(dt, duration, State::Stop, [this](float) { ApplyAlphas(); });
        case State::Stop:
            state = State::Static;
            // The body has faded to 0 by now, so it is put back to full alpha in one step,
            // whatever alpha it had before the blink.
            if (mainBody) SetNodeAlphaRecursive(mainBody.get(), 1);
            ClearShadows();
            kit::anim::InvokeOnce(callback);
            return 0;
    }
    return 0;
}
