#pragma once
// The base of every animation component: its time is the frame time times a speed shared by its
// group (or the universal rate when the group has none) times its own rate.
#include <cstdint>
#include <vector>

#include "kit/tools/base_node.h"
#include "kit/tools/cd_records.h"

class BaseAnimation : public BaseNode {
  public:
    enum class Anim_Speed_Group : int32_t { Default = 0, UI = 1, Battle = 9 };

    // The speeds belong to the scene (see anim_speeds.h); these statics read and set the
    // current scene's, and an animation runs at the speeds of the scene it is in.
    static float& universalSpeedRate();
    // Group number and speed; a group's entry replaces the universal rate for that group.
    static std::vector<CD_Int_Float>& animGroupSpeeds();

    Anim_Speed_Group animSpeedGroup = Anim_Speed_Group::Default;
    float speedRate = 1;

    static void SetUniversalSpeed(float speed) { universalSpeedRate() = speed; }
    static void ResetUniversalSpeed() { universalSpeedRate() = 1; }
    static void SetAnimGroupSpeed(Anim_Speed_Group groupName, float speed);
    static void ResetAnimGroupSpeed(Anim_Speed_Group groupName);
    static float GetAnimGroupSpeed(Anim_Speed_Group groupName);

    virtual void SetAnimSpeed(float speed) { speedRate = speed; }
    void ResetSpeed() { speedRate = 1; }
    // Makes the effective factor equal `speed` whatever the group runs at.
    void SetFinalSpeed(float speed);

  protected:
    // This frame's time as the animation sees it.
    float DeltaTime() const;
    // Tells a still window when this animation's next change is due, `seconds` of its own time
    // from now, so the window wakes for it (nothing while its speed is 0: it waits for a thaw).
    void WakeAfter(float seconds) const;
    // Its group's speed in its own scene.
    float GroupSpeed() const;
};
