#include "kit/anim/base_animation.h"

#include <algorithm>

#include "kit/tools/time_tools.h"

namespace {
auto FindGroup(BaseAnimation::Anim_Speed_Group groupName) {
    auto id = static_cast<int32_t>(groupName);
    return std::find_if(BaseAnimation::animGroupSpeeds.begin(),
                        BaseAnimation::animGroupSpeeds.end(),
                        [id](const CD_Int_Float& e) { return e.intValue == id; });
}
}  // namespace

void BaseAnimation::SetAnimGroupSpeed(Anim_Speed_Group groupName, float speed) {
    auto it = FindGroup(groupName);
    if (it != animGroupSpeeds.end())
        it->floatValue = speed;
    else
        animGroupSpeeds.emplace_back(static_cast<int32_t>(groupName), speed);
}

void BaseAnimation::ResetAnimGroupSpeed(Anim_Speed_Group groupName) {
    auto it = FindGroup(groupName);
    if (it != animGroupSpeeds.end()) animGroupSpeeds.erase(it);
}

float BaseAnimation::GetAnimGroupSpeed(Anim_Speed_Group groupName) {
    auto it = FindGroup(groupName);
    return it != animGroupSpeeds.end() ? it->floatValue : universalSpeedRate;
}

void BaseAnimation::SetFinalSpeed(float speed) {
    float group = GetAnimGroupSpeed(animSpeedGroup);
    // A frozen group cannot be compensated for; keep the wanted rate for when it thaws.
    speedRate = group != 0 ? speed / group : speed;
}

float BaseAnimation::DeltaTime() const {
    return TimeTools::DeltaTime() * GetAnimGroupSpeed(animSpeedGroup) * speedRate;
}
