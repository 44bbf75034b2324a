/*
 * Turns frame time into an animation's own time by multiplying it by a group speed and by the
 * component's rate. The static setters work on the speeds found with a null scene, while a running
 * component looks them up with its own scene, and both share one lookup rule.
 */
#include "kit/anim/base_animation.h"

#include "engine/core/scene.h"

#include "kit/anim/anim_speeds.h"
#include "kit/tools/time_tools.h"

namespace {
float GroupSpeedIn(const AnimSpeeds& speeds, BaseAnimation::Anim_Speed_Group groupName) {
    // With a universal rate of 2 and a group entry of 0.5, the group runs at 0.5, not at 1.
    const CD_Int_Float* e =
        AnimSpeeds::Find(speeds.animGroupSpeeds, static_cast<int32_t>(groupName));
    return e ? e->floatValue : speeds.universalSpeedRate;
}
}  // namespace

float& BaseAnimation::universalSpeedRate() {
    return AnimSpeeds::Of(nullptr).universalSpeedRate;
}

std::vector<CD_Int_Float>& BaseAnimation::animGroupSpeeds() {
    return AnimSpeeds::Of(nullptr).animGroupSpeeds;
}

void BaseAnimation::SetAnimGroupSpeed(Anim_Speed_Group groupName, float speed) {
    AnimSpeeds::Set(animGroupSpeeds(), static_cast<int32_t>(groupName), speed);
}

void BaseAnimation::ResetAnimGroupSpeed(Anim_Speed_Group groupName) {
    AnimSpeeds::Reset(animGroupSpeeds(), static_cast<int32_t>(groupName));
}

float BaseAnimation::GetAnimGroupSpeed(Anim_Speed_Group groupName) {
    return GroupSpeedIn(AnimSpeeds::Of(nullptr), groupName);
}

float BaseAnimation::GroupSpeed() const {
    return GroupSpeedIn(AnimSpeeds::Of(scene()), animSpeedGroup);
}

void BaseAnimation::SetFinalSpeed(float speed) {
    // For a group at 2 and a wanted speed of 3, the rate becomes 1.5. It is worked out once, so a
    // later change of group speed shifts the result.
    float group = GroupSpeed();
    // A frozen group cannot be compensated for; keep the wanted rate for when it thaws.
    speedRate = group != 0 ? speed / group : speed;
}

float BaseAnimation::DeltaTime() const {
    return TimeTools::DeltaTime() * GroupSpeed() * speedRate;
}

void BaseAnimation::WakeAfter(float seconds) const {
    // Two seconds of animation time at a rate of 0.5 ask for a wake in 4. The negated test also
    // turns away a NaN rate.
    const float rate = GroupSpeed() * speedRate;
    if (!(rate > 0) || !node() || !node()->scene()) return;
    node()->scene()->WakeIn(seconds / rate);
}
