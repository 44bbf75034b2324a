#include "kit/anim/anim_state_ctr.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "kit/anim/effect_common.h"
#include "kit/anim/timers.h"

namespace {
auto FindGroup(AnimStateCTR::Anim_Speed_Group groupName) {
    auto id = static_cast<int32_t>(groupName);
    return std::find_if(AnimStateCTR::animGroupSpeeds.begin(), AnimStateCTR::animGroupSpeeds.end(),
                        [id](const CD_Int_Float& e) { return e.intValue == id; });
}
}  // namespace

void AnimStateCTR::SetAnimGroupSpeed(Anim_Speed_Group groupName, float speed) {
    auto it = FindGroup(groupName);
    if (it != animGroupSpeeds.end())
        it->floatValue = speed;
    else
        animGroupSpeeds.emplace_back(static_cast<int32_t>(groupName), speed);
}

void AnimStateCTR::ResetAnimGroupSpeed(Anim_Speed_Group groupName) {
    auto it = FindGroup(groupName);
    if (it != animGroupSpeeds.end()) animGroupSpeeds.erase(it);
}

float AnimStateCTR::GetAnimGroupSpeed(Anim_Speed_Group groupName) {
    auto it = FindGroup(groupName);
    return it != animGroupSpeeds.end() ? it->floatValue : 1.f;
}

void AnimStateCTR::PlayEffectCopy(engine::Node* effect, engine::Node* container) {
    if (!effect || !container) return;
    engine::Node* copy = CloneNode(effect, container);
    auto* source = copy->GetComponent<engine::AudioSource>();
    if (!source) {
        Log("AnimStateCTR: the sound effect node '" + effect->name() + "' has no AudioSource");
        kit::anim::DestroyAtFrameEnd(copy);
        return;
    }
    source->Play();
    float length = source->clip() ? source->clip()->length() : 0.f;
    copy->AddComponent<DestroyTimer>()->Play(length, nullptr);
}

engine::Animator* AnimStateCTR::Player() const {
    if (auto* p = node()->GetComponent<engine::Animator>()) return p;
    if (!reportedMissing_) {
        reportedMissing_ = true;
        Log("AnimStateCTR: node '" + node()->name() + "' has no animation state player");
    }
    return nullptr;
}

void AnimStateCTR::Play(const std::string& stateName) {
    auto* player = Player();
    if (!player) return;
    player->Play(stateName);
    if (stateName == soundEffect_stateName_1 && soundEffect_1) {
        if (effectPlayer)
            effectPlayer(soundEffect_1.get(), node());
        else
            PlayEffectCopy(soundEffect_1.get(), node());
    }
}

void AnimStateCTR::Play_With_DestroyCallback(const std::string& stateName,
                                             std::function<void()> callback) {
    callback_when_destroy = std::move(callback);
    Play(stateName);
}

bool AnimStateCTR::isAtState(const std::string& stateName) const {
    auto* player = Player();
    return player && player->GetCurrentAnimatorStateInfo().fullPath ==
                         engine::Animator::kLayerName + "." + stateName;
}

float AnimStateCTR::GetAnimationLength_By_Name(const std::string&) const {
    auto* player = Player();
    return player ? player->FirstClipLength() : 0.f;
}

void AnimStateCTR::Update(float) {
    auto* player = Player();
    if (!player) return;
    player->speed(GetAnimGroupSpeed(animSpeedGroup));
    if (destroyStateName.empty() || !isAtState(destroyStateName)) return;
    kit::anim::DestroyAtFrameEnd(node());
    kit::anim::InvokeOnce(callback_when_destroy);
}
