/*
 * Advances two countdowns and an idle clock by the caller's dt to bring the boss, the merchant and
 * the special event into a battle. The boss is spawned once its countdown has run below zero;
 * KillRole then decides the outcome, a win when the boss falls and a loss when the hero does. The
 * first outcome is final, since bGameOver blocks a second one and further arrivals by countdown.
 * Init_BossAndMechantCountDownParams has to run before the first update, or the header's zeros
 * bring both arrivals almost at once.
 */
#include "map/map_course.h"

#include <fmt/format.h>

#include <cmath>

#include "data/player_settings.h"
#include "data/string_definition.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/anim/scale_larger_and_smaller.h"
#include "kit/tools/base_log.h"
#include "kit/tools/base_node.h"
#include "kit/tools/time_tools.h"
#include "map/map_controller.h"
#include "map/npc_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

void MapCourse::InitSpecialEventParams() {
    time_no_enough_enemy_to_trigger_special_event = 30;
    less_than_how_many_enemy_to_trigger_special_event = 36;
    timeCount_for_specialEvent = 0;
}

void MapCourse::Init_BossAndMechantCountDownParams(const MapController&) {
    timeCount_bossComeCountdown = MapController::boss_come_after_seconds;
    timeCount_merchantComeCountdown = MapController::merchant_come_after_seconds;
    // No clamped second count can equal -1, so the first update writes both labels.
    bossLabelKey_ = merchantLabelKey_ = -1;
    battleTime = 0;
    bossArrivedAt.reset();
    resultAt.reset();
    bWon = false;
    bossName.clear();
    merchantVisits = 0;
}

// shownKey is the caller's memory of the last second written. With 12.3 seconds left the key is 13
// and stays 13 until 12 is reached, so the calls between leave the text alone.
void MapCourse::SetCountdownLabel(engine::Text* label, const std::string& head,
                                  const char* colorTag, float seconds, int64_t& shownKey) {
    if (!label) return;
    // The text shows whole seconds (rounded up), so it is rebuilt once a second, not per frame.
    const double clamped = std::clamp(std::isnan(seconds) ? 0.0 : double(seconds), 0.0, 9.0e15);
    // The clamp keeps this cast defined: NaN has become 0, and a huge value stops at 9.0e15, which
    // fits int64_t.
    const auto key = static_cast<int64_t>(std::ceil(clamped));
    if (key == shownKey) return;
    shownKey = key;
    label->text = head + colorTag + TimeTools::ToMS(seconds) + "</color>";
}

void MapCourse::Update_BossAndMerchantCountdown(MapController& map, float dt) {
    battleTime += dt;
    // The countdown ends below zero: from 0.01 with a dt of 0.02 it becomes -0.01, and the next
    // call spawns the boss. If no role could be made, boss stays empty and the following call
    // tries again.
    if (timeCount_bossComeCountdown >= 0) {
        timeCount_bossComeCountdown -= dt;
        SetCountdownLabel(bossComeCountdownLabel.get(),
                          StringDefinition::countdown_string_boss_come, "<color=#990000>",
                          timeCount_bossComeCountdown, bossLabelKey_);
    } else if (!boss && !bGameOver) {
        GenerateBoss(map);
    }
    if (timeCount_merchantComeCountdown >= 0) {
        if (!isMerchantAppeared()) {
            timeCount_merchantComeCountdown -= dt;
            SetCountdownLabel(merchantComeCountdownLabel.get(),
                              StringDefinition::countdown_string_merchant_come, "<color=#009900>",
                              timeCount_merchantComeCountdown, merchantLabelKey_);
        } else if (merchantComeCountdownLabel && merchantLabelKey_ != -2) {
            // -2 marks the arrival text as written, so it is set once. It matches no second count
            // either, so the countdown text returns once the merchant has gone.
            merchantLabelKey_ = -2;
            merchantComeCountdownLabel->text = StringDefinition::tips_string_merchant_appear;
        }
    } else if (!isMerchantAppeared() && !bGameOver) {
        // The message only when a merchant really came.
        if (AddNPC_Merchant(map) && map.bindings.popMessage)
            map.bindings.popMessage(StringDefinition::tips_string_merchant_appear);
        // Restarted even when no merchant could be made, so a failed try waits a full interval
        // instead of repeating on every update.
        timeCount_merchantComeCountdown = MapController::merchant_come_after_seconds;
    }
}

void MapCourse::GenerateBoss(MapController& map) {
    if (boss) {
        BaseLog::Log("Boss已存在");
        return;
    }
    static const char* const names[] = {"牟中傲", "赖越人", "辛之虎"};
    const std::string name = names[engine::Random::Range(0, 3)];
    if (map.bindings.popTextBossName)
        map.bindings.popTextBossName(StringDefinition::tips_string_tips_boss_come, name,
                                     map.UIAnimContainer.get());
    std::shared_ptr<TextItem_Role> row =
        TextAsset_Role::instance ? TextAsset_Role::instance->GetEnemy_By_Name(name) : nullptr;
    RoleController* r = map.GenerateRole(false, row, 0);
    if (!r) return;
    BaseNode::SetNodeSize_By_Rate(r->node(), MapController::boss_role_magnify_rate);
    r->Refresh_UI();
    r->position(map.RandomGetEnemyBornPosition());
    r->LockedEnemy(map.PlayerRole());
    r->node()->name(">>>>>>>>>>>>>>>BOSS");
    // From here KillRole knows the boss by comparing pointers, and this role's death wins the
    // battle.
    boss = r;
    r->bBoss = true;
    bossName = name;
    bossArrivedAt = battleTime;
}

bool MapCourse::AddNPC_Merchant(MapController& map) {
    if (isMerchantAppeared()) return false;
    if (!npcTemplate || !map.roleContainer) {
        BaseLog::Log("AddNPC_Merchant：商人模板或角色容器未设置");
        return false;
    }
    engine::Node* n = BaseNode::CloneNode(npcTemplate.get(), map.roleContainer.get());
    NPCController* npc = n ? n->GetComponent<NPCController>() : nullptr;
    // A clone without the controller is destroyed here, so a failed try leaves no stray node in
    // the role container.
    if (!npc) {
        BaseLog::Log("AddNPC_Merchant：商人模板上没有NPCController");
        if (n) engine::Node::DestroyImmediate(n);
        return false;
    }
    n->anchoredPosition =
        MerchantPlace(map.PlayerRole() ? map.PlayerRole()->position() : engine::Vec2{});
    n->name(fmt::format("mechant_{0}", map.spoils.size()));
    npc->Init(NPCController::NPC_Name::Merchant);
    merchant = npc;
    npcs.emplace_back(npc);
    if (npcShadowTemplate && map.shadowContainer)
        npc->AddShadow(BaseNode::CloneNode(npcShadowTemplate.get(), map.shadowContainer.get()));
    engine::Ref<MapController> self(&map);
    engine::Ref<NPCController> me(npc);
    // Handles are captured because the map or the merchant may have gone when this runs. The
    // merchant leaves on contact, which lets its countdown run again.
    npc->collisionWithPlayerRoleCallback = [self, me] {
        if (!self || !me) return;
        self->isPause(true);
        if (self->bindings.openShopWindow) self->bindings.openShopWindow(self.get(), nullptr);
        me->DestroyNPC();
    };
    map.RosterChanged();
    ++merchantVisits;
    return true;
}

engine::Vec2 MapCourse::MerchantPlace(engine::Vec2 hero) {
    const float d = hero.Length();
    if (d >= 300) return {0, 0};
    // Not on top of the hero: 300 from it, on the side of the centre.
    if (d < 0.00001f) return hero;
    // For a hero at (100, 0) the factor is 3 and the result (-200, 0): past the centre, 300 from
    // the hero. The division is why a d near zero returns earlier.
    return hero - hero * (300 / d);
}

bool MapCourse::isMerchantAppeared() const {
    // One leaving at the end of this frame has gone already.
    return BaseNode::isComponentValid(merchant) && !merchant->node()->pendingDestroy();
}

// Without a merchant this gives the zero vector, which is also a real place for one;
// isMerchantAppeared tells the two apart.
engine::Vec2 MapCourse::MerchantPosition() const {
    return isMerchantAppeared() ? merchant->node()->anchoredPosition : engine::Vec2{};
}

void MapCourse::Update_CheckSpecialEventTrigger(MapController& map, float dt) {
    // Converted to float before subtracting, so an empty list gives -1 and does not wrap round as
    // an unsigned size would. At a limit of 36, 37 roles keep the clock running and 38 reset it.
    const float enemies = static_cast<float>(map.roles.size()) - 1;
    if (enemies <= less_than_how_many_enemy_to_trigger_special_event)
        timeCount_for_specialEvent += dt;
    else
        timeCount_for_specialEvent = 0;
    if (timeCount_for_specialEvent >= time_no_enough_enemy_to_trigger_special_event) {
        if (map.bindings.openSpecialEventWindow) map.bindings.openSpecialEventWindow(&map);
        timeCount_for_specialEvent = 0;
    }
}

void MapCourse::SpecialEvent_Choice_AttractMoreEnemy(MapController& map) {
    map.spawner.generateSpeed_rate += 1;
}

// Makes the event rarer: the wait goes from 30 to 60, then 120, until InitSpecialEventParams puts
// back 30.
void MapCourse::SpecialEvent_Choice_NoChange() {
    time_no_enough_enemy_to_trigger_special_event *= 2;
}

void MapCourse::KillRole(MapController& map, RoleController* r) {
    if (!r) return;
    map.RosterChanged();
    // The hero is hidden, not destroyed, because the result window is still handed this role. With
    // playerRole cleared, EndGame_Fail has to be given it explicitly.
    if (r == map.playerRole.get()) {
        map.isStop(true);
        r->node()->SetActive(false);
        map.playerRole = nullptr;
        EndGame_Fail(map, r);
        return;
    }
    // A role without a table row, or one that dies after the hero, brings no rewards but is still
    // destroyed below. The rewards read from r, so they come before DestroyRole.
    if (map.isPlayerRole_Exists() && r->textItemRole) {
        RoleController* hero = map.PlayerRole();
        RoleAttribute* heroAttr = hero->attribute();
        heroAttr->KillEnemy_And_ObtainMoney(*r->textItemRole);
        heroAttr->LoseExp(r->textItemRole->expReward);
        map.TryDropSpoil(r);
        if (r == boss.get())
            hero->Record_KilledBoss(r->textItemRole->name);
        else
            hero->Record_KilledEnemey(r->textItemRole->name);
    }
    if (r == boss.get()) {
        map.isStop(true);
        EndGame_Win(map);
    }
    r->DestroyRole();
}

namespace {
// The result text, then the end-of-battle window; the window is skipped if the map went first.
void EndGame(MapController& map, RoleController* role, bool bWin) {
    // The animation may call open later, so handles are kept; a role that has gone by then reaches
    // the window as null.
    engine::Ref<MapController> self(&map);
    engine::Ref<RoleController> who(role);
    auto open = [self, who, bWin] {
        if (self && self->bindings.openGameResultWindow)
            self->bindings.openGameResultWindow(self.get(), who.get(), bWin);
    };
    if (map.bindings.playResultTextAnim)
        map.bindings.playResultTextAnim(bWin, map.UIAnimContainer.get(), open);
    else
        open();
}
}  // namespace

// Only the first result counts: after the hero has fallen, a boss kill changes neither bWon nor
// resultAt.
void MapCourse::EndGame_Win(MapController& map) {
    if (bGameOver) return;
    bGameOver = true;
    bWon = true;
    resultAt = battleTime;
    EndGame(map, map.PlayerRole(), true);
}

void MapCourse::EndGame_Fail(MapController& map, RoleController* role) {
    if (bGameOver) return;
    bGameOver = true;
    bWon = false;
    resultAt = battleTime;
    EndGame(map, role, false);
}

void MapCourse::OnExpChange(const MapController& map) {
    if (!map.playerRole) return;
    const RoleAttribute* a = map.playerRole->attribute();
    if (!a) return;
    // A need of 0 gives an empty bar instead of a division by zero. The label truncates, so 199 of
    // 200 reads 99%, while the bar gets the unrounded ratio.
    const float ratio = a->exp_levelup_need != 0
                            ? static_cast<float>(a->exp) / static_cast<float>(a->exp_levelup_need)
                            : 0.f;
    if (expLabel)
        expLabel->text =
            fmt::format("LV.{0} {1}%", a->level, static_cast<int32_t>(std::trunc(ratio * 100)));
    if (expBar) expBar->fillAmount = ratio;
}

void MapCourse::OnMoneyChange(const MapController& map) {
    if (!map.playerRole) return;
    const RoleAttribute* a = map.playerRole->attribute();
    if (!a) return;
    const int32_t m = a->Money();
    if (moneyLabel) moneyLabel->text = fmt::format("{}", m);
    // With reduced motion the number changes without the swell.
    if (m > currentMoney && moneyPulse && !PlayerSettings::Current().bReduceMotion)
        moneyPulse->Play();
    // Stored when money falls too, so the next gain is measured from the lower amount: after 50
    // drops to 20, a rise to 30 still plays the swell.
    currentMoney = m;
}

namespace {
// Elapsed battle time as MM:SS, whole seconds passed (a countdown's ToMS rounds up instead).
std::string Clock(double seconds) {
    // 75.9 seconds give 01:15. Minutes are not carried into hours, so 3600 seconds read 60:00.
    const auto n = static_cast<int64_t>(std::floor(std::max(0.0, seconds)));
    return fmt::format("{:02}:{:02}", n / 60, n % 60);
}
}  // namespace

std::string MapCourse::ResultLine() const {
    if (!resultAt) return "none";
    return fmt::format("{} at {}", bWon ? "win" : "lose", Clock(*resultAt));
}

std::string MapCourse::BossLine() const {
    if (!bossArrivedAt) return "none";
    return fmt::format("{} arrived at {}", bossName, Clock(*bossArrivedAt));
}
