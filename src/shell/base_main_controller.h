#pragma once
// The root of the running game: when it is created it initialises the shell's controllers found
// below it; it also owns the shared button click sound and the multi-touch switch of buttons.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class BaseAudioController;

class BaseMainController : public BaseNode {
  public:
    static inline engine::Ref<BaseMainController> instance;
    // The platform's frame rate the game asks for.
    static inline int32_t targetFrameRate = 120;

    bool bEnableMultiTouch = false;
    engine::Ref<BaseAudioController> audioCenter;

    void SetMultiTouchEnable(bool bEnable);
    // The shared click sound of every button.
    void PlayClickButtonEffect();
    virtual void InitControllers() = 0;
    // Developer hooks, never called in play.
    virtual void EditorInit();
    static void TestFunc();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void RequestFrameRate();
};
