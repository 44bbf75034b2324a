// Sceneries: scattered over the map at battle start, square, their colliders scaled with their
// size, their shadows at their feet; a role walking into one goes round it.
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/image.h"
#include "map/scenery_controller.h"
#include "map_fixture.h"

namespace {

using engine::Vec2;

class MapSceneries : public MapFixture {};

TEST_F(MapSceneries, EverySceneryIsSquareWithCollidersScaledToItsSize) {
    Place(true, {0, 0});
    map->GenerateSceneries();
    ASSERT_GE(map->sceneries.size(), 24u);
    ASSERT_LE(map->sceneries.size(), 31u);
    const Vec2 half = map->MapSize() / 2;
    for (const auto& ref : map->sceneries) {
        SceneryController* s = ref.get();
        const ScenerySource& src = s->scenerySource;
        const Vec2 size = s->node()->size();
        const float k = size.x;
        EXPECT_EQ(size.x, size.y);
        EXPECT_GE(k, src.minSize.x);
        EXPECT_LE(k, src.maxSize.x);
        EXPECT_FLOAT_EQ(s->circleCollider()->radius(),
                        k * src.circleColliderRadiusRate_to_NodeSize);
        EXPECT_EQ(s->circleCollider()->offset(), src.circleColliderOffsetRate_to_NodeSize * k);
        EXPECT_EQ(s->boxCollider()->size(), src.colliderSizeRate_to_NodeSize * k);
        EXPECT_EQ(s->boxCollider()->offset(), src.colliderOffsetRate_to_NodeSize * k);
        EXPECT_EQ(s->image->sprite, src.sceneryImage);
        // Inside the map, clear of its middle, its shadow at its foot and half as tall.
        const Vec2 p = s->node()->anchoredPosition;
        EXPECT_LE(std::abs(p.x), half.x);
        EXPECT_LE(std::abs(p.y), half.y);
        EXPECT_GE(p.Length(), MapController::sceneryClearRadius);
        ASSERT_TRUE(s->shadow);
        EXPECT_EQ(s->shadow->anchoredPosition, p);
        EXPECT_EQ(s->shadow->size(), (Vec2{k, k / 2}));
        EXPECT_EQ(s->shadow->GetComponent<engine::Image>()->sprite, src.shadowImage);
    }
}

TEST_F(MapSceneries, ARoleRunningAtASceneryGoesRoundItNotThroughIt) {
    RoleController* hero = Place(true, {0, 0});
    map->AddScenery();
    SceneryController* s = map->sceneries.back().get();
    // A rock, placed square in the hero's way.
    s->scenerySource = s->scenerySources[0];
    s->scenerySources = {s->scenerySources[0]};
    s->InitScenery();
    s->node()->anchoredPosition = {0, 400};
    const float r = s->circleCollider()->radius();
    const Vec2 centre = s->node()->anchoredPosition + s->circleCollider()->offset();
    float closest = 1e9f;
    // Off the middle of its face, heading for a point beyond it, as a chaser would.
    hero->position({50, 0});
    const Vec2 goal{0, 900};
    for (int i = 0; i < 600; ++i) {
        map->SetPlayerRoleMove((goal - hero->position()).Normalized());
        Step();
        closest =
            std::min(closest, Vec2::Distance(hero->circleCollider()->node()->anchoredPosition +
                                                 hero->circleCollider()->offset(),
                                             centre));
    }
    // Never inside the circle, and past it in the end.
    EXPECT_GT(closest, (r + hero->circleCollider()->radius()) * 0.95f);
    EXPECT_GT(hero->position().y, centre.y);
}

}  // namespace
