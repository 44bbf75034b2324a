#pragma once
// Drives the node's animation state player: plays states (one of them with a sound), keeps the
// player at its speed group's rate, and removes the node when it reaches its destroy state.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "kit/anim/base_animation.h"
#include "kit/tools/base_node.h"
#include "kit/tools/cd_records.h"

class AnimStateCTR : public BaseNode {
    INKBLADE_COMPONENT(AnimStateCTR)
  public:
    using Anim_Speed_Group = BaseAnimation::Anim_Speed_Group;

    std::string testingStateName;
    std::string soundEffect_stateName_1;
    // An effect node with an AudioSource, cloned under this node when its state starts.
    engine::Ref<engine::Node> soundEffect_1;
    Anim_Speed_Group animSpeedGroup = Anim_Speed_Group::Default;
    std::string destroyStateName;
    engine::Callback<void()> callback_when_destroy;  // once

    // Kept apart from BaseAnimation's: an unset group plays at 1. The current scene's (see
    // anim_speeds.h); a controller follows the speeds of its own scene.
    static std::vector<CD_Int_Float>& animGroupSpeeds();
    static void SetAnimGroupSpeed(Anim_Speed_Group groupName, float speed);
    static void ResetAnimGroupSpeed(Anim_Speed_Group groupName);
    static float GetAnimGroupSpeed(Anim_Speed_Group groupName);

    // Plays an effect node at a container. The shell installs its effect player here; until
    // then a copy of the effect is played under the container and removed when it has sounded.
    static inline std::function<void(engine::Node* effect, engine::Node* container)> effectPlayer;
    static void PlayEffectCopy(engine::Node* effect, engine::Node* container);

    void Play(const std::string& stateName);
    void Play_With_DestroyCallback(const std::string& stateName, std::function<void()> callback);
    void PlayTestingState() { Play(testingStateName); }
    bool isAtState(const std::string& stateName) const;
    // The first clip's length; the name is not consulted.
    float GetAnimationLength_By_Name(const std::string& name = "") const;

  protected:
    void Update(float dt) override;

  private:
    engine::Animator* Player() const;
    mutable bool reportedMissing_ = false;
};
