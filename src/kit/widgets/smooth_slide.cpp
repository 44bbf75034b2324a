#include "kit/widgets/smooth_slide.h"

#include <utility>

void SmoothSlide::SetOffset(engine::Vec3 offset, std::function<void()> callback,
                            bool interruptCurrent) {
    if (!node()) return;
    if (interruptCurrent && moving_) Interrupt();
    Begin(node()->anchoredPosition, node()->anchoredPosition + engine::Vec2(offset),
          std::move(callback));
}

void SmoothSlide::SetRoute(engine::Vec3 start, engine::Vec3 end, std::function<void()> callback) {
    if (!node()) return;
    if (moving_) Interrupt();
    node()->anchoredPosition = engine::Vec2(start);
    Begin(engine::Vec2(start), engine::Vec2(end), std::move(callback));
}

void SmoothSlide::ForceToEnd() {
    if (moving_) Finish();
}

void SmoothSlide::Interrupt() {
    // Stops where it is; what waited for the end is told now.
    moving_ = false;
    auto done = std::move(callback_);
    callback_ = nullptr;
    if (done) done();
}

void SmoothSlide::Begin(engine::Vec2 from, engine::Vec2 to, std::function<void()> callback) {
    from_ = from;
    to_ = to;
    time_ = 0;
    moving_ = true;
    // A retargeted move still owes the callback it was given first: both run at the end.
    if (!callback) return;
    if (callback_)
        callback_ = [first = std::move(callback_), then = std::move(callback)] {
            first();
            then();
        };
    else
        callback_ = std::move(callback);
}

void SmoothSlide::Finish() {
    moving_ = false;
    if (node()) node()->anchoredPosition = to_;
    // The callback may start the next move, which sets its own.
    auto done = std::move(callback_);
    callback_ = nullptr;
    if (done) done();
}

void SmoothSlide::Update(float dt) {
    if (!moving_ || !node()) return;
    time_ += dt;
    if (duration <= 0 || time_ >= duration) {
        Finish();
        return;
    }
    float t = time_ / duration;
    node()->anchoredPosition = engine::Vec2::Lerp(from_, to_, t * t * (3 - 2 * t));
}
