#pragma once
// The autoplay bot's look-ahead: each heading played forward a couple of seconds. The hero runs
// it (stopped by the map's edge, as the map would stop it) while every threat runs straight at
// where the hero is; a heading's pressure grows for every threat that comes close on the way,
// the nearer moments weighing more, as later ones the hero can still dodge.
#include <array>
#include <vector>

#include "engine/core/math.h"

struct AutoplayThreat {
    engine::Vec2 at;   // foot point
    engine::Vec2 dir;  // unit vector from the hero to the enemy
    float speed;       // map units per second
    float weight;
};

namespace autoplay {

constexpr int kHeadings = 32;
constexpr int kSteps = 4;
constexpr float kStepTime = 0.5f;

// Unit headings, evenly round the circle, anticlockwise from +x.
const std::array<engine::Vec2, kHeadings>& Headings();

struct LookAhead {
    engine::Vec2 at;  // the hero's foot point
    float heroSpeed;  // map units per second
    engine::Vec2 lo;  // the box the hero's foot point stays in
    engine::Vec2 hi;
    float safe;  // how near a threat may come before it presses
};

// The pressure on each of Headings() (out[i] for Headings()[i]) from `threats`, in their order.
void HeadingPressures(const LookAhead& look, const std::vector<AutoplayThreat>& threats,
                      std::array<float, kHeadings>& out);

}  // namespace autoplay
