/*
 * Turns position requests into runs of the base state machine: each one records where the node
 * stands as `start`, stores the new `end`, then asks for a run that either queues or interrupts.
 * On each transform step the subclasses read that pair and write a point of their curve back to
 * the node.
 */
#include "kit/anim/anim_move.h"

using engine::Vec3;

// Every node carries a rectangle, so the anchored position is the position the curves drive;
// reading and writing the same space keeps queued targets and resets consistent.
void AnimMove::SetPosition(Vec3 position) {
    if (node()) node()->anchoredPosition = {position.x, position.y};
}

Vec3 AnimMove::GetPosition() const {
    if (!node()) return {};
    return {node()->anchoredPosition.x, node()->anchoredPosition.y, 0};
}

void AnimMove::ResetTransform() {
    AnimMSR::ResetTransform();
    SetPosition(start);
}

// The offset counts from where the node is now, not from a pending `end`: at (10, 0), an offset of
// (5, 0) heads for (15, 0).
void AnimMove::SetOffset(Vec3 offset, Action callback, bool interruptCurrent) {
    offset.z = 0;
    SetTarget(GetPosition() + offset, std::move(callback), interruptCurrent);
}

void AnimMove::SetRoute(Vec3 s, Vec3 e, Action callback) {
    // Placing the node first matters, because SetTarget takes `start` from the node's position.
    SetPosition(s);
    SetTarget(e, std::move(callback), false);
}

void AnimMove::SetRoute(Vec3 s, Vec3 e, float delay, Action callback) {
    SetPosition(s);
    SetTarget(e, delay, std::move(callback), false);
}

void AnimMove::SetTarget(Vec3 e, Action callback, bool interruptCurrent) {
    start = GetPosition();
    end = e;
    if (interruptCurrent)
        RunNew(std::move(callback));
    else
        Run(std::move(callback));
}

void AnimMove::SetTarget(Vec3 e, float delay, Action callback, bool interruptCurrent) {
    start = GetPosition();
    end = e;
    if (interruptCurrent)
        RunNew(std::move(callback));
    else
        Run(delay, std::move(callback));
}

void AnimMove::ForceToEnd() {
    SetPosition(end);
    ForceInterrupt();
}

void MoveLinear::Transforming(float progression) {
    SetPosition(AnimParams::LinearTransform(start, end, progression));
}

void MoveSmooth::Transforming(float progression) {
    SetPosition(AnimParams::SmoothTransform(start, end, progression));
}

void MoveElastic::Transforming(float progression) {
    // The two modes read different fields: over a distance of 100, Ratio with 0.08 swings 8 units
    // and Value with 10 swings 10.
    float size = elasticSizeMode == AnimParams::Elastic_Size_Mode::Value ? elasticValue : ratio;
    SetPosition(AnimParams::ElasticTransform(start, end, progression, size, elasticMode, false,
                                             elasticSizeMode));
}
