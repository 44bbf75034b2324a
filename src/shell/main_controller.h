#pragma once
// The game's root controller: initialises audio, tables, resources, layers, windows and pop-ups
// in that order, then shows the first layer when its first frame starts.
#include <cstdint>

#include "engine/core/object.h"
#include "shell/base_main_controller.h"

class MainController : public BaseMainController {
    INKBLADE_COMPONENT(MainController)
  public:
    static inline engine::Ref<MainController> instance;

    // Where the game starts: the title normally; a developer start may go straight on.
    enum class Start_Layer : int32_t { Original = 0, Prepare = 1, Game = 2 };

    bool bEnableKeyBoardInput = false;
    Start_Layer startLayer = Start_Layer::Original;
    // The player chose to leave the game (Escape on the title, confirmed); the app ends the run.
    bool bQuitAsked = false;

    bool EnableKeyBoardInput() const { return bEnableKeyBoardInput; }
    void InitControllers() override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
