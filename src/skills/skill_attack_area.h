#pragma once
// A telegraphed zone on the map: its fill grows over the warning, then it checks which roles
// stand inside and hurts them, once or several times, and removes itself. The owning skill ticks
// it, so a paused map freezes the warning.
//
// The check looks up the roles near the zone in the map's spatial grid and tests their exact
// positions, in the order of the target list, so it hits the same roles in the same order as a
// walk over the whole list.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "skills/skill_params.h"

namespace engine {
class Image;
}
class BattleMap;
class RoleController;

class SkillAttackAreaController_Base : public BaseNode {
  public:
    engine::Ref<engine::Node> inner;  // the fill
    // A hatching over the zone, shown with colour-safe cues so a warning reads without its red.
    engine::Ref<engine::Node> pattern;
    float check_attack_gap = 0.1f;
    float scaleDuration = 1;
    float checkAttackDuration = 0;
    bool bRunScale = false, bCheckAttack = false;
    std::function<void()> scaleEndCallback;  // once
    std::vector<engine::Ref<RoleController>> targets;
    CanHurt canHurt;
    SkillAttackFunc attackFunc;
    float timeCount = 0, timeCount_for_checkAttackGap = 0;
    // Where the check finds its candidates; without a map it walks the whole target list.
    engine::Ref<BattleMap> map;

    virtual void Init(const SkillAttackArea_Params& skillParams);
    virtual void Update_AttackArea(float dt);
    virtual void UpdateStep_RunScale(float dt);
    virtual void ScaleInner(float prog);
    virtual void UpdateStep_CheckAttack(float dt);
    virtual void CheckAttack();
    // `targetPos` in the map's anchored space.
    virtual bool isTargetPosition_In_AttackArea(engine::Vec2 targetPos) const = 0;
    virtual void DestroyAttackArea();

    void SetAreaSize(engine::Vec2 size);
    // Outline in the colour at 60/255, fill at 180/255.
    void SetAreaColor(uint32_t packed);
    // The warning's progress, 0 to 1 (1 once it is checking).
    float WarningProgress() const;

  protected:
    bool WantsUpdate() const override { return false; }
    // The zone's bounding box in the map's space (lower-left corner, upper-right corner).
    virtual void Bounds(engine::Vec2& min, engine::Vec2& max) const = 0;
    engine::Image* outlineImage() const;
    engine::Image* innerImage() const;

  private:
    std::unordered_map<const RoleController*, uint32_t> targetIndex_;
    std::vector<uint32_t> hits_;  // scratch for a check
};

// An ellipse inscribed in the area's rectangle, centred on its position.
class SkillAttackAreaController_Circle : public SkillAttackAreaController_Base {
    INKBLADE_COMPONENT(SkillAttackAreaController_Circle)
  public:
    bool isTargetPosition_In_AttackArea(engine::Vec2 targetPos) const override;

  protected:
    void Bounds(engine::Vec2& min, engine::Vec2& max) const override;
};

// The area's rectangle turned about its pivot by the node's z rotation; the fill grows along
// its length from the pivot.
class SkillAttackAreaController_Rect : public SkillAttackAreaController_Base {
    INKBLADE_COMPONENT(SkillAttackAreaController_Rect)
  public:
    void ScaleInner(float prog) override;
    bool isTargetPosition_In_AttackArea(engine::Vec2 targetPos) const override;

  protected:
    void Bounds(engine::Vec2& min, engine::Vec2& max) const override;
};
