#include "map/autoplay_bot.h"

#include <cmath>

#include "map/map_controller.h"
#include "roles/role_controller.h"

using engine::Vec2;

Vec2 AutoplayBot::Decide(MapController& map) {
    RoleController* hero = map.PlayerRole();
    if (!hero) return {};
    const Vec2 at = hero->position();
    const Vec2 size = map.MapSize();

    // Away from the crowd, each enemy weighing more the closer it is.
    Vec2 away;
    int32_t near = 0;
    map.RoleGrid().ForEachInRadius(at, lookRadius, [&](const RoleSpatialGrid::Entry& e) {
        if (e.role == hero) return;
        Vec2 d = at - e.role->position();
        float l2 = d.SqrLength();
        if (l2 < 1) return;
        away += d * (1.f / l2);
        ++near;
    });
    Vec2 want = away.Normalized();
    // Surrounded, the pushes cancel out: circle round the crowd's centre instead.
    if (near > 0 && away.Length() * lookRadius < 0.5f) want = Vec2{-at.y, at.x}.Normalized();

    // The edges push back harder the closer the hero is to them.
    Vec2 edge;
    const float hx = size.x / 2 - edgeMargin, hy = size.y / 2 - edgeMargin;
    if (at.x > hx) edge.x -= (at.x - hx) / edgeMargin;
    if (at.x < -hx) edge.x += (-hx - at.x) / edgeMargin;
    if (at.y > hy) edge.y -= (at.y - hy) / edgeMargin;
    if (at.y < -hy) edge.y += (-hy - at.y) / edgeMargin;
    want = want + edge * 2.f;

    // With nothing near, drift back towards the middle, where waves can be seen coming.
    if (near == 0) want = want + (Vec2{} - at) * (1.f / std::max(size.x, size.y));
    return want.Normalized();
}

void AutoplayBot::Update(float) {
    MapController* map = node() ? node()->GetComponent<MapController>() : nullptr;
    if (!map || map->isPause() || map->isStop() || !map->isPlayerRole_Exists()) return;
    const Vec2 want = Decide(*map);
    // A thumb sends a new direction when it moves; a collision may have stolen the hero's
    // speed, so the same direction is sent again now and then.
    if (!sentOnce_ || (want - lastSent_).SqrLength() > 1e-4f || map->frameCount() % 30 == 0) {
        map->OnJoystickCallback(want);
        lastSent_ = want;
        sentOnce_ = true;
    }
}
