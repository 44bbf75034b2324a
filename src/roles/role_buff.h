#pragma once
// The timed status effects of one role: slow-down, poison, bleed and blind, which strikes
// inflict by chance, and the short knock-back. It counts their times, deals the poison and bleed
// damage, writes the slow-down, blind and knock-back numbers into the role's attributes (where
// move speed and hit rate pick them up) and keeps one icon per running effect in a row over the
// role. A new effect of a running kind replaces it: full time again, the new value, a new icon.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "roles/sibling_ptr.h"

class RoleAttribute;
class RoleController;
class RoleAnimation;
class NodeArranger;

class RoleBuff : public BaseNode {
    INKBLADE_COMPONENT(RoleBuff)
  public:
    enum class Buff_Name : int32_t { SlowDown = 0, Poison = 1, Bleed = 2, Blind = 3 };

    static inline float slowDown_duration_total = 3;
    static inline float poison_duration_total = 3;
    static inline float bleed_duration_total = 3;
    static inline float deal_bleed_per_move_distance = 160;
    static inline float blind_duration_total = 3;
    static inline float beatOff_duration_total = 0.2f;

    engine::Ref<NodeArranger> buffContainer;
    float buffFadeInDelayTime = 0.2f;
    engine::Ref<engine::Node> buffAnim_slowDown;
    float slowDownDuration = 0;
    engine::Ref<RoleController> poisonAttacker;
    engine::Ref<engine::Node> buffAnim_poison;
    float poisonDuration = 0;
    float timeCount_poison = 0;
    int32_t poisonLostHealthValue = 0;
    engine::Ref<RoleController> BleedAttacker;
    engine::Ref<engine::Node> buffAnim_bleed;
    float bleedDuration = 0;
    float moveDistance_bleed = 0;
    engine::Vec2 prePosition_bleed;
    int32_t bleedLostHealthValue = 0;
    engine::Ref<engine::Node> buffAnim_blind;
    float blindDuration = 0;
    float beatOffDuration = 0;

    bool isSlowDown() const { return slowDownDuration > 0; }
    bool bPoison() const { return poisonDuration > 0; }
    bool bBleed() const { return bleedDuration > 0; }
    bool bBlind() const { return blindDuration > 0; }
    bool bBeatOff() const { return beatOffDuration > 0; }

    // Starts or restarts one effect; poison and bleed remember whom to credit.
    void AddBuff(Buff_Name buffName, float buffValue, RoleController* attacker);
    // Pushes the role away from `attackerPosition` for a fifth of a second at `value` times the
    // base speed.
    void AddBuff_BeatOff(float value, engine::Vec2 attackerPosition);
    // Once per frame while the map runs its roles.
    void Update_Buff(float dt);

    // The icon row: add one at its end, take one out, fade them all in again one by one.
    engine::Node* AddBuffAnim(const std::string& buffText, float buffDuration);
    void DestroyBuffAnim(engine::Node* buffAnim);
    void RefreshBuffAnimList();

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    void ReplaceIcon(engine::Ref<engine::Node>& slot, const std::string& text, float duration);
    RoleAttribute* attribute() const;
    RoleAnimation* roleAnimation() const;
    SiblingPtr<RoleAttribute> attribute_;
    SiblingPtr<RoleAnimation> roleAnimation_;
};
