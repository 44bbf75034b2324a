// Spoils: one kill in ten drops one, a third of them medicine; a spoil the hero's attack area
// reaches flies to the hero once and heals it on arrival.
#include "kit/widgets/basis_position.h"
#include "map/spoil_controller.h"
#include "map_fixture.h"

namespace {

using engine::Vec2;
using Spoil_Name = SpoilController::Spoil_Name;

class MapSpoils : public MapFixture {
  protected:
    // Every spoil on the map still standing.
    int SpoilsOnMap() const {
        int n = 0;
        for (const auto& s : map->spoils)
            if (BaseNode::isComponentValid(s)) ++n;
        return n;
    }
};

TEST_F(MapSpoils, AboutOneKillInTenDropsASpoilAndAThirdOfThemAreMedicine) {
    Place(true, {0, 0});
    constexpr int kKills = 2000;
    int medicine = 0;
    for (int i = 0; i < kKills; ++i) {
        RoleController* e = Place(false, {1200, 0});
        e->attribute()->Health(0);
        const size_t before = map->spoils.size();
        map->KillRole(e);
        map->roles.pop_back();
        if (map->spoils.size() > before) {
            SpoilController* s = map->spoils.back().get();
            if (s->spoilName == Spoil_Name::Medicine) ++medicine;
            // It lies at the killed role's feet: a 120-unit role standing at y 0.
            EXPECT_EQ(s->node()->anchoredPosition, (Vec2{1200, -60}));
        }
    }
    const int dropped = map->spoilsDropped;
    EXPECT_EQ(static_cast<size_t>(dropped), map->spoils.size());
    EXPECT_GT(dropped, kKills / 10 * 8 / 10);
    EXPECT_LT(dropped, kKills / 10 * 12 / 10);
    EXPECT_GT(medicine, dropped * 33 / 100 * 7 / 10);
    EXPECT_LT(medicine, dropped * 33 / 100 * 13 / 10);
}

TEST_F(MapSpoils, TheKindsHealTheirAmountsAndShowTheirPictures) {
    struct Case {
        Spoil_Name name;
        int32_t cure;
        const char* picture;
    };
    for (const Case c : {Case{Spoil_Name::Herbs, 100, "spoil/herbs"},
                         Case{Spoil_Name::Medicine, 300, "spoil/medicine"}}) {
        map->AddSpoil({0, 0});
        SpoilController* s = map->spoils.back().get();
        s->Init(c.name);
        EXPECT_EQ(s->Data().cureValue, c.cure);
        EXPECT_EQ(s->image->sprite, c.picture);
    }
    EXPECT_EQ(SpoilController::CureValue(static_cast<Spoil_Name>(7)), 1);
}

TEST_F(MapSpoils, ASpoilInReachFliesToTheHeroOnceAndHealsItOnArrival) {
    RoleController* hero = Place(true, {0, 0});
    RoleAttribute* a = hero->attribute();
    a->Health(a->MaxHealth() - 500);
    const int32_t before = a->Health();
    int cures = 0;
    map->bindings.playEffectCure = [&] { ++cures; };
    // Dropped inside the hero's reach, it starts on the next frame.
    map->AddSpoil({150, 0});
    SpoilController* s = map->spoils.back().get();
    s->Init(Spoil_Name::Medicine);
    engine::Ref<engine::Node> node(s->node()), shadow(s->shadow);
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(s->isFlying());
    Step();
    EXPECT_TRUE(s->isFlying());
    // Reached again while flying, it is not started over: it keeps closing in.
    scene.Tick(kDt * 10);
    const float gap = Vec2::Distance(s->node()->anchoredPosition, hero->position());
    s->Update_Spoil(hero);
    scene.Tick(kDt);
    ASSERT_TRUE(node);
    EXPECT_LT(Vec2::Distance(s->node()->anchoredPosition, hero->position()), gap);
    for (int i = 0; i < 120 && node; ++i)
        scene.Tick(kDt);
    EXPECT_FALSE(node);
    EXPECT_FALSE(shadow);
    EXPECT_EQ(a->Health(), before + 300);
    EXPECT_EQ(cures, 1);
    EXPECT_EQ(map->spoilsPicked, 1);
    EXPECT_EQ(map->spoilsHealed, 300);
    // The map lets go of it on the next frame.
    Step();
    EXPECT_EQ(SpoilsOnMap(), 0);
    EXPECT_TRUE(map->spoils.empty());
}

TEST_F(MapSpoils, ASpoilOutOfReachStaysOnTheGround) {
    Place(true, {0, 0});
    map->AddSpoil({1500, 0});
    SpoilController* s = map->spoils.back().get();
    Step(60);
    EXPECT_FALSE(s->isFlying());
    EXPECT_EQ(s->node()->anchoredPosition, (Vec2{1500, 0}));
}

}  // namespace
