/*
 * Drives a node's scale over time: Play stores the ends and sets the starting scale, then Update
 * eases towards the end scale and reports once.
 */
#include "roles/role_scale_tween.h"

#include <cmath>
#include <utility>

namespace {
// Ease-out with a slight overshoot: 0 at 0, 1 at 1, a bump of about 10 % in between.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f * 0.6f;
    constexpr float c3 = c1 + 1;
    float u = t - 1;
    // At t = 0, u is -1 and the sum is 1 - c3 + c1 = 0, so c3 must stay c1 + 1.
    return 1 + c3 * u * u * u + c1 * u * u;
}
}  // namespace

void RoleScaleTween::Play(engine::Vec3 from, engine::Vec3 to, std::function<void()> onEnd) {
    from_ = from;
    to_ = to;
    time_ = 0;
    playing_ = true;
    onEnd_ = std::move(onEnd);
    if (node()) node()->localScale = from;
    enabled(true);
}

void RoleScaleTween::Update(float dt) {
    if (!playing_) return;
    time_ += dt;
    float t = duration > 0 ? (time_ - delay) / duration : (time_ >= delay ? 1.f : 0.f);
    if (t < 0) return;
    if (t >= 1) {
        node()->localScale = to_;
        playing_ = false;
        // Emptied before the call, so a callback that starts Play again keeps its new onEnd_.
        auto done = std::move(onEnd_);
        onEnd_ = nullptr;
        if (done) done();
        return;
    }
    node()->localScale = engine::Vec3::Lerp(from_, to_, EaseOutBack(t));
}
