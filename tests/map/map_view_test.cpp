// The view: zoom rules, the camera clamp, the border's thickness on screen, keeping roles in.
#include <cmath>

#include "map_fixture.h"

namespace {

using engine::Vec2;

class MapView : public MapFixture {};

TEST_F(MapView, ZoomIsClampedToTheNearestAndFarthestLevels) {
    struct Case {
        float requested, zoom;
    } cases[] = {{0.2f, 0.4f}, {1.3f, 1.0f}, {0.7f, 0.7f}, {0.4f, 0.4f}, {NAN, 0.4f}};
    for (auto c : cases) {
        map->SetMapScale(c.requested);
        EXPECT_FLOAT_EQ(map->Zoom(), c.zoom) << c.requested;
    }
}

TEST_F(MapView, ViewSizesSetTheirZoomAndOthersAreOnlyStored) {
    struct Case {
        int32_t size;
        float zoom;
    } cases[] = {{0, 0.8f}, {1, 0.4f}, {2, 0.6f}, {3, 1.0f}};
    for (auto c : cases) {
        map->MapViewSize(c.size);
        EXPECT_FLOAT_EQ(map->Zoom(), c.zoom) << c.size;
    }
    // The loop ended on size 3, so the zoom is 1.0 here; an unknown size is stored and must leave
    // that value alone.
    map->MapViewSize(7);
    EXPECT_EQ(map->MapViewSize(), 7);
    EXPECT_FLOAT_EQ(map->Zoom(), 1.0f);
}

TEST_F(MapView, AdaptiveZoomFollowsTheHerosAttackArea) {
    RoleController* hero = Place(true, {0, 0});
    map->isMapViewAdaptive(true);
    RoleAttribute* a = hero->attribute();
    ASSERT_TRUE(a->onAttackAreaChange);
    struct Case {
        float area, zoom;
    } cases[] = {{600, 1.0f}, {1200, 0.6f}, {2000, 0.4f}};
    for (auto c : cases) {
        a->onAttackAreaChange(c.area);
        EXPECT_NEAR(map->Zoom(), c.zoom, 1e-6) << c.area;
    }
    // Off: the binding stays but does nothing.
    map->isMapViewAdaptive(false);
    // While adaptive zoom was on, this area gave 1.0, so staying at 0.4 shows that the callback
    // ignored it.
    a->onAttackAreaChange(600);
    EXPECT_NEAR(map->Zoom(), 0.4f, 1e-6);
}

TEST_F(MapView, TheCameraKeepsTheHeroCentredUpToHalfAScreenPastTheEdge) {
    map->SetMapScale(1);
    const Vec2 half = map->MapSize() / 2;
    RoleController* hero = Place(true, {0, 0});
    const float w = hero->Width();
    // Flush in the top left corner, the farthest a role can stand while wholly inside the map.
    hero->position({-half.x + w / 2, half.y - w / 2});
    map->UpdateMapPosition();
    // The map moves against the hero: at zoom 1 its offset is the hero's position with the sign
    // turned, which brings the hero to the centre of the screen.
    EXPECT_FLOAT_EQ(map->node()->anchoredPosition.x, half.x - w / 2);
    EXPECT_FLOAT_EQ(map->node()->anchoredPosition.y, -(half.y - w / 2));
    // Asks for 500 units too much on both axes; the clamp stops at half the map's size, where the
    // map's corner lies at the screen's centre.
    map->SetMapPosition({half.x + 500, -half.y - 500});
    EXPECT_FLOAT_EQ(map->node()->anchoredPosition.x, half.x);
    EXPECT_FLOAT_EQ(map->node()->anchoredPosition.y, -half.y);
}

TEST_F(MapView, BorderMasksAreAsThickOnScreenAtEveryZoom) {
    for (float zoom : {0.4f, 0.8f, 1.0f}) {
        map->SetMapScale(zoom);
        // The masks shrink with the map, so the size is multiplied by the zoom to get the
        // thickness on screen. At 0.4 the mask must therefore be 2.5 times the border offset.
        const float top = map->view.masks[0]->node()->size().y * zoom;
        const float right = map->view.masks[1]->node()->size().x * zoom;
        EXPECT_NEAR(top, map->view.borderOffset_top, 1e-3) << zoom;
        EXPECT_NEAR(right, map->view.borderOffset_right, 1e-3) << zoom;
        // The right mask starts where the map ends.
        const engine::Node* m = map->view.masks[1]->node();
        // The anchored position is the mask's middle, so half its width is taken off to reach its
        // left edge.
        EXPECT_NEAR(m->anchoredPosition.x - m->size().x / 2, map->MapSize().x / 2, 1e-2);
    }
}

TEST_F(MapView, RolesBornOutsideAreNotPulledInButCannotLeaveOnceInside) {
    Place(true, {0, 0});
    const Vec2 half = map->MapSize() / 2;
    // Inside the birth band, 200 units off the left edge; a clamp applied at this stage would make
    // newcomers jump to the border.
    RoleController* e = Place(false, {-half.x - 200, 0});
    map->CheckRolePosition(e);
    EXPECT_FALSE(e->bInState_inMap);
    EXPECT_FLOAT_EQ(e->position().x, -half.x - 200);

    const float w = e->Width();
    // The role's left side still sticks out by 10 units, so it counts as in the map but is not yet
    // held there.
    e->position({-half.x + w / 2 - 10, 0});  // over the edge: in the map, not wholly
    map->CheckRolePosition(e);
    EXPECT_TRUE(e->bInState_inMap);
    EXPECT_FALSE(e->hasTotallyEnterIntoMap_And_LimitInMap());

    // Exactly flush is enough to count as wholly inside, and from this check on the limit applies.
    e->position({-half.x + w / 2, 0});
    map->CheckRolePosition(e);
    ASSERT_TRUE(e->hasTotallyEnterIntoMap_And_LimitInMap());
    // Outside on two axes at once. The role is brought back because its earlier entry is
    // remembered; judged by this position alone it would look like one still on its way in.
    e->position({-half.x - 100, half.y + 100});
    map->CheckRolePosition(e);
    EXPECT_FLOAT_EQ(e->position().x, -half.x + w / 2);
    EXPECT_FLOAT_EQ(e->position().y, half.y - e->Height() / 2);
}

TEST_F(MapView, ValidRangeIsClippedToTheMap) {
    const Vec2 half = map->MapSize() / 2;
    // Each corner has one component beyond the map and one within it: only the outer one is
    // clipped, while -10 and 20 pass unchanged.
    Group2_Point r = map->GetValidMapPositionRange({-1e5f, -10}, {20, 1e5f});
    EXPECT_EQ(r.vector2_1, (Vec2{-half.x, -10}));
    EXPECT_EQ(r.vector2_2, (Vec2{20, half.y}));
}

}  // namespace

namespace {

// The hero's mark is placed when a frame is drawn: round the hero's token wherever it walked
// since, and hidden once there is no hero.
TEST_F(MapView, TheHeroMarkRingsTheHeroInADrawnFrame) {
    engine::Node* layer = map->node()->Find("HeroMarkContainer/HeroMark");
    ASSERT_NE(layer, nullptr);
    ASSERT_GT(layer->childCount(), 0);
    RoleController* hero = Place(true, {100, 200});
    Draw();
    const engine::Node* token = hero->avatar->node();
    // Positions are compared with a small tolerance, since the mark and the token reach theirs
    // through separate float calculations.
    const auto near = [](Vec2 a, Vec2 b) { return (a - b).Length() < 1e-3f; };
    EXPECT_TRUE(layer->GetChild(0)->activeSelf());
    EXPECT_TRUE(near(Vec2(layer->position()), Vec2(token->position())));
    hero->position({-300, 50});
    // A step runs the game without drawing, so the mark must still be at the old place; the Draw
    // that follows moves it.
    Step();
    EXPECT_FALSE(near(Vec2(layer->position()), Vec2(token->position()))) << "no frame drawn yet";
    Draw();
    EXPECT_TRUE(near(Vec2(layer->position()), Vec2(token->position())));
    map->PlayerRole()->DestroyRole();
    Draw();
    // The mark's child is what gets hidden, so the test asks the child and not the layer node.
    EXPECT_FALSE(layer->GetChild(0)->activeSelf());
}

}  // namespace
