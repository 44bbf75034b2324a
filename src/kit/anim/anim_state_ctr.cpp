/*
 * Passes named states on to the node's Animator and, on each update, sets its playback rate from
 * the speed group and checks for the destroy state. Reaching that state schedules the node's
 * removal and fires the stored callback. The static speed functions work on the current scene's
 * list, while a controller reads the list of its own scene, so the two can differ when several
 * scenes exist.
 */
#include "kit/anim/anim_state_ctr.h"

#include "engine/audio/audio_source.h"
#include "kit/anim/anim_speeds.h"
#include "kit/anim/effect_common.h"
#include "kit/anim/timers.h"

namespace {
float GroupSpeedIn(const AnimSpeeds& speeds, AnimStateCTR::Anim_Speed_Group groupName) {
    const CD_Int_Float* e =
        AnimSpeeds::Find(speeds.stateCtrGroupSpeeds, static_cast<int32_t>(groupName));
    return e ? e->floatValue : 1.f;
}
}  // namespace

std::vector<CD_Int_Float>& AnimStateCTR::animGroupSpeeds() {
    return AnimSpeeds::Of(nullptr).stateCtrGroupSpeeds;
}

void AnimStateCTR::SetAnimGroupSpeed(Anim_Speed_Group groupName, float speed) {
    AnimSpeeds::Set(animGroupSpeeds(), static_cast<int32_t>(groupName), speed);
}

void AnimStateCTR::ResetAnimGroupSpeed(Anim_Speed_Group groupName) {
    AnimSpeeds::Reset(animGroupSpeeds(), static_cast<int32_t>(groupName));
}

float AnimStateCTR::GetAnimGroupSpeed(Anim_Speed_Group groupName) {
    return GroupSpeedIn(AnimSpeeds::Of(nullptr), groupName);
}

void AnimStateCTR::PlayEffectCopy(engine::Node* effect, engine::Node* container) {
    if (!effect || !container) return;
    engine::Node* copy = CloneNode(effect, container);
    auto* source = copy->GetComponent<engine::AudioSource>();
    if (!source) {
        Log("AnimStateCTR: the sound effect node '" + effect->name() + "' has no AudioSource");
        // The clone already sits in the container, so it has to be removed on this path too.
        kit::anim::DestroyAtFrameEnd(copy);
        return;
    }
    source->Play();
    // The clip's length sets how long the copy lives; without a clip that is zero.
    float length = source->clip() ? source->clip()->length() : 0.f;
    copy->AddComponent<DestroyTimer>()->Play(length, nullptr);
}

engine::Animator* AnimStateCTR::Player() const {
    if (auto* p = node()->GetComponent<engine::Animator>()) return p;
    // Update asks on every frame, so a missing player is logged once per controller rather than
    // each time.
    if (!reportedMissing_) {
        reportedMissing_ = true;
        Log("AnimStateCTR: node '" + node()->name() + "' has no animation state player");
    }
    return nullptr;
}

void AnimStateCTR::Play(const std::string& stateName) {
    auto* player = Player();
    // Without a player the state's sound is skipped as well.
    if (!player) return;
    player->Play(stateName);
    if (stateName == soundEffect_stateName_1 && soundEffect_1) {
        if (effectPlayer)
            effectPlayer(soundEffect_1.get(), node());
        else
            PlayEffectCopy(soundEffect_1.get(), node());
    }
}

// The callback waits for `destroyStateName`, not for the end of `stateName`, and replaces one
// still pending.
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
    // Set again on each update, so a changed group speed reaches a state that is already playing.
    player->speed(GroupSpeedIn(AnimSpeeds::Of(scene()), animSpeedGroup));
    // An empty name turns the removal off.
    if (destroyStateName.empty() || !isAtState(destroyStateName)) return;
    kit::anim::DestroyAtFrameEnd(node());
    kit::anim::InvokeOnce(callback_when_destroy);
}
