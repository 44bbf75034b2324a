#include "roles/role_buff.h"

#include "roles/role_attribute.h"

RoleAttribute* RoleBuff::attribute() const {
    if (!attribute_ && node()) attribute_ = node()->GetComponent<RoleAttribute>();
    return attribute_.get();
}

void RoleBuff::AddBuff_BeatOff(float rate, engine::Vec2 attackerPosition) {
    beatOffDuration = beatOff_duration_default;
    RoleAttribute* a = attribute();
    if (!a || !node()) return;
    a->beatOff_moveSpeed_rate_growthRate = rate;
    a->beatOff_direction = (node()->anchoredPosition - attackerPosition).Normalized();
}

void RoleBuff::Update_Buff(float dt) {
    if (beatOffDuration > 0) {
        beatOffDuration -= dt;
        if (beatOffDuration <= 0) {
            if (RoleAttribute* a = attribute()) {
                a->beatOff_moveSpeed_rate_growthRate = 0;
                a->beatOff_direction = {};
            }
        }
    }
}
