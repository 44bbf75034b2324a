#pragma once
// The title layer: the title art and one button that starts a game.
#include "engine/core/object.h"
#include "kit/widgets/m_button.h"
#include "shell/base_layer.h"

class OriginalLayer : public BaseLayer {
    INKBLADE_COMPONENT(OriginalLayer)
  public:
    engine::Ref<MButton> beginGameButton;

    // Shows the layer and starts the common music again.
    void EnterLayer() override;
    void ClickBeginGameButton();

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
