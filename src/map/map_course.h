#pragma once
// The course of a battle: the boss and merchant countdowns, the special event's clock, kills,
// the end of the battle and the HUD's level and money lines. Owned by the map, which it is
// handed on every call.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class BaseNode;
class MapController;
class RoleController;
class NPCController;
class ScaleLargerAndSmaller;

class MapCourse {
  public:
    engine::Ref<RoleController> boss;
    engine::Ref<engine::Text> bossComeCountdownLabel, merchantComeCountdownLabel;
    float timeCount_bossComeCountdown = 0, timeCount_merchantComeCountdown = 0;
    float time_no_enough_enemy_to_trigger_special_event = 30;
    float less_than_how_many_enemy_to_trigger_special_event = 36;
    float timeCount_for_specialEvent = 0;
    bool bGameOver = false;
    engine::Ref<engine::Text> expLabel;
    engine::Ref<engine::Image> expBar;
    engine::Ref<engine::Text> moneyLabel;
    // The money label's swell when silver comes in.
    engine::Ref<ScaleLargerAndSmaller> moneyPulse;
    int32_t currentMoney = 0;
    engine::Ref<engine::Node> npcTemplate, npcShadowTemplate;
    std::vector<engine::Ref<NPCController>> npcs;
    // The merchant while it is on the map.
    engine::Ref<NPCController> merchant;

    // The battle's own clock: seconds the countdowns have run (it stands while the map is
    // paused or stopped, as they do).
    double battleTime = 0;
    // When the boss came and when the battle was decided (battle time), and how it ended.
    std::optional<double> bossArrivedAt, resultAt;
    bool bWon = false;
    std::string bossName;
    int32_t merchantVisits = 0;

    // The special event's clock back to its start.
    void InitSpecialEventParams();
    void Init_BossAndMechantCountDownParams(const MapController& map);
    void Update_BossAndMerchantCountdown(MapController& map, float dt);
    void GenerateBoss(MapController& map);
    bool AddNPC_Merchant(MapController& map);
    bool isMerchantAppeared() const;
    engine::Vec2 MerchantPosition() const;
    void Update_CheckSpecialEventTrigger(MapController& map, float dt);
    void SpecialEvent_Choice_AttractMoreEnemy(MapController& map);
    void SpecialEvent_Choice_NoChange();
    void KillRole(MapController& map, RoleController* r);
    void EndGame_Win(MapController& map);
    void EndGame_Fail(MapController& map, RoleController* role);
    void OnExpChange(const MapController& map);
    void OnMoneyChange(const MapController& map);
    // The battle's end as --stats prints it: "win at MM:SS", "lose at MM:SS" or "none".
    std::string ResultLine() const;
    std::string BossLine() const;

    // Where the merchant stands for a hero at `hero`: the centre, or 300 from a hero near it.
    static engine::Vec2 MerchantPlace(engine::Vec2 hero);

  private:
    void SetCountdownLabel(engine::Text* label, const std::string& head, const char* colorTag,
                           float seconds, int64_t& shownKey);

    int64_t bossLabelKey_ = -1, merchantLabelKey_ = -1;
};
