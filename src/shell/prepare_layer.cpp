/*
 * Keeps the gender buttons and the hero's card in step with the saved gender. A click saves the
 * choice and RefreshGenderUI reads it back, so the layer holds no copy of its own, and entering
 * the layer draws from the same source.
 */
#include "shell/prepare_layer.h"

#include "engine/render/image.h"
#include "shell/layer_controller.h"
#include "windows/player_card.h"

namespace {
void Tint(MButton* button, const engine::Color& color) {
    if (!button) return;
    // Colours the button's target graphic when one is set, otherwise the image on the button's own
    // node.
    engine::Node* g = button->targetGraphic ? button->targetGraphic.get() : button->node();
    if (auto* image = g->GetComponent<engine::Image>())
        image->color = color;
    else
        BaseNode::Log("PrepareLayer: the gender button '" + g->name() + "' has no image");
}
}  // namespace

void PrepareLayer::EnterLayer() {
    BaseLayer::EnterLayer();
    RefreshGenderUI();
}

void PrepareLayer::SelectGender(SaveController::Player_Gender gender) {
    // Must come before the refresh, which reads the saved value.
    SaveController::SaveGender(gender);
    RefreshGenderUI();
}

void PrepareLayer::RefreshGenderUI() {
    const bool female = SaveController::GetGender() == SaveController::Player_Gender::Female;
    const engine::Color grey = engine::Color32::FromPacked(unselectedGenderColor).ToColor();
    Tint(maleButton.get(), female ? grey : engine::Color::white());
    Tint(femaleButton.get(), female ? engine::Color::white() : grey);
    if (playerCard) playerCard->RefreshIcon();
}

void PrepareLayer::ClickBeginGameButton() {
    if (LayerController::instance) LayerController::instance->ToGameLayer();
}

void PrepareLayer::Awake() {
    engine::Ref<PrepareLayer> self(this);
    // The actions take the layer as a parameter and capture nothing, so they fit a plain function
    // pointer and the check of self stays in one place.
    auto bind = [&self](MButton* button, void (*action)(PrepareLayer&)) {
        if (button)
            button->SetClickEvent([self, action] {
                if (self) action(*self);
            });
    };
    bind(maleButton.get(),
         [](PrepareLayer& l) { l.SelectGender(SaveController::Player_Gender::Male); });
    bind(femaleButton.get(),
         [](PrepareLayer& l) { l.SelectGender(SaveController::Player_Gender::Female); });
    bind(beginGameButton.get(), [](PrepareLayer& l) { l.ClickBeginGameButton(); });
}
