/*
 * Null-tolerant helpers for node positions and rectangles; a missing node gives a zero result or
 * no change.
 */
#include "kit/tools/position_transform.h"

#include "kit/tools/random_tools.h"

using engine::Vec2;

Vec2 PositionTransform::Screen2Rect(Vec2 inPos, const engine::Node* rt) {
    Vec2 local;
    if (!rt || !rt->ScreenPointToLocalPointInRectangle(inPos, local)) return {};
    return local;
}

engine::Rect PositionTransform::GetRect(const engine::Node* obj) {
    if (!obj) return {};
    engine::Vec3 corners[4];
    // Opposite corners 0 and 2 are enough for origin and size, in world coordinates.
    obj->GetWorldCorners(corners);
    Vec2 lowerLeft = corners[0], upperRight = corners[2];
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

void PositionTransform::SwapPosition(engine::Node* obj1, engine::Node* obj2) {
    if (!obj1 || !obj2) return;
    // Both positions are read before either is written. They are local, so nodes under different
    // parents need not trade places on screen.
    engine::Vec3 p1 = obj1->localPosition(), p2 = obj2->localPosition();
    obj1->localPosition(p2);
    obj2->localPosition(p1);
}

Vec2 PositionTransform::PosAndRandomOffset2D(Vec2 pos, Vec2 offset) {
    return RandomTools::RandomVector2ByOffset(pos, offset);
}
