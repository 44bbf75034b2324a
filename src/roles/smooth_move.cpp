/*
 * Two movers that slide their node along an eased path, one to a fixed point and one to another
 * node that may itself move. Play only stores the trip and restarts the clock; Update places the
 * node each frame, and on time running out hands over to the shared Arrive.
 */
#include "roles/smooth_move.h"

#include "kit/anim/anim_math.h"

using engine::Vec2;

namespace {
// Deactivated now, gone at the end of the frame.
void Remove(engine::Node* n) {
    if (!n || n->IsDestroyed()) return;
    n->SetActive(false);
    engine::Node::Destroy(n);
}

// Calls the once-only callback, stops, and removes the node if asked; shared by both movers.
template <class M>
void Arrive(M& m, bool& playing) {
    // The callback is taken out and the playing flag cleared first, so the callback may call Play
    // again without its new settings being wiped.
    auto callback = std::move(m.moveCallback);
    m.moveCallback = nullptr;
    playing = false;
    // Held as a Ref because the callback may destroy the node.
    engine::Ref<engine::Node> self(m.node());
    if (callback) callback();
    if (m.bDestroyWhenFinished && self) Remove(self.get());
}
}  // namespace

void SmoothMove_To_Position::Play(Vec2 start, engine::Node* startNode, Vec2 targetPos,
                                  float duration, std::function<void()> callback) {
    startPoint = start;
    startObj = startNode;
    targetPosition = targetPos;
    moveDuration = duration;
    moveCallback = std::move(callback);
    time_ = 0;
    playing_ = true;
}

void SmoothMove_To_Position::Update(float) {
    if (!playing_) return;
    // Also guards the division below; the node goes without its callback, whatever
    // bDestroyWhenFinished says.
    if (moveDuration <= 0) {
        playing_ = false;
        Remove(node());
        return;
    }
    time_ += DeltaTime();
    const Vec2 p = startObj ? startObj->anchoredPosition : startPoint;
    Vec2 at = (targetPosition - p) * kit::anim::Smooth01(time_ / moveDuration);
    // With p at x 100, target 300 and an eased factor of 0.5, relative mode writes 100, otherwise
    // 200.
    if (!bRelativePosition) at = at + p;
    node()->anchoredPosition = at;
    if (time_ >= moveDuration) Arrive(*this, playing_);
}

void SmoothMove_To_Target::Play(Vec2 start, engine::Node* startNode, engine::Node* target,
                                float duration, std::function<void()> callback) {
    startPoint = start;
    startObj = startNode;
    targetObj = target;
    moveDuration = duration;
    moveCallback = std::move(callback);
    time_ = 0;
    playing_ = true;
}

void SmoothMove_To_Target::Update(float) {
    if (!playing_) return;
    // Losing the target mid-flight ends the trip the same way, with no callback.
    if (moveDuration <= 0 || !targetObj) {
        playing_ = false;
        Remove(node());
        return;
    }
    time_ += DeltaTime();
    const Vec2 p = startObj ? startObj->anchoredPosition : startPoint;
    Vec2 at =
        (targetObj->anchoredPosition - startPoint) * kit::anim::Smooth01(time_ / moveDuration);
    if (!bRelativePosition) at = at + p;
    node()->anchoredPosition = at;
    if (time_ >= moveDuration) Arrive(*this, playing_);
}
