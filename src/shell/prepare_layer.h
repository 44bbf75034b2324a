#pragma once
// The preparation layer: choose the hero's gender (remembered between runs), see the hero's
// card, start the battle.
#include "data/save_controller.h"
#include "engine/core/object.h"
#include "kit/widgets/m_button.h"
#include "shell/base_layer.h"

class PlayerCard;

class PrepareLayer : public BaseLayer {
    INKBLADE_COMPONENT(PrepareLayer)
  public:
    // The button of the gender not chosen.
    static inline uint32_t unselectedGenderColor = 0xff666666u;

    engine::Ref<MButton> maleButton, femaleButton, beginGameButton;
    engine::Ref<PlayerCard> playerCard;

    void EnterLayer() override;
    void Init() { RefreshGenderUI(); }
    void SelectGender(SaveController::Player_Gender gender);
    void RefreshGenderUI();
    void ClickBeginGameButton();

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
