#pragma once
// Kit-wide switches of the scene: whether log lines are also pooled, and the UI animation speed.
#include <functional>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class BaseSetting : public BaseNode {
    INKBLADE_COMPONENT(BaseSetting)
  public:
    static inline engine::Ref<BaseSetting> instance;

    bool enableLogPool = false;
    float animTimeScale_UI = 1;
    bool bExample = false;

    bool isExample() const { return bExample; }
    void isExample(bool v) { bExample = v; }

    float AnimTimeScale_UI() const { return animTimeScale_UI; }
    void AnimTimeScale_UI(float value);

    // Sets the speed of the UI animation group; bound by the animation kit.
    static inline std::function<void(float)> setUIAnimGroupSpeed;

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};
