// The course of a battle: the boss and merchant countdowns, the special event's clock, kills,
// the end of the battle and the HUD's level and money lines.
#include <fmt/format.h>

#include <cmath>

#include "data/string_definition.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/tools/time_tools.h"
#include "map/battle_seams.h"
#include "map/hud_pulse.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

void MapController::Init_BossAndMechantCountDownParams() {
    timeCount_bossComeCountdown = boss_come_after_seconds;
    timeCount_merchantComeCountdown = merchant_come_after_seconds;
    bossLabelKey_ = merchantLabelKey_ = -1;
}

void MapController::SetCountdownLabel(engine::Text* label, const std::string& head,
                                      const char* colorTag, float seconds, int64_t& shownKey) {
    if (!label) return;
    // The text shows whole seconds (rounded up), so it is rebuilt once a second, not per frame.
    const double clamped = std::clamp(std::isnan(seconds) ? 0.0 : double(seconds), 0.0, 9.0e15);
    const auto key = static_cast<int64_t>(std::ceil(clamped));
    if (key == shownKey) return;
    shownKey = key;
    label->text = head + colorTag + TimeTools::ToMS(seconds) + "</color>";
}

void MapController::Update_BossAndMerchantCountdown(float dt) {
    if (timeCount_bossComeCountdown >= 0) {
        timeCount_bossComeCountdown -= dt;
        SetCountdownLabel(bossComeCountdownLabel.get(),
                          StringDefinition::countdown_string_boss_come, "<color=#990000>",
                          timeCount_bossComeCountdown, bossLabelKey_);
    } else if (!boss && !bGameOver) {
        GenerateBoss();
    }
    if (timeCount_merchantComeCountdown >= 0) {
        if (!isMerchantAppeared()) {
            timeCount_merchantComeCountdown -= dt;
            SetCountdownLabel(merchantComeCountdownLabel.get(),
                              StringDefinition::countdown_string_merchant_come, "<color=#009900>",
                              timeCount_merchantComeCountdown, merchantLabelKey_);
        } else if (merchantComeCountdownLabel && merchantLabelKey_ != -2) {
            merchantLabelKey_ = -2;
            merchantComeCountdownLabel->text = StringDefinition::tips_string_merchant_appear;
        }
    } else if (!isMerchantAppeared() && !bGameOver) {
        // The message only when a merchant really came.
        if (AddNPC_Merchant() && BattleSeams::popMessage)
            BattleSeams::popMessage(StringDefinition::tips_string_merchant_appear);
        timeCount_merchantComeCountdown = merchant_come_after_seconds;
    }
}

// The boss, the merchant, sceneries and spoils are objects of their own that arrive later;
// until then these keep their places in the battle's course and do nothing.
void MapController::GenerateBoss() {}
bool MapController::AddNPC_Merchant() {
    return false;
}
void MapController::GenerateSceneries() {}
void MapController::TryDropSpoil(RoleController*) {}

bool MapController::isMerchantAppeared() const {
    return isComponentValid(merchant);
}

engine::Vec2 MapController::MerchantPosition() const {
    return isMerchantAppeared() ? merchant->node()->anchoredPosition : engine::Vec2{};
}

void MapController::Update_CheckSpecialEventTrigger(float dt) {
    const float enemies = static_cast<float>(roles.size()) - 1;
    if (enemies <= less_than_how_many_enemy_to_trigger_special_event)
        timeCount_for_specialEvent += dt;
    else
        timeCount_for_specialEvent = 0;
    if (timeCount_for_specialEvent >= time_no_enough_enemy_to_trigger_special_event) {
        if (BattleSeams::openSpecialEventWindow) BattleSeams::openSpecialEventWindow(this);
        timeCount_for_specialEvent = 0;
    }
}

void MapController::SpecialEvent_Choice_AttractMoreEnemy() {
    generateSpeed_rate += 1;
}

void MapController::SpecialEvent_Choice_NoChange() {
    time_no_enough_enemy_to_trigger_special_event *= 2;
}

void MapController::KillRole(RoleController* r) {
    if (!r) return;
    ++structureStamp_;
    if (r == playerRole.get()) {
        isStop(true);
        r->node()->SetActive(false);
        playerRole = nullptr;
        EndGame_Fail(r);
        return;
    }
    if (isPlayerRole_Exists() && r->textItemRole) {
        RoleAttribute* heroAttr = playerRole->attribute();
        heroAttr->KillEnemy_And_ObtainMoney(*r->textItemRole);
        heroAttr->LoseExp(r->textItemRole->expReward);
        TryDropSpoil(r);
        if (r == boss.get())
            playerRole->Record_KilledBoss(r->textItemRole->name);
        else
            playerRole->Record_KilledEnemey(r->textItemRole->name);
    }
    if (r == boss.get()) {
        isStop(true);
        EndGame_Win();
    }
    r->DestroyRole();
}

void MapController::EndGame_Win() {
    if (bGameOver) return;
    bGameOver = true;
    engine::Ref<MapController> self(this);
    engine::Ref<RoleController> hero = playerRole;
    auto open = [self, hero] {
        if (self && BattleSeams::openGameResultWindow)
            BattleSeams::openGameResultWindow(self.get(), hero.get(), true);
    };
    if (BattleSeams::playResultTextAnim)
        BattleSeams::playResultTextAnim(true, UIAnimContainer.get(), open);
    else
        open();
}

void MapController::EndGame_Fail(RoleController* role) {
    if (bGameOver) return;
    bGameOver = true;
    engine::Ref<MapController> self(this);
    engine::Ref<RoleController> dead(role);
    auto open = [self, dead] {
        if (self && BattleSeams::openGameResultWindow)
            BattleSeams::openGameResultWindow(self.get(), dead.get(), false);
    };
    if (BattleSeams::playResultTextAnim)
        BattleSeams::playResultTextAnim(false, UIAnimContainer.get(), open);
    else
        open();
}

void MapController::OnExpChange() {
    if (!playerRole) return;
    const RoleAttribute* a = playerRole->attribute();
    if (!a) return;
    const float ratio = a->exp_levelup_need != 0
                            ? static_cast<float>(a->exp) / static_cast<float>(a->exp_levelup_need)
                            : 0.f;
    if (expLabel)
        expLabel->text =
            fmt::format("LV.{0} {1}%", a->level, static_cast<int32_t>(std::trunc(ratio * 100)));
    if (expBar) expBar->fillAmount = ratio;
}

void MapController::OnMoneyChange() {
    if (!playerRole) return;
    const RoleAttribute* a = playerRole->attribute();
    if (!a) return;
    const int32_t m = a->Money();
    if (moneyLabel) moneyLabel->text = fmt::format("{}", m);
    if (m > currentMoney && moneyPulse) moneyPulse->Play();
    currentMoney = m;
}
