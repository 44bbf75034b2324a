// Movement, the chase with its stuck test and sidestep, capabilities, motion states, recovery,
// attachments and the end of a role.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../map/map_fixture.h"
#include "engine/render/image.h"
#include "kit/anim/color_change_and_restore.h"
#include "kit/widgets/basis_position.h"
#include "map/npc_controller.h"
#include "roles/role_buff.h"
#include "roles/role_params_attack.h"

namespace {

using engine::Vec2;

// Fixture with a hero at the origin and one enemy 800 units to its right. Tests that call
// UpdateMove alone read the velocity or state it leaves behind, and nothing travels. Tests that
// need real movement, drawing or timers go through Step, Draw or scene.Tick.
class Role : public MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        hero = Place(true, {0, 0});
        enemy = Place(false, {800, 0});
        // Taken once, after placement, so expected velocities follow the enemy's own data and not
        // a fixed number.
        speed = enemy->attribute()->FinalMoveSpeed();
    }
    RoleController* hero = nullptr;
    RoleController* enemy = nullptr;
    float speed = 0;
};

// The enemy at (800, 0) must head for the origin at full speed, so its velocity is (-speed, 0).
// The rest of the test moves it into and out of reach.
TEST_F(Role, AnEnemyChasesUntilItsTargetIsInsideItsEllipse) {
    enemy->UpdateMove(kDt);
    EXPECT_NEAR(Velocity(enemy).x, -speed, 1e-3);
    EXPECT_NEAR(Velocity(enemy).y, 0, 1e-3);

    // Inside the ellipse: 2A wide, A high, round the feet.
    const float A = enemy->attribute()->FinalAttackArea();
    // Along x the semi-axis is A, so 0.9A gives 0.81, inside. Along y it is A/2, so the later 0.6A
    // gives 1.2 squared, 1.44, outside, though it is the shorter distance.
    enemy->position({A * 0.9f, 0});
    // A marker velocity no chase would produce. Finding it unchanged proves that UpdateMove writes
    // no velocity at all once the target is in reach, not even a zero.
    enemy->SetRoleVelocity({5, 5});
    enemy->UpdateMove(kDt);
    EXPECT_EQ(Velocity(enemy), (Vec2{5, 5}));
    enemy->position({0, A * 0.6f});  // above half the height: out of reach again
    enemy->UpdateMove(kDt);
    EXPECT_NEAR(Velocity(enemy).y, -speed, 1e-3);
}

// The rule is (dx/A)² + (dy/(A/2))² ≤ 1, with the edge itself counted as inside. On the diagonal,
// (0.7A, 0.35A) gives 0.49 + 0.49 = 0.98, inside, while (0.8A, 0.4A) gives 0.64 + 0.64 = 1.28,
// outside. A plain box test would accept both.
TEST_F(Role, TheEllipseTestUsesBothSemiAxes) {
    const float A = enemy->attribute()->FinalAttackArea();
    const Vec2 feet = enemy->position();
    struct Case {
        Vec2 offset;
        bool inside;
    } cases[] = {
        {{A, 0}, true},          {{A + 1, 0}, false},           {{0, A / 2}, true},
        {{0, A / 2 + 1}, false}, {{A * 0.7f, A * 0.35f}, true}, {{A * 0.8f, A * 0.4f}, false}};
    for (auto c : cases) {
        // The offset is applied between the two positions, while the test measures to the hero's
        // basis position. The edge cases therefore need both roles to have their feet equally far
        // below their positions.
        hero->position(feet + c.offset);
        EXPECT_EQ(enemy->isTargetInMyAttackArea(hero->basisPosition()), c.inside)
            << c.offset.x << ", " << c.offset.y;
    }
}

// Progress is sampled every 30 movable frames. The jump from (800, 0) to (-800, 0) makes the first
// sample look like a long walk, so only the second, on call 60, can report a blocked role.
TEST_F(Role, ABlockedChaserSidestepsNearlyVertically) {
    enemy->position({-800, 0});  // heading (1, 0)
    // No physics step: the enemy cannot get anywhere, as against a rock. The first sample
    // measures from where the role was made; the second finds it has not moved.
    for (int i = 0; i < 59; ++i)
        enemy->UpdateMove(kDt);
    EXPECT_EQ(enemy->frameCount_stuck, 0);
    // The 60th call takes the second sample, finds no movement and starts a sidestep of 30 frames.
    enemy->UpdateMove(kDt);
    EXPECT_EQ(enemy->frameCount_stuck, 30);
    // The offset is random, so only its range can be checked here. The cases below set it by hand
    // to get exact directions.
    for (float o : {enemy->moveDirectionOffset.x, enemy->moveDirectionOffset.y}) {
        EXPECT_GE(o, -2);
        EXPECT_LE(o, 1);
    }

    // The expected values are the heading (1, 0) plus the offset, with x cut to a hundredth and
    // the result normalised. Offset (0, -1) gives (1, -1), then (0.01, -1), almost straight down.
    // Offset (-2, 0) gives (-0.01, 0), which normalises to (-1, 0), so a sidestep without any y
    // still goes sideways.
    struct Case {
        Vec2 offset, direction;
    } cases[] = {{{-1, 1}, {0, 1}}, {{-2, 0}, {-1, 0}}, {{0, -1}, {0.01f, -1}}};
    for (auto c : cases) {
        enemy->moveDirectionOffset = c.offset;
        // A count above zero keeps the sidestep active for this call. The three calls come right
        // after a sample, so the next one is too far off to replace the offset set here.
        enemy->frameCount_stuck = 5;
        enemy->UpdateMove(kDt);
        const Vec2 want = c.direction.Normalized();
        EXPECT_NEAR(enemy->moveDirection.x, want.x, 1e-3) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(enemy->moveDirection.y, want.y, 1e-3) << c.offset.x << ", " << c.offset.y;
    }
}

// Forty paused frames are more than one sampling period. If they counted, samples would fall due
// during the pause or soon after, and the unmoved enemy would be called stuck as soon as it was
// released.
TEST_F(Role, FramesThatCannotMoveDoNotCountTowardsTheStuckTest) {
    enemy->bMapPaused = true;
    for (int i = 0; i < 40; ++i)
        enemy->UpdateMove(kDt);
    EXPECT_EQ(enemy->frameCount_positionChange, 0);
    enemy->bMapPaused = false;
    // One call short of a full period. The enemy still stands where it was made, so a 30th call
    // would already find it stuck.
    for (int i = 0; i < 29; ++i)
        enemy->UpdateMove(kDt);
    EXPECT_EQ(enemy->frameCount_stuck, 0);
}

// Sixty steps cover two samples and half a second, in which a free chaser travels about 0.5 ×
// speed. Asking for 0.4 × speed leaves room for getting under way.
TEST_F(Role, AChaserThatMakesProgressIsNotStuck) {
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_EQ(enemy->frameCount_stuck, 0);
    EXPECT_LT(enemy->position().x, 800 - 0.4f * speed);
}

// Each state blocks its own mix of abilities. A pause stops movement only, a vanished role can
// attack but not be hit, and a role outside the map may still move, which lets it walk in.
TEST_F(Role, CapabilitiesFollowTheStates) {
    struct Case {
        const char* state;
        void (*set)(RoleController&);
        bool move, attack, hit;
    } cases[] = {
        {"free", [](RoleController&) {}, true, true, true},
        {"paused", [](RoleController& r) { r.bMapPaused = true; }, false, true, true},
        {"charging", [](RoleController& r) { r.bInState_chargeUp = true; }, false, false, true},
        {"sprinting", [](RoleController& r) { r.bInState_sprint = true; }, false, false, true},
        {"vanished", [](RoleController& r) { r.bInState_disappear = true; }, false, true, false},
        {"popping out", [](RoleController& r) { r.bInState_bornPopOut = true; }, false, false,
         false},
        {"outside the map", [](RoleController& r) { r.bInState_inMap = false; }, true, false,
         false},
        {"knocked back", [](RoleController& r) { r.buff()->beatOffDuration = 0.1f; }, false, false,
         true},
    };
    for (auto& c : cases) {
        // A new role for each case, so that no state carries over from the one before.
        RoleController* r = Place(false, {0, 300});
        // Set before the case runs, so the state under test is the only thing that can block an
        // ability. The outside-the-map case then clears it again.
        r->bInState_inMap = true;
        c.set(*r);
        EXPECT_EQ(r->Can_Move(), c.move) << c.state;
        EXPECT_EQ(r->Can_Attack(), c.attack) << c.state;
        // Skills share the attack column: whatever blocks an attack blocks a skill too.
        EXPECT_EQ(r->Can_UseSkill(), c.attack) << c.state;
        EXPECT_EQ(r->Can_Be_Attacked(), c.hit) << c.state;
    }
}

// A sprint is given as a displacement and a duration. The two updates of 0.015 s fall on either
// side of its 0.02 s: after the first it still runs, after the second, at 0.03 s, it is over and
// the body is dynamic again.
TEST_F(Role, ASprintIgnoresSteeringAndEndsDynamicWithItsLastVelocity) {
    enemy->ToState_Sprint({800, 240}, 0.02f);
    EXPECT_TRUE(enemy->body()->isKinematic());
    enemy->Move({-1, 0});
    enemy->UpdateMove(0.015f);
    EXPECT_TRUE(enemy->bInState_sprint);
    enemy->UpdateMove(0.015f);
    EXPECT_FALSE(enemy->bInState_sprint);
    EXPECT_FALSE(enemy->body()->isKinematic());
    // 240 units in 0.02 s is 12000 units per second. The y component is the one to check, because
    // the steering of (-1, 0) would have made it zero.
    EXPECT_NEAR(Velocity(enemy).y, 240 / 0.02f, 1e-2);
}

// The fraction is dropped at each one-second tick and not saved up: 2.7 heals 2 a second, so 6 in
// three seconds and not 8, and 0.9 never heals anything.
TEST_F(Role, RecoveryHealsWholePointsOncePerSecond) {
    struct Case {
        float growth;
        int32_t healedIn3s;
    } cases[] = {{0.9f, 0}, {2.7f, 6}, {0, 0}};
    for (auto c : cases) {
        RoleAttribute* a = hero->attribute();
        // Starting 100 below full keeps the cap on health from hiding part of the healing.
        a->Health(a->MaxHealth() - 100);
        a->recovery_growthValue = c.growth;
        // Clears the part of a second left over from the previous case, which could bring a tick
        // forward.
        hero->timeCount_recovery = 0;
        const int32_t before = a->Health();
        // 360 frames of 1/120 s may add up to slightly less than 3 in floating point, so one more
        // frame makes sure of the third tick.
        for (int i = 0; i < 361; ++i)  // just past three seconds
            hero->UpdateRecovery(kDt);
        EXPECT_EQ(a->Health() - before, c.healedIn3s) << c.growth;
    }
}

// With a width of 300 the shadow is 300 by 100, and the feet lie half a width below the position:
// 60 - 150 = -90. Both refresh methods are called directly, without waiting for a drawn frame.
TEST_F(Role, ShadowAndEllipseSitAtTheFeet) {
    BaseNode::SetNodeSize(enemy->node(), {300, 300});
    enemy->position({50, 60});
    enemy->RefreshShadowSizeAndPos();
    enemy->RefreshAttackAreaCircleSizeAndPos();
    const float A = enemy->attribute()->FinalAttackArea();
    EXPECT_EQ(enemy->shadow->size(), (Vec2{300, 100}));
    EXPECT_EQ(enemy->shadow->anchoredPosition, (Vec2{50, -90}));
    EXPECT_EQ(enemy->attackAreaCircle->size(), (Vec2{2 * A, A}));
    EXPECT_EQ(enemy->attackAreaCircle->anchoredPosition, (Vec2{50, -90}));
    // Two children of one parent cannot share an index, so shadow and role live under different
    // parents, and equal indices keep shadows stacked in the order of their roles.
    EXPECT_EQ(enemy->shadow->GetSiblingIndex(), enemy->node()->GetSiblingIndex());
}

// The attachments are laid out when a frame is drawn, only where their role changed: each
// kind of change must reach them, and a new shadow must be laid out although its role stands
// still.
TEST_F(Role, AttachmentsFollowEveryChangeOfTheirRole) {
    // Reads width, reach and position afresh on each call, so the expected layout follows whatever
    // the case has just changed.
    const auto expectLaidOut = [&](const char* what) {
        const float w = enemy->Width(), A = enemy->attribute()->FinalAttackArea();
        const Vec2 p = enemy->position();
        EXPECT_EQ(enemy->shadow->size(), (Vec2{w, w / 3})) << what;
        EXPECT_EQ(enemy->shadow->anchoredPosition, (Vec2{p.x, p.y - w / 2})) << what;
        EXPECT_EQ(enemy->attackAreaCircle->size(), (Vec2{2 * A, A})) << what;
        EXPECT_EQ(enemy->attackAreaCircle->anchoredPosition, (Vec2{p.x, p.y - w / 2})) << what;
    };
    enemy->UpdateMove(kDt);
    Draw();
    expectLaidOut("first frame");
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"moved",
         [&] {
             enemy->position({50, 60});
         }},
        {"moved along y only",
         [&] {
             // One unit along y with x unchanged, which a change test looking at x alone would
             // miss.
             enemy->position({50, 61});
         }},
        {"grown",
         [&] {
             BaseNode::SetNodeSize(enemy->node(), {300, 300});
         }},
        {"longer reach", [&] { enemy->attribute()->AttackArea_GrowthRate(1); }},
        {"a new shadow and ellipse",
         [&] {
             // The parent must be fetched first, because AddShadow replaces the shadow it is
             // reached through.
             engine::Node* parent = enemy->shadow->parent();
             enemy->AddShadow(parent->CreateChild("shadow2"));
             enemy->AddAttackArea(parent->CreateChild("area2"));
         }},
    };
    // The changes build up on one enemy. After the two moves it is no longer repositioned, so
    // growth, reach and new attachments must each trigger the layout by themselves.
    for (const Case& c : cases) {
        c.change();
        enemy->UpdateMove(kDt);
        Draw();
        expectLaidOut(c.what);
    }
}

// Frames nobody draws leave the attachments where they are, and the next drawn one brings them
// to their role. A role charging up, sprinting or knocked back leaves them behind until it moves
// on its own again.
TEST_F(Role, AttachmentsWaitForADrawnFrameAndStayBehindWhileTheRoleIsDriven) {
    const auto shadowAt = [&] { return enemy->shadow->anchoredPosition; };
    const auto under = [&] {
        return Vec2{enemy->position().x, enemy->position().y - enemy->Width() / 2};
    };
    enemy->UpdateMove(kDt);
    Draw();
    const Vec2 laid = shadowAt();
    enemy->position(enemy->position() + Vec2{0, 40});
    enemy->UpdateMove(kDt);
    enemy->UpdateMove(kDt);
    EXPECT_EQ(shadowAt(), laid) << "two frames, none drawn";
    Draw();
    EXPECT_EQ(shadowAt(), under());
    struct Case {
        const char* state;
        std::function<void(bool)> hold;
    } cases[] = {
        {"charging up", [&](bool on) { enemy->bInState_chargeUp = on; }},
        {"sprinting", [&](bool on) { enemy->bInState_sprint = on; }},
        {"knocked back", [&](bool on) { enemy->buff()->beatOffDuration = on ? 1.f : 0.f; }},
    };
    for (const Case& c : cases) {
        c.hold(true);
        const Vec2 before = shadowAt();
        // The role moves while it is held, so a shadow that wrongly followed would show a 40-unit
        // difference.
        enemy->position(enemy->position() + Vec2{0, 40});
        enemy->UpdateMove(kDt);
        Draw();
        EXPECT_EQ(shadowAt(), before) << c.state;
        c.hold(false);
        // The sprint was switched on by its flag and not by ToState_Sprint, so its timer is
        // cleared by hand as well.
        enemy->sprintDuration = 0;
        enemy->UpdateMove(kDt);
        Draw();
        EXPECT_EQ(shadowAt(), under()) << c.state << ", then free";
    }
}

// Each role caches its components' neighbours; a role cloned from a template whose caches are
// filled must find its own, never the template's.
TEST_F(Role, AClonedRoleFindsItsOwnComponents) {
    engine::Node* templ = map->roleTemplate.get();
    ASSERT_NE(templ, nullptr);
    auto* t = templ->GetComponent<RoleController>();
    // These checks also do the setup: calling the accessors fills the template's caches before the
    // clone is made. Without them the clone would have nothing stale to inherit and the test would
    // prove nothing.
    ASSERT_NE(t->attribute(), nullptr);
    ASSERT_NE(t->attack()->attribute(), nullptr);
    ASSERT_NE(t->attribute()->buff(), nullptr);
    ASSERT_NE(t->buff(), nullptr);
    ASSERT_NE(t->body(), nullptr);
    RoleController* r = Place(false, {300, 0});
    ASSERT_NE(r, nullptr);
    const engine::Node* n = r->node();
    // Comparing nodes exposes a copied cache, since a component of the template would report the
    // template's node.
    EXPECT_EQ(r->attribute()->node(), n);
    EXPECT_EQ(r->attack()->node(), n);
    EXPECT_EQ(r->attack()->attribute()->node(), n);
    EXPECT_EQ(r->attack()->controller(), r);
    EXPECT_EQ(r->attribute()->buff()->node(), n);
    EXPECT_EQ(r->attribute()->roleController(), r);
    EXPECT_EQ(r->buff()->node(), n);
    EXPECT_EQ(r->body()->node(), n);
    EXPECT_EQ(r->basisPosition()->node(), n);
}

// The merchant stands straight above the hero, so the arrow turns to 90 degrees and sits 40 units
// beyond the hero's edge, at half its width plus 40.
TEST_F(Role, TheMerchantArrowCirclesTheHeroOnlyWhileAMerchantIsThere) {
    hero->UpdateArrowToMerchant();
    EXPECT_FALSE(hero->arrowToMerchant->activeSelf());
    engine::Node* npc = map->roleContainer->CreateChild("merchant");
    npc->anchoredPosition = {0, 500};
    map->course.merchant = npc->AddComponent<NPCController>();
    hero->UpdateArrowToMerchant();
    EXPECT_TRUE(hero->arrowToMerchant->activeSelf());
    EXPECT_NEAR(hero->arrowToMerchant->localEulerAngles.z, 90, 1e-3);
    EXPECT_NEAR(hero->arrowToMerchant->anchoredPosition.y, hero->Width() / 2 + 40, 1e-3);
}

// The delay of 0.5 s is 60 frames. After 30 the role is still waiting at scale 0, and after 150,
// or 1.25 s, the pop must be over with the role at full scale.
TEST_F(Role, APoppingRoleWaitsItsDelayThenShowsItsAttachments) {
    RoleController* r = map->GenerateRole(false, enemy->textItemRole, 0.5f);
    EXPECT_TRUE(r->bInState_bornPopOut);
    EXPECT_FALSE(r->shadow->activeSelf());
    for (int i = 0; i < 30; ++i)
        scene.Tick(kDt);
    EXPECT_TRUE(r->bInState_bornPopOut);
    EXPECT_EQ(r->node()->localScale.x, 0);
    for (int i = 0; i < 120; ++i)
        scene.Tick(kDt);
    EXPECT_FALSE(r->bInState_bornPopOut);
    EXPECT_TRUE(r->shadow->activeSelf());
    EXPECT_TRUE(r->attackAreaCircle->activeSelf());
    EXPECT_FLOAT_EQ(r->node()->localScale.x, 1);
}

TEST_F(Role, ADestroyedRoleLeavesAFadingAfterimage) {
    // A Ref turns false once its object is destroyed, which lets the test ask about nodes it must
    // no longer touch.
    engine::Ref<engine::Node> node(enemy->node()), shadow(enemy->shadow),
        area(enemy->attackAreaCircle);
    // The ghost is the token, where it stood and at its size.
    const engine::Vec3 tokenAt = enemy->avatar->node()->position();
    const Vec2 tokenSize = enemy->avatar->node()->size();
    enemy->DestroyRole();
    EXPECT_FALSE(node);
    EXPECT_FALSE(shadow);
    EXPECT_FALSE(area);
    ASSERT_EQ(map->afterimageContainer->childCount(), 1);
    engine::Ref<engine::Node> ghost(map->afterimageContainer->GetChild(0));
    EXPECT_NEAR(ghost->position().x, tokenAt.x, 1e-3);
    EXPECT_NEAR(ghost->position().y, tokenAt.y, 1e-3);
    EXPECT_EQ(ghost->size(), tokenSize);
    EXPECT_NEAR(ghost->anchoredPosition.x, 800, 1e-3);  // the role stood at (800, 0)
    // One second is enough for the ghost to fade and remove itself.
    for (int i = 0; i < 120; ++i)
        scene.Tick(kDt);
    EXPECT_FALSE(ghost);
}

}  // namespace

namespace {

TEST_F(Role, AStruckRoleFlashesRedAndReturnsToItsOwnTint) {
    auto Tick = [this](int frames) {
        for (int i = 0; i < frames; ++i)
            scene.Tick(kDt);
    };
    engine::Image* face = enemy->avatar.get();
    ASSERT_NE(face, nullptr);
    // The role's own tint, unpacked to floats, is what the flash must return to. It need not be
    // white.
    const engine::Color own = engine::Color32::FromPacked(enemy->originalAvatarColor).ToColor();
    enemy->UnderAttack(RoleParams_Attack{}, hero);
    Tick(12);  // half-way into the change: green and blue falling
    EXPECT_GT(face->color.r, face->color.g);
    // A second strike mid-flash starts from the colour on show, not from white.
    const engine::Color shown = face->color;
    enemy->UnderAttack(RoleParams_Attack{}, hero);
    // Only two frames, so the colour is still close to where the second flash began. A restart
    // from a brighter colour would lift green above the shown value by more than the 0.02 allowed.
    Tick(2);
    EXPECT_LE(face->color.g, shown.g + 0.02f);
    // Long enough for the flash to end. The second strike began on a reddened face, so this also
    // shows that the colour on show was not taken as the one to restore.
    Tick(120);
    EXPECT_NEAR(face->color.r, own.r, 0.01f);
    EXPECT_NEAR(face->color.g, own.g, 0.01f);
    EXPECT_NEAR(face->color.b, own.b, 0.01f);
    // Idle again, it stops ticking.
    EXPECT_FALSE(face->node()->GetComponent<ColorChangeAndRestore>()->enabled());
}

}  // namespace
