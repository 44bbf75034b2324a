/*
 * Builds jittered values and random points from independent uniform draws, one per axis. Because
 * each axis is drawn alone, points spread evenly over a box. The x draw stands in its own
 * statement before y; swapping them would change which value of the random sequence feeds which
 * axis.
 */
#include "kit/tools/random_tools.h"

using engine::Random;
using engine::Vec2;

float RandomTools::RandomFloatByOffset(float ori, float offset) {
    return ori + Random::Range(-offset, offset);
}

Vec2 RandomTools::RandomVector2ByOffset(Vec2 position, Vec2 offset) {
    float x = position.x + Random::Range(-offset.x, offset.x);
    float y = position.y + Random::Range(-offset.y, offset.y);
    return {x, y};
}

// The pivot is the origin, so a width of 100 with pivot.x 0.25 gives x from -25 to 75.
Vec2 RandomTools::RandomGetPosition_By_RectAndPivot(const engine::Rect& rect, Vec2 pivot) {
    float w = rect.width, h = rect.height;
    float x = Random::Range(-w * pivot.x, w - w * pivot.x);
    float y = Random::Range(-h * pivot.y, h - h * pivot.y);
    return {x, y};
}

Vec2 RandomTools::RandomGetPosition_By_Container(const engine::Node* container) {
    // A null container yields a default point and uses up no draw.
    if (!container) return {};
    return RandomGetPosition_By_RectAndPivot(container->rect(), container->pivot);
}

Vec2 RandomTools::RandomGetPosition_By_Rect(const engine::Rect& rect) {
    float x = Random::Range(rect.x, rect.x + rect.width);
    float y = Random::Range(rect.y, rect.y + rect.height);
    return {x, y};
}

Vec2 RandomTools::RandomGetPosition_By_Center_And_Radius(Vec2 center, float radius) {
    float x = center.x + Random::Range(-1.f, 1.f) * radius;
    float y = center.y + Random::Range(-1.f, 1.f) * radius;
    return {x, y};
}

Vec2 RandomTools::RandomGetPosition_By_LeftBottom_And_RightTop(Vec2 leftBottom, Vec2 rightTop) {
    float x = Random::Range(leftBottom.x, rightTop.x);
    float y = Random::Range(leftBottom.y, rightTop.y);
    return {x, y};
}
