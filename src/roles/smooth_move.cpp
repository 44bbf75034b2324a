#include "roles/smooth_move.h"

#include <utility>

#include "engine/core/node.h"

namespace {
float Smooth(float t) {
    const float u = engine::Clamp01(t);
    return u * u * (3 - 2 * u);
}

void Finish(engine::Node* n, bool destroy) {
    if (!destroy || !n) return;
    n->SetActive(false);
    engine::Node::Destroy(n);
}

void Arrive(std::function<void()>& callback) {
    auto once = std::exchange(callback, nullptr);
    if (once) once();
}
}  // namespace

void SmoothMove_To_Position::Play(engine::Vec2 start, engine::Node* startNode,
                                  engine::Vec2 targetPos, float duration,
                                  std::function<void()> callback) {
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
    if (moveDuration <= 0) {
        playing_ = false;
        Finish(node(), true);
        return;
    }
    time_ += DeltaTime();
    const engine::Vec2 p = startObj ? startObj->anchoredPosition : startPoint;
    engine::Vec2 at = (targetPosition - p) * Smooth(time_ / moveDuration);
    if (!bRelativePosition) at = at + p;
    node()->anchoredPosition = at;
    if (time_ >= moveDuration) {
        playing_ = false;
        Arrive(moveCallback);
        if (!IsDestroyed()) Finish(node(), bDestroyWhenFinished);
    }
}

void SmoothMove_To_Target::Play(engine::Vec2 start, engine::Node* startNode, engine::Node* target,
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
    // A target that fell while the phantom flew takes the flight with it: no arrival.
    if (moveDuration <= 0 || !targetObj) {
        playing_ = false;
        Finish(node(), true);
        return;
    }
    time_ += DeltaTime();
    const engine::Vec2 p = startObj ? startObj->anchoredPosition : startPoint;
    engine::Vec2 at = (targetObj->anchoredPosition - startPoint) * Smooth(time_ / moveDuration);
    if (!bRelativePosition) at = at + p;
    node()->anchoredPosition = at;
    if (time_ >= moveDuration) {
        playing_ = false;
        Arrive(moveCallback);
        if (!IsDestroyed()) Finish(node(), bDestroyWhenFinished);
    }
}
