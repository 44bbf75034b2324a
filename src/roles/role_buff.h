#pragma once
// The timed status effects of a role. The knock-back timer is here already, since movement and
// move speed read it; the other effects join it with the buffs themselves.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class RoleAttribute;

class RoleBuff : public BaseNode {
    INKBLADE_COMPONENT(RoleBuff)
  public:
    static inline float beatOff_duration_default = 0.2f;

    float beatOffDuration = 0;

    bool bBeatOff() const { return beatOffDuration > 0; }
    // Pushes the role away from `attackerPosition` for a fifth of a second at `rate` times the
    // base speed.
    void AddBuff_BeatOff(float rate, engine::Vec2 attackerPosition);
    // Once per frame while the map runs its roles.
    void Update_Buff(float dt);

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    RoleAttribute* attribute() const;
    mutable engine::Ref<RoleAttribute> attribute_;
};
